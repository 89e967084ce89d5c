#pragma once

#include "sync/SyncDeletePage.h"

// Deletes the synchronised data on this computer, after the typed-number confirmation.
class MySyncDeleteLocalDialog : public SyncDeletePage {
public:
    MySyncDeleteLocalDialog() = default;

    Twin build(WidgetState &state) override;

protected:
    void deleteData() override;
};
