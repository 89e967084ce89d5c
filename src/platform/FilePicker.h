#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Lets the user choose one file of any type; nothing when the choice is given up.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual QCoro::Task<std::optional<QString>> pickOneFile() = 0;
};
