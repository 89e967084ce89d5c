#pragma once

#include "uiutilandroid/ProgressElement.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

class CircularProgress;

// The twin of a ring with its own colour and line width; it draws its own track.
class CircularProgressWidget : public ViewWidgetAttributes<CircularProgressWidget> {
public:
    CircularProgressWidget(CircularProgress &model, WidgetState *state);

    ProgressElement::Look look() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    CircularProgress &m_circular;
};
