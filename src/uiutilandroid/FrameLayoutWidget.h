#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

class FrameLayout;

// The twin of a stack: children first at the bottom, last on top. A child with a layout gravity
// places itself and makes the frame fill the space offered.
class FrameLayoutWidget : public ViewWidgetAttributes<FrameLayoutWidget> {
public:
    explicit FrameLayoutWidget(WidgetState *state);

    FrameLayoutWidget &frameLayout(FrameLayout &model);
    FrameLayoutWidget &children(std::vector<Twin> children);

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;
    const std::vector<Twin> *childTwins() const override { return &m_children; }

protected:
    void construct() override;

private:
    std::vector<Twin> m_children;
};
