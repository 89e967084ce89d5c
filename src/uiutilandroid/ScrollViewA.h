#pragma once

#include "uiutilandroid/ScrollController.h"
#include "uiutilandroid/View.h"

#include <memory>

// The model of a vertical scroll area over a column of children; its controller keeps the
// scroll position across rebuilds.
class ScrollViewA : public View {
public:
    ScrollViewA();

    std::shared_ptr<ScrollController> scrollController;
    MyVector<std::shared_ptr<View>> children;

    Twin buildCustomWidget(WidgetState *state) override;
    // Back to the top once the next frame is laid out; a silent no-op when not shown.
    void scrollTo();
};
