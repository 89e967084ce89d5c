#pragma once

#include "uiutilandroid/Twin.h"

#include <QString>

#include <vector>

class Button;
class WidgetState;

// The frame the list's dialogs share: the top bar over a centred column 550 wide that holds the
// scrolled form and, under it, the left (grey) and right (blue) buttons side by side.
class MyEditDialogLayout {
public:
    static Twin page(WidgetState &state, Twin bar, Twin form, Button &left, Button &right);
    // The row of the page's buttons: the grey left one (when given) and the right one in its style
    // ("blue", "red" for a deletion).
    static Twin buttonRow(WidgetState &state, Button *left, Button &right, const QString &rightStyle);
    // The bar over the centred column alone, for pages with other buttons.
    static Twin centredColumn(WidgetState &state, Twin bar, std::vector<Twin> children);
    // One grey button as wide as the column (Close, Ok).
    static Twin wideButton(WidgetState &state, Button &button);
};
