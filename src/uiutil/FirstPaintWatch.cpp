#include "uiutil/FirstPaintWatch.h"

#include <QEvent>
#include <QWidget>

#include <utility>

FirstPaintWatch::FirstPaintWatch(QWidget &widget, std::function<void()> then, WhenGone whenGone)
    : QObject(&widget), m_then(std::move(then)), m_whenGone(whenGone)
{
    widget.installEventFilter(this);
}

FirstPaintWatch::~FirstPaintWatch()
{
    if (m_whenGone == WhenGone::Run && m_then)
        std::exchange(m_then, {})();
}

void FirstPaintWatch::run()
{
    if (!m_then)
        return;
    deleteLater();
    std::exchange(m_then, {})();
}

bool FirstPaintWatch::eventFilter(QObject *, QEvent *event)
{
    // Queued, so the function runs once the paint has ended.
    if (event->type() == QEvent::Paint && m_then)
        QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
    return false;
}
