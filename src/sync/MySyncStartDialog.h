#pragma once

#include "sync/SyncAccountLine.h"
#include "sync/SyncDialogPage.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/CheckBox.h"

// The page that asks whether to synchronise now, with the automatic synchronisation and, when the
// scheduler opened it, whether to ask again.
class MySyncStartDialog : public SyncDialogPage {
public:
    // Reads the two settings; the ask setting is written back as read, so it is stored from then on.
    explicit MySyncStartDialog(bool openedByScheduler);

    // Stores both boxes, a hidden one as it stands.
    void save();
    Twin build(WidgetState &state) override;

    Button *enterKeyButton() override { return &yesButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    Button yesButton;
    Button cancelButton;
    CheckBox autoCheckBox;
    CheckBox askAgainCheckBox;
    SyncAccountLine accountLine;

private:
    // Closes the page, then saves and runs the command's own step.
    void closeAndSave(std::function<void()> then);
};
