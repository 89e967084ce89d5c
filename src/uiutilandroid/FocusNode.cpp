#include "uiutilandroid/FocusNode.h"

#include "util/MyUtil.h"

#include <QEvent>

void FocusNode::attach(QWidget *widget)
{
    if (m_widget == widget)
        return;
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = widget;
    if (!widget)
        return;
    widget->installEventFilter(this);
    if (m_wanted || m_focused)
        widget->setFocus(Qt::OtherFocusReason);
    m_wanted = false;
}

void FocusNode::requestFocus()
{
    if (m_widget && m_widget->isVisible() && m_widget->isEnabled())
        m_widget->setFocus(Qt::OtherFocusReason);
    else
        m_wanted = true;
}

void FocusNode::unfocus()
{
    m_wanted = false;
    if (m_widget)
        m_widget->clearFocus();
}

bool FocusNode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::FocusIn)
            setFocused(true);
        else if (event->type() == QEvent::FocusOut)
            setFocused(false);
    }
    return false;
}

void FocusNode::setFocused(bool focused)
{
    if (m_focused == focused)
        return;
    m_focused = focused;
    MyUtil::runReportingErrors([this] { m_listeners.run(); });
}
