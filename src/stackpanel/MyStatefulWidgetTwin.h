#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

class MyStatefulWidget;

// The twin of a MyStatefulWidget in its parent's tree.
class MyStatefulWidgetTwin : public ViewWidgetAttributes<MyStatefulWidgetTwin> {
public:
    MyStatefulWidgetTwin(WidgetState *parent, MyStatefulWidget &widget);

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    MyStatefulWidget *m_widget;
};
