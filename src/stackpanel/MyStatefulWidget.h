#pragma once

#include "uiutilandroid/Twin.h"

#include <memory>

class MyStatefulWidgetState;
class WidgetState;

// A part of a page with a state of its own (the rows of the list editor): its setState rebuilds
// only this part. The object lives with its owner across the page's builds; widget() places it
// in the page's tree at each build.
class MyStatefulWidget {
public:
    virtual ~MyStatefulWidget();

    // Set by createState; the state is made at the first placement.
    std::shared_ptr<MyStatefulWidgetState> state;

    virtual std::shared_ptr<MyStatefulWidgetState> createState();
    // The part's twins, made afresh at every rebuild; they run their handlers through state.
    virtual Twin build(WidgetState &state) = 0;

    // The twin that shows this part inside a page's (or another part's) tree.
    Twin widget(WidgetState *parent);
};
