#pragma once

#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class MyStackSubPanelState;

// The top bar of a page: the back arrow on every page above the first, the title, and the tools
// the page gives, on the page's bar colour. The arrow is a back command, so the page's close
// check decides as it does for Escape. A page may put a button of its own in the arrow's place.
class MyPageTopBar {
public:
    MyPageTopBar();

    // The button in the arrow's place, shown on every page (the side drawer's menu button).
    void setLeadingButton(const QString &symbol, std::function<void()> action);

    // The height of every page's bar, as tall as its tools need and no lower for a bare title.
    static constexpr int preferredHeight = 56;

    Twin build(MyStackSubPanelState &state, const QString &title, const QColor &color, bool visible = true,
               std::vector<Twin> tools = {});

    LinearLayout bar;
    TextView leading;

private:
    static constexpr int padding = 12;
    static constexpr int leadingFontSize = 26;
    static constexpr int titleFontSize = 20;

    bool m_ownLeading = false;
};
