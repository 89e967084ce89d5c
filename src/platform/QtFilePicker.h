#pragma once

#include "platform/FilePicker.h"

// The toolkit's file dialog, window-modal over the program's window, without a type filter.
class QtFilePicker : public FilePicker {
public:
    QCoro::Task<std::optional<QString>> pickOneFile() override;
};
