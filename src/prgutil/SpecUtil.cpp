#include "prgutil/SpecUtil.h"

#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanel.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QStringList>

// --- showing pages

namespace {

constexpr int64_t PUSH_DELAY_MS = 200;

std::shared_ptr<MyNavigator> currentNavigator()
{
    const auto context = MyUtil::getContext();
    return context ? std::dynamic_pointer_cast<MyNavigator>(context->navigator()) : nullptr;
}

// Marks a push under key as waiting on the current navigator; false when one already waits.
bool beginPending(const std::weak_ptr<MyNavigator> &guard, const QString &key)
{
    const auto navigator = guard.lock();
    return !navigator || navigator->beginPendingPush(key);
}

// Ends the wait, then pushes on the navigator current by now; a failure goes to the error box.
void pushNow(const std::weak_ptr<MyNavigator> &guard, const QString &key,
             const std::function<void(MyNavigator &)> &push)
{
    if (const auto navigator = guard.lock())
        navigator->endPendingPush(key);
    MyUtil::runReportingErrors([&] {
        if (const auto target = currentNavigator())
            push(*target);
    });
}

} // namespace

void SpecUtil::showCustomPanel(std::shared_ptr<MyStackSubPanel> page)
{
    const QString key = QStringLiteral("page:%1").arg(quintptr(page.get()));
    const std::weak_ptr<MyNavigator> guard = currentNavigator();
    if (!beginPending(guard, key))
        return;
    MyUtil::postDelayed(
        [guard, key, page] {
            page->whenClosed([guard, key, page] {
                pushNow(guard, key, [&](MyNavigator &target) { target.pushPage(page); });
            });
        },
        PUSH_DELAY_MS);
}

void SpecUtil::pushNamedRouteLater(const QString &name, MyRouteArguments arguments)
{
    const QString key = QStringLiteral("route:") + name;
    const std::weak_ptr<MyNavigator> guard = currentNavigator();
    if (!beginPending(guard, key))
        return;
    MyUtil::postDelayed(
        [guard, key, name, arguments] {
            pushNow(guard, key, [&](MyNavigator &target) { target.pushNamed(name, arguments); });
        },
        PUSH_DELAY_MS);
}

// --- device identity

QString SpecUtil::getDeviceId(bool withRandomId, bool withHostName)
{
    QStringList parts;
    if (withRandomId)
        parts += MyUtil::getHostNameRandomID();
    if (withHostName)
        parts += MyUtil::getComputerName();
    return parts.join(u'-');
}
