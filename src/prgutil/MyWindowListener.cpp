#include "prgutil/MyWindowListener.h"

#include "db/MySysDataDbSQL.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "util/MyUtil.h"
#include "util/Value.h"

using namespace Qt::StringLiterals;

namespace {

void store(const QString &name, double value)
{
    AppUtil::getSysDataDb().setDbParameter(name, Value::realToString(value));
}

// Runs the step now; a failure leaves the stored values as they were, without a word.
void quietly(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

void MyWindowListener::onWindowMoved()
{
    MyUtil::post([] {
        quietly([] {
            const WindowManager &window = PlatformRegistry::windowManager();
            if (window.isMaximized())
                return;
            const QPointF position = window.position();
            store(u"WINDOW_X"_s, position.x());
            store(u"WINDOW_Y"_s, position.y());
        });
    });
}

void MyWindowListener::onWindowResized()
{
    MyUtil::post([] {
        quietly([] {
            const WindowManager &window = PlatformRegistry::windowManager();
            if (window.isMaximized())
                return;
            const QRectF bounds = window.bounds();
            const QPointF position = window.position();
            store(u"WINDOW_WIDTH"_s, bounds.right() - bounds.left());
            store(u"WINDOW_HEIGHT"_s, bounds.bottom() - bounds.top());
            // The frame's corner, as the next start places the window.
            store(u"WINDOW_X"_s, position.x());
            store(u"WINDOW_Y"_s, position.y());
        });
    });
}

void MyWindowListener::onWindowMaximize()
{
    quietly([] { AppUtil::getSysDataDb().setDbParameter(u"WINDOW_ISMAXIMUM"_s, u"YES"_s); });
}

void MyWindowListener::onWindowUnmaximize()
{
    quietly([] { AppUtil::getSysDataDb().setDbParameter(u"WINDOW_ISMAXIMUM"_s, u"NO"_s); });
}

// The window stays until every page agreed and closed; then the program ends.
void MyWindowListener::onWindowClose() { AppUIUtil::windowClosing(true); }
