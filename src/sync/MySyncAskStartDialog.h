#pragma once

#include "sync/SyncConfirmationNumber.h"
#include "sync/SyncDialogPage.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/RadioButton.h"

// The question before this device's first synchronisation merges its data with the account's:
// keep the local data, keep it and refresh it from the server, or delete it (confirmed by the
// typed number). Every answer starts the synchronisation again; Cancel leaves the question open.
class MySyncAskStartDialog : public SyncDialogPage {
public:
    // Draws the confirmation number.
    MySyncAskStartDialog();

    void initState() override;
    Twin build(WidgetState &state) override;

    Button *enterKeyButton() override { return &okButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    Button okButton;
    Button cancelButton;
    RadioButton keepRadio;
    RadioButton keepAndRefreshRadio;
    RadioButton deleteRadio;
    SyncConfirmationNumber confirmation;

private:
    void onOk();
};
