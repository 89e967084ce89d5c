#pragma once

#include "sync/SyncAccountLine.h"
#include "sync/SyncDeletePage.h"

// Marks the account's data on the server for deletion, after the typed-number confirmation; the
// next synchronisation asks the server to delete it. Nothing is sent from here.
class MySyncDeleteServerDialog : public SyncDeletePage {
public:
    MySyncDeleteServerDialog() = default;

    Twin build(WidgetState &state) override;

    SyncAccountLine accountLine;

protected:
    void deleteData() override;
};
