#include "support/RecordingWindowManager.h"

#include "platform/PlatformRegistry.h"

namespace {

QString number(double x) { return QString::number(x); }

} // namespace

void RecordingWindowManager::readyToShow(const QSizeF &size, bool center)
{
    calls.append(u"ready "_qs + number(size.width()) + u'x' + number(size.height()) + (center ? u" centred"_qs : u""_qs));
    m_bounds.setSize(size);
}

void RecordingWindowManager::setSize(const QSizeF &size)
{
    calls.append(u"size "_qs + number(size.width()) + u'x' + number(size.height()));
    m_bounds.setSize(size);
}

void RecordingWindowManager::setPosition(const QPointF &position)
{
    calls.append(u"position "_qs + number(position.x()) + u',' + number(position.y()));
    m_bounds.moveTopLeft(position);
}

void RecordingWindowManager::maximize()
{
    calls.append(u"maximize"_qs);
    m_maximized = true;
}

void RecordingWindowManager::desktopShows()
{
    for (const auto &listener : listeners) {
        listener->onWindowMoved();
        listener->onWindowResized();
    }
}

void RecordingWindowManager::userMovesTo(const QPointF &position)
{
    m_bounds.moveTopLeft(position);
    for (const auto &listener : listeners)
        listener->onWindowMoved();
}

void RecordingWindowManager::userResizesTo(const QRectF &bounds)
{
    m_bounds = bounds;
    for (const auto &listener : listeners)
        listener->onWindowResized();
}

void RecordingWindowManager::userMaximizes(bool maximized)
{
    m_maximized = maximized;
    for (const auto &listener : listeners)
        maximized ? listener->onWindowMaximize() : listener->onWindowUnmaximize();
}

void RecordingWindowManager::userCloses()
{
    for (const auto &listener : listeners)
        listener->onWindowClose();
}

RecordingWindowManager &installRecordingWindowManager()
{
    auto manager = std::make_unique<RecordingWindowManager>();
    RecordingWindowManager &ref = *manager;
    PlatformRegistry::setWindowManager(std::move(manager));
    return ref;
}
