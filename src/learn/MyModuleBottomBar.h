#pragma once

#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/Twin.h"

#include <array>

class WidgetState;

// The four-tab bar of the module list and the category browser: module list, own lists, shared
// lists and the student game. The current page's tab is highlighted; portrait lays the tabs out
// in a row as wide as the page, landscape in a column beside the content.
class MyModuleBottomBar {
public:
    enum Tab { Home, Custom, Download, Game };

    // The tabs' actions; the highlighted tab of the module list does nothing, on every other
    // page each tab opens its page. Failures go to the error box.
    void setTabs(Tab highlighted, bool homeActs);
    Tab highlighted() const { return m_highlighted; }

    Twin build(WidgetState &state, bool portrait);

    std::array<LinearLayout, 4> tabs;

private:
    Tab m_highlighted = Home;
};
