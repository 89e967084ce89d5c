#pragma once

#include "uiutilandroid/Twin.h"

class Button;
class WidgetState;

// The frame the list's dialogs share: the top bar over a centred column 550 wide that holds the
// scrolled form and, under it, the left (grey) and right (blue) buttons side by side.
class MyEditDialogLayout {
public:
    static Twin page(WidgetState &state, Twin bar, Twin form, Button &left, Button &right);
};
