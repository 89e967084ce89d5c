#pragma once

#include "platform/DateTimePicker.h"

// A small window-modal dialog over the program's window: a calendar for the day, a time field
// for hour and minute, each with Ok and Cancel.
class QtDateTimePicker : public DateTimePicker {
public:
    QCoro::Task<std::optional<QDate>> pickDate(QDate first, QDate initial, QDate last) override;
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override;
};
