#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class UiNavigator;

// The place of one shown page (or the splash) in the window: the navigator that holds it and the
// widget that hosts it. Both may be gone once the page has left the window.
class UiContext {
public:
    UiContext(std::weak_ptr<UiNavigator> navigator, QWidget *widget);

    std::shared_ptr<UiNavigator> navigator() const { return m_navigator.lock(); }
    QWidget *widget() const { return m_widget; }

    // The context of the page that became current last; openers and alerts work over it.
    static std::shared_ptr<UiContext> current();
    static void setCurrent(std::shared_ptr<UiContext> context);

private:
    std::weak_ptr<UiNavigator> m_navigator;
    QPointer<QWidget> m_widget;
};
