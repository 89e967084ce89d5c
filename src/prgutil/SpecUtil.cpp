#include "prgutil/SpecUtil.h"

#include "platform/Clipboard.h"
#include "platform/PlatformRegistry.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/View.h"
#include "util/MyColor.h"
#include "util/MyException.h"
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

QString SpecUtil::getHtmlDeviceId()
{
    try {
        return MyUtil::getURLEncoded(getDeviceId());
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        return QString();
    }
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

namespace {

// The picture in the file format named; quality -1 is the writer's default.
QByteArray encoded(const QImage &picture, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

} // namespace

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
    return ImageSource::memory(encoded(picture, "PNG"));
}

// --- keyboard focus

namespace {

QWidget *pageWidget(const QWidget *context)
{
    if (context)
        return const_cast<QWidget *>(context);
    const auto current = MyUtil::getContext();
    return current ? current->widget() : nullptr;
}

} // namespace

void SpecUtil::showKeyboard(const QWidget *context)
{
    if (QWidget *page = pageWidget(context); page && page->isVisible())
        page->setFocus(Qt::OtherFocusReason);
}

void SpecUtil::hideKeyboard(const QWidget *context)
{
    QWidget *page = pageWidget(context);
    if (!page)
        return;
    if (QWidget *focused = page->focusWidget(); focused && (focused == page || page->isAncestorOf(focused)))
        focused->clearFocus();
}

// --- pictures in memory

namespace {

// The pixels alone: texts a file carried (which the JPEG writer would write again) stay behind.
QImage pixelsOnly(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    return QImage(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), QImage::Format_RGB32).copy();
}

} // namespace

QImage SpecUtil::convertByteArrayToImage(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}

QImage SpecUtil::getScaledResourceDrawable(const QImage &picture, int width, int height)
{
    const double ratio = double(picture.width()) / picture.height();
    if (height < 1)
        height = int(width / ratio);
    if (width < 1)
        width = int(height * ratio);
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage SpecUtil::cropImage(const QImage &picture, int width, int height)
{
    return picture.copy(0, 0, std::min(width, picture.width()), std::min(height, picture.height()));
}

// Re-encoding even a small picture drops what the file carries besides the pixels, such as the
// position it was taken at; a wide one is first brought down to the width limit.
QByteArray SpecUtil::convertBigImage(const QByteArray &bytes)
{
    QImage picture = convertByteArrayToImage(bytes);
    if (picture.isNull())
        throw MyFormatError(QStringLiteral("The picture cannot be read."));
    if (picture.width() > bigImageMaxWidth)
        picture = getScaledResourceDrawable(picture, bigImageMaxWidth, -1);
    picture = pixelsOnly(picture);
    QByteArray result;
    for (int quality = 80; quality >= 40; quality -= 10) {
        result = encoded(picture, "JPEG", quality);
        if (result.size() <= bigImageMaxBytes)
            break;
    }
    return result;
}

// --- others

QColor SpecUtil::getColorForIndex(int64_t index)
{
    static const QColor *colors[] = {&MyColor::MyBlue4,  &MyColor::MyCyan4,   &MyColor::MyPurple4, &MyColor::MyGreen4,
                                     &MyColor::MyBrown4, &MyColor::MyOrange4, &MyColor::MyRed4};
    return *colors[((index % 7) + 7) % 7];
}

void SpecUtil::clipboardCopy(const QString &text) { PlatformRegistry::clipboard().setText(text); }

// --- progress bars

void SpecUtil::updateProgressBar(ProgressBar &bar, int64_t total, int64_t count, QRgb valueColor, QRgb backgroundColor)
{
    bar.value = total == 0 ? 0.0 : double(count) / double(total);
    bar.valueColor = valueColor;
    bar.backgroundColor = backgroundColor;
}
