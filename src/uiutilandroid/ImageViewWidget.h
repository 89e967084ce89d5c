#pragma once

#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

class ImageView;

// The twin of an image view. The picture is painted in the tint (the model's, else the twin's)
// and keeps its own colours without one; a background colour only fills the box behind it.
class ImageViewWidget : public ViewWidgetAttributes<ImageViewWidget> {
public:
    enum class Fit { Cover, Contain };

    explicit ImageViewWidget(WidgetState *state = nullptr);

    ImageViewWidget &imageView(ImageView &model);
    ImageViewWidget &image(ImageSource picture);
    ImageViewWidget &tint(QRgb tint);
    ImageViewWidget &fit(Fit fit);

    ImageViewWidget &minWidth(int64_t) = delete;
    ImageViewWidget &minHeight(int64_t) = delete;
    ImageViewWidget &maxHeight(int64_t) = delete;
    ImageViewWidget &backgroundImage(QString) = delete;
    ImageViewWidget &backgroundTint(QRgb) = delete;
    ImageViewWidget &roundedCornerRadius(double) = delete;
    ImageViewWidget &paddingTop(int64_t) = delete;
    ImageViewWidget &paddingBottom(int64_t) = delete;
    ImageViewWidget &paddingLeft(int64_t) = delete;
    ImageViewWidget &paddingRight(int64_t) = delete;
    ImageViewWidget &onClicked(View::Handler) = delete;

    std::optional<QRgb> paintColor() const;
    // The model's picture, else the twin's, else the empty picture.
    ImageSource shownImage() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    ImageView *m_imageView = nullptr;
    std::optional<ImageSource> m_image;
    std::optional<QRgb> m_tint;
    Fit m_fit = Fit::Cover;
};
