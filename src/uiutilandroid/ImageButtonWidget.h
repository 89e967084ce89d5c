#pragma once

#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

class ImageButton;

// The twin of a picture button. A disabled model takes no press, neither on the picture nor on
// the surface of the chain around it.
class ImageButtonWidget : public ViewWidgetAttributes<ImageButtonWidget> {
public:
    explicit ImageButtonWidget(WidgetState *state);

    ImageButtonWidget &imageButton(ImageButton &model);
    ImageButtonWidget &image(ImageSource picture);
    ImageButtonWidget &tint(QRgb tint);
    ImageButtonWidget &tooltipText(QString text);

    ImageButtonWidget &minWidth(int64_t) = delete;
    ImageButtonWidget &minHeight(int64_t) = delete;
    ImageButtonWidget &maxHeight(int64_t) = delete;
    ImageButtonWidget &backgroundColor(QRgb) = delete;
    ImageButtonWidget &backgroundImage(QString) = delete;
    ImageButtonWidget &backgroundTint(QRgb) = delete;
    ImageButtonWidget &roundedCornerRadius(double) = delete;
    ImageButtonWidget &layout_margin(int64_t) = delete;
    ImageButtonWidget &layout_marginBottom(int64_t) = delete;
    ImageButtonWidget &gravity(QString) = delete;

    bool isEnabled() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    ImageButton *m_imageButton = nullptr;
    std::optional<ImageSource> m_image;
    std::optional<QRgb> m_tint;
    std::optional<QString> m_tooltipText;
};
