#pragma once

#include "uiutilandroid/Twin.h"

#include <QColor>
#include <QString>

#include <vector>

class Button;
class MyAppMainPanel;
class MyPageTopBar;
class MyStackSubPanel;
class WidgetState;

// What the pages of the dictionary search share in their look: the title bar they set while on
// top, and their bottom buttons.
class MySearchPageLook {
public:
    // Only while page is the top page: its title, no tool-bar button, the bar coloured and shown.
    static void fillTitleLayout(MyAppMainPanel *mainPanel, const MyStackSubPanel &page, const QString &title);
    // The page's top bar with the main window's colour and tools (a blue bare bar without one).
    static Twin topBar(MyPageTopBar &bar, MyStackSubPanel &page, MyAppMainPanel *mainPanel, WidgetState &state,
                       const QString &title);
    // The bottom row's grey cancel and blue confirming buttons, text size 18.
    static std::vector<Twin> bottomButtons(WidgetState &state, Button &cancel, Button &ok);
};
