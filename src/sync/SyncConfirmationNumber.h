#pragma once

#include "uiutilandroid/EditText.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QString>

class WidgetState;

// The typed-number confirmation of the pages that delete or replace data: a number from 1000 to
// 9989 is drawn when the page is made, shown in bold, and must be typed into the field exactly.
class SyncConfirmationNumber {
public:
    // Draws the number.
    SyncConfirmationNumber();

    // Whether the field holds exactly the number (nothing is trimmed); when not, the error box
    // asks for the number and the page stays.
    bool confirmed() const;
    // Shows or hides the prompt, the number and the field together.
    void setVisibility(int64_t code);

    // The prompt, the number and the field, top to bottom.
    Twin build(WidgetState &state);

    QString numberText;
    TextView promptView;
    TextView numberView;
    EditText numberField;
};
