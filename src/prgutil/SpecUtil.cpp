#include "prgutil/SpecUtil.h"

#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/View.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QBuffer>
#include <QStringList>
#include <QWidget>

#include <algorithm>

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

// --- view sizes and corners

void SpecUtil::setLayoutWidthHeight(View &view, int64_t width, int64_t height)
{
    view.layout_width = width;
    view.layout_height = height;
}

void SpecUtil::setViewRoundedCorner(View &view, int64_t radius)
{
    view.cornerRadiusTopLeft = radius;
    view.cornerRadiusTopRight = radius;
    view.cornerRadiusBottomRight = radius;
    view.cornerRadiusBottomLeft = radius;
}

void SpecUtil::setViewRoundedCorner2(View &view, int64_t radius, bool withTopRight, bool withBottomRight)
{
    view.cornerRadiusTopLeft = radius;
    view.cornerRadiusBottomLeft = radius;
    if (withTopRight)
        view.cornerRadiusTopRight = radius;
    if (withBottomRight)
        view.cornerRadiusBottomRight = radius;
}

// --- window size and orientation

namespace {

// The window size of the context's window; an empty size without one.
QSize windowSize(const QWidget *context)
{
    const QWidget *window = context ? context->window() : nullptr;
    return window ? window->size() : QSize();
}

} // namespace

int SpecUtil::getScreenWidthInPx(const QWidget *context)
{
    if (const int w = windowSize(context).width(); w > 0)
        s_lastScreenWidth = w;
    return s_lastScreenWidth;
}

int SpecUtil::getScreenHeightInPx(const QWidget *context)
{
    if (const int h = windowSize(context).height(); h > 0)
        s_lastScreenHeight = h;
    return s_lastScreenHeight;
}

double SpecUtil::getScreenHeightInDp(const QWidget *context) { return getScreenHeightInPx(context); }

int SpecUtil::getScreenWidthInPxMin(const QWidget *context)
{
    return std::min(getScreenWidthInPx(context), getScreenHeightInPx(context));
}

int SpecUtil::getScreenHeightInPxMax(const QWidget *context)
{
    return std::max(getScreenWidthInPx(context), getScreenHeightInPx(context));
}

bool SpecUtil::isPortraitScreenOrientation(const QWidget *context)
{
    if (!context) {
        const auto current = MyUtil::getContext();
        context = current ? current->widget() : nullptr;
    }
    const QSize size = windowSize(context);
    return !(size.width() > size.height());
}

// --- pictures of the assets and in memory

ImageSource SpecUtil::getAssetImage(const QString &name)
{
    QString key = name;
    if (!key.contains(u'/') && !key.contains(u'\\'))
        key = QStringLiteral("images\\") + key;
    if (!key.contains(u'.'))
        key += QStringLiteral(".png");
    key.replace(u'\\', u'/');
    return ImageSource::asset(key);
}

ImageSource SpecUtil::convertByteArrayToImageProvider(const QByteArray &bytes) { return ImageSource::memory(bytes); }

std::optional<ImageSource> SpecUtil::convertImageToImageProvider(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return ImageSource::memory(std::move(png));
}
