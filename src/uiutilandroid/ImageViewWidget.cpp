#include "uiutilandroid/ImageViewWidget.h"

#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/PictureElement.h"
#include "uiutilandroid/TwinFrame.h"

ImageViewWidget::ImageViewWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr) {}

ImageViewWidget &ImageViewWidget::imageView(ImageView &model)
{
    m_imageView = &model;
    setModel(&model);
    return *this;
}

ImageViewWidget &ImageViewWidget::image(ImageSource picture)
{
    m_image = std::move(picture);
    return *this;
}

ImageViewWidget &ImageViewWidget::tint(QRgb tint)
{
    m_tint = tint;
    return *this;
}

ImageViewWidget &ImageViewWidget::fit(Fit fit)
{
    m_fit = fit;
    return *this;
}

std::optional<QRgb> ImageViewWidget::paintColor() const
{
    return m_imageView && m_imageView->tint ? m_imageView->tint : m_tint;
}

ImageSource ImageViewWidget::shownImage() const
{
    if (m_imageView && m_imageView->image)
        return *m_imageView->image;
    return m_image ? *m_image : SpecUtil::getAssetImage(QStringLiteral("icon_empty.png"));
}

ChainPlan ImageViewWidget::build() const { return build_all({}); }

void ImageViewWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    const auto colour = paintColor();
    frame.element<PictureElement>()->setPicture(
        shownImage().render(pictureSize(), m_fit == Fit::Cover,
                            colour ? std::optional<QColor>(QColor::fromRgba(*colour)) : std::nullopt));
}
