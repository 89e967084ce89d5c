#pragma once

#include "uiutilandroid/ProgressElement.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

class ProgressBar;

// The twin of a progress bar, drawn as a ring on request.
class ProgressBarWidget : public ViewWidgetAttributes<ProgressBarWidget> {
public:
    explicit ProgressBarWidget(WidgetState *state);

    ProgressBarWidget &progressBar(ProgressBar &model);
    ProgressBarWidget &isCircular(bool circular);

    ProgressBarWidget &minWidth(int64_t) = delete;
    ProgressBarWidget &minHeight(int64_t) = delete;
    ProgressBarWidget &maxHeight(int64_t) = delete;
    ProgressBarWidget &backgroundColor(QRgb) = delete;
    ProgressBarWidget &backgroundImage(QString) = delete;
    ProgressBarWidget &backgroundTint(QRgb) = delete;
    ProgressBarWidget &roundedCornerRadius(double) = delete;
    ProgressBarWidget &layout_margin(int64_t) = delete;
    ProgressBarWidget &padding(int64_t) = delete;
    ProgressBarWidget &paddingLeft(int64_t) = delete;
    ProgressBarWidget &paddingRight(int64_t) = delete;
    ProgressBarWidget &gravity(QString) = delete;
    ProgressBarWidget &visibility(int64_t) = delete;
    ProgressBarWidget &onClicked(View::Handler) = delete;

    ProgressElement::Look look() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    ProgressBar *m_progressBar = nullptr;
    bool m_isCircular = false;
};
