#pragma once

#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

class WidgetState;

// The bold line of the synchronisation pages that names the account: "Email: " and the stored
// "USEREMAIL"; hidden while no e-mail is stored.
class SyncAccountLine {
public:
    // Reads the stored e-mail.
    SyncAccountLine();

    Twin build(WidgetState &state);

    TextView textView;
};
