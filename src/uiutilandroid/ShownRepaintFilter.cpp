#include "uiutilandroid/ShownRepaintFilter.h"

#include <QPaintEvent>
#include <QWidget>

ShownRepaintFilter::ShownRepaintFilter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

void ShownRepaintFilter::install(QWidget *widget) { new ShownRepaintFilter(widget); }

bool ShownRepaintFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        m_shown = true;
        m_painted = QRegion();
        break;
    case QEvent::Hide:
        m_shown = false;
        break;
    case QEvent::Paint:
        if (m_shown)
            m_painted += static_cast<QPaintEvent *>(event)->region();
        break;
    case QEvent::UpdateLater: {
        // The first request after a show is the show's own, for the whole widget.
        const QRect whole = static_cast<QWidget *>(watched)->rect();
        const bool drawn = m_shown && (QRegion(whole) - m_painted).isEmpty();
        m_shown = false;
        return drawn;
    }
    default:
        break;
    }
    return false;
}
