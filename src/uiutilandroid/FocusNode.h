#pragma once

#include "uiutilandroid/ListenerList.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// The keyboard-focus handle of a control, kept by its model so the focus survives rebuilds: the
// widget shown for the model at each build is attached, and a widget made anew for a focused
// node takes the focus over.
class FocusNode : public QObject {
public:
    FocusNode() = default;

    void attach(QWidget *widget);
    QWidget *widget() const { return m_widget; }
    bool hasFocus() const { return m_focused; }
    // Focuses the attached widget, or the next one attached.
    void requestFocus();
    void unfocus();
    // Runs at every gain and loss of the focus; see ListenerList for repeated registrations.
    void addListener(ListenerList::Listener listener) { m_listeners.add(std::move(listener)); }
    bool hasListeners() const { return !m_listeners.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFocused(bool focused);

    QPointer<QWidget> m_widget;
    bool m_focused = false;
    bool m_wanted = false;
    ListenerList m_listeners;
};
