#include "uiutilandroid/ScrollViewA.h"

#include "uiutilandroid/ScrollViewWidget.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// Two hops through the event loop: a rebuild asked for together with the jump runs in between.
void afterNextFrame(std::function<void()> action)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [action = std::move(action)] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), action, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace

ScrollViewA::ScrollViewA() : scrollController(std::make_shared<ScrollController>()) {}

Twin ScrollViewA::buildCustomWidget(WidgetState *state)
{
    return ScrollViewWidget(getChildrenWidget(state, children), state).scrollView(*this);
}

void ScrollViewA::scrollTo()
{
    afterNextFrame([weak = std::weak_ptr<ScrollController>(scrollController)] {
        if (const auto controller = weak.lock()) {
            try {
                controller->jumpTo(0);
            } catch (const std::exception &) {
                // Not shown, or shown twice: nothing to bring back.
            }
        }
    });
}
