#pragma once

#include "uiutilandroid/FrameLayout.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <memory>

class WidgetState;

// A small page written the way screens write theirs: the page owns its models, changes them in
// its handlers, and writes its layout afresh in build(). Copy it as a pattern.
class DemoPage {
public:
    DemoPage();

    // The page's layout: a title bar, a scrolling body and a bottom bar.
    Twin build(WidgetState &state);

    int count() const { return m_count; }

    // Models whose run-time state the handlers change (public for the tests).
    TextView counter;
    TextView plus;
    TextView minus;
    TextView toggle;
    TextView hint;
    TextView badge;
    ScrollViewA body;

private:
    Twin titleBar(WidgetState &state);
    Twin counterRow(WidgetState &state);
    Twin cardWithBadge(WidgetState &state);
    Twin bottomBar(WidgetState &state);
    void changeCount(int by);

    int m_count = 0;
};
