#pragma once

#include "sync/SyncAccountLine.h"
#include "sync/SyncDialogPage.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/RadioButton.h"

#include <memory>

// The synchronisation settings: automatic synchronisation on or off, and behind "Special
// operations" the two deletions. Leaving it by the back command stores nothing.
class MySyncSettingsDialog : public SyncDialogPage {
public:
    MySyncSettingsDialog();

    void initState() override;
    Twin build(WidgetState &state) override;

    Button *enterKeyButton() override { return &saveButton; }

    Button specialOperationsButton;
    LinearLayout specialOperationsSection;
    Button deleteLocalButton;
    Button deleteCloudButton;
    Button saveButton;
    RadioButton onRadio;
    RadioButton offRadio;
    SyncAccountLine accountLine;

private:
    void toggleSpecialOperations();
    void closeAndOpen(std::shared_ptr<MyStackSubPanel> next);
    void onSave();
};
