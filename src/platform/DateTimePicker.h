#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QTime>

#include <optional>

// Lets the user pick a day within a range, or a time of day; nothing when the choice is given up.
class DateTimePicker {
public:
    virtual ~DateTimePicker() = default;
    virtual QCoro::Task<std::optional<QDate>> pickDate(QDate first, QDate initial, QDate last) = 0;
    virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial) = 0;
};
