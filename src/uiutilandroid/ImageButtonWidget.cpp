#include "uiutilandroid/ImageButtonWidget.h"

#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/PictureButton.h"
#include "uiutilandroid/TwinFrame.h"

ImageButtonWidget::ImageButtonWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr) {}

ImageButtonWidget &ImageButtonWidget::imageButton(ImageButton &model)
{
    m_imageButton = &model;
    setModel(&model);
    return *this;
}

ImageButtonWidget &ImageButtonWidget::image(ImageSource picture)
{
    m_image = std::move(picture);
    return *this;
}

ImageButtonWidget &ImageButtonWidget::tint(QRgb tint)
{
    m_tint = tint;
    return *this;
}

ImageButtonWidget &ImageButtonWidget::tooltipText(QString text)
{
    m_tooltipText = std::move(text);
    return *this;
}

bool ImageButtonWidget::isEnabled() const { return !m_imageButton || m_imageButton->enabled; }

ChainPlan ImageButtonWidget::build() const
{
    ChainPlan plan = build_all({});
    if (plan.clickLayer && !isEnabled()) {
        plan.clickLayer->click = {};
        if (!plan.clickLayer->longClick)
            plan.clickLayer.reset();
    }
    return plan;
}

void ImageButtonWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *button = frame.element<PictureButton>();
    const auto &source = m_imageButton && m_imageButton->image ? m_imageButton->image : m_image;
    const QSize size = pictureSize();
    QImage picture;
    if (source)
        picture = source->render(size, true, m_tint ? std::optional<QColor>(QColor::fromRgba(*m_tint)) : std::nullopt);
    button->setPicture(std::move(picture), size);
    const auto tooltip = m_imageButton && m_imageButton->tooltipText ? m_imageButton->tooltipText : m_tooltipText;
    button->setToolTip(tooltip.value_or(QString()));
    button->setEnabled(isEnabled());
    // With a long press the frame takes the mouse, so that a held press does not also click.
    button->setAttribute(Qt::WA_TransparentForMouseEvents, m_imageButton && m_imageButton->onLongClickListener);
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    if (View::Handler handler = clickHandler())
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [state = this->state(), handler] { state_setState(state, handler); });
    if (m_imageButton)
        m_imageButton->focusNode->attach(button);
}
