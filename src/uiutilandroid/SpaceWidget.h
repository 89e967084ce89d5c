#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

class Space;

// An empty element that only takes room: a fixed side is that many pixels, a MATCH_PARENT side
// in a row or column shares the free space, a WRAP_CONTENT side takes none.
class SpaceWidget : public ViewWidgetAttributes<SpaceWidget> {
public:
    SpaceWidget(int64_t layoutHeight, WidgetState *state);

    SpaceWidget &space(Space &model);

    ChainPlan build() const override;
};
