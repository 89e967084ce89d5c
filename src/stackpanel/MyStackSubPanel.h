#pragma once

// The panel stack: every full-window page derives from MyStackSubPanel; the pages opened by route
// also implement MyStackSubPanelInterface. MyNavigator holds the routes; each page route's
// MyStackSubPanelState turns its push and pop reports into the interface calls and keeps the
// main window's page stack (MyStackMainPanel) in step with the navigator's page routes. A page
// reads its route arguments from state().arguments() in initState. MyStatefulWidget is a part of
// a page with a state of its own.

#include "uiutilandroid/Twin.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Button;
class MyStackSubPanelInterface;
class MyStackSubPanelState;
class WidgetState;

class MyStackSubPanel : public std::enable_shared_from_this<MyStackSubPanel> {
public:
    // Status texts, written by the life-cycle events.
    static inline const QString DIDPUSH = QStringLiteral("DIDPUSH");
    static inline const QString ACTIVATE = QStringLiteral("ACTIVATE");
    static inline const QString DIDPOP = QStringLiteral("DIDPOP");
    static inline const QString DISPOSE = QStringLiteral("DISPOSE");

    MyStackSubPanel();
    MyStackSubPanel(const MyStackSubPanel &) = delete;
    MyStackSubPanel &operator=(const MyStackSubPanel &) = delete;
    virtual ~MyStackSubPanel();

    // The page's own set-up, run once per page object at its first showing.
    virtual void initState() {}
    // The page's tree of widget twins, made afresh at every rebuild; its twins run their
    // handlers through state.
    virtual Twin build(WidgetState &state) = 0;

    // A new state for a new showing of this page object; it becomes the page's state.
    std::shared_ptr<MyStackSubPanelState> createState();
    // The current state; throws while the page has never been shown.
    MyStackSubPanelState &state() const;
    bool hasState() const { return m_state != nullptr; }

    const QString &status() const { return m_status; }
    void setStatus(QString status) { m_status = std::move(status); }
    bool isOpened() const { return m_opened; }
    void setOpened() { m_opened = true; }

    // The page's stack operations, or null for a dialog page.
    MyStackSubPanelInterface *stackInterface();

    // Pops the navigator's top route (the page on top closing itself), waits until the pop event
    // (or its disposal) has reached this page, in 100 ms steps giving up after 1,100 ms, then runs
    // callback.
    QCoro::Task<> dismiss(std::function<void()> callback = {});

    // The closing of a popped page (deactivate, then close) runs on after the pop; a page object
    // shown again waits for it.
    void beginClosing() { m_closing = true; }
    void endClosing();
    // Runs action now when the page is not closing, else once its closing has ended.
    void whenClosed(std::function<void()> action);

    // The buttons a desktop user presses with Enter and Escape: a dialog page's default and cancel
    // buttons; none on other pages, where Escape goes back.
    virtual Button *enterKeyButton() { return nullptr; }
    virtual Button *escapeKeyButton() { return nullptr; }
    // False for a dialog page that only its own work may close: the back command does nothing.
    virtual bool leavesOnBack() const { return true; }
    // The on-screen key that a letter typed on the keyboard presses, when the page has one.
    virtual Button *onScreenKeyFor(const QString &) { return nullptr; }

private:
    QString m_status;
    std::shared_ptr<MyStackSubPanelState> m_state;
    bool m_opened = false;
    bool m_closing = false;
    std::vector<std::function<void()>> m_afterClosing;
};
