#pragma once

#include "sync/SyncConfirmationNumber.h"
#include "sync/SyncDialogPage.h"
#include "uiutilandroid/Button.h"

#include <vector>

// What the two deletion pages share: the warning, the typed-number confirmation, and a red Delete
// that does the page's deletion only once the number is typed exactly, then says "Ok" and closes.
class SyncDeletePage : public SyncDialogPage {
public:
    Button *enterKeyButton() override { return &deleteButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    Button deleteButton;
    Button cancelButton;
    SyncConfirmationNumber confirmation;

protected:
    // Draws the confirmation number.
    SyncDeletePage();

    virtual void deleteData() = 0;
    // The page under its top lines: the warning, the confirmation and the two buttons.
    Twin deletePage(WidgetState &state, std::vector<Twin> top);

private:
    void onDelete();
};
