#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

class ScrollViewA;

// The twin of a vertical scroll area. It takes the height it is offered unless it has a fixed
// one, and repairs children that would fill an unbounded height (150 high, marked pink).
class ScrollViewWidget : public ViewWidgetAttributes<ScrollViewWidget> {
public:
    explicit ScrollViewWidget(std::vector<Twin> children, WidgetState *state = nullptr);

    ScrollViewWidget &scrollView(ScrollViewA &model);

    ScrollViewWidget &minWidth(int64_t) = delete;
    ScrollViewWidget &minHeight(int64_t) = delete;
    ScrollViewWidget &maxHeight(int64_t) = delete;
    ScrollViewWidget &backgroundColor(QRgb) = delete;
    ScrollViewWidget &backgroundTint(QRgb) = delete;
    ScrollViewWidget &roundedCornerRadius(double) = delete;
    ScrollViewWidget &layout_margin(int64_t) = delete;
    ScrollViewWidget &padding(int64_t) = delete;
    ScrollViewWidget &gravity(QString) = delete;
    ScrollViewWidget &visibility(int64_t) = delete;
    ScrollViewWidget &onClicked(View::Handler) = delete;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;
    const std::vector<Twin> *childTwins() const override { return &m_children; }

protected:
    void construct() override;

private:
    void guardChildHeight(ViewWidget &child) const;

    ScrollViewA *m_scrollView = nullptr;
    std::vector<Twin> m_children;
};
