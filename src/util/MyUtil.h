#pragma once

#include "util/Date.h"
#include "util/Value.h"

#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The program-wide static utility class. Most operations live with their subject and are reached
// from here under short names; each area keeps its own section below.
class MyUtil {
public:
    // --- equality, emptiness, conversions
    static int compare(const Value &a, const Value &b);
    static bool isEmpty(const Value &x);
    // a, unless a is null; then b.
    static Value isNull(const Value &a, const Value &b);

    // --- boxes and posting
    // Runs action now; an error it raises is written to the console and never reaches the caller.
    static void post(const std::function<void()> &action);
    // Runs action on the event loop delayMs from now; an error it raises goes to the console.
    static void postDelayed(std::function<void()> action, int64_t delayMs);
    // There is no separate thread: runs action now, like post.
    static void runInThread(const std::function<void()> &action);

    // --- files
    static void saveStringToFile(const QString &text, const QString &path);
    static void saveToFile(const QByteArray &bytes, const QString &path);
    static QCoro::Task<> copyFile(QString source, QString destination);

    // --- dates
    static QString getLocalSystemDateTimeString(const Date &date);
    static std::optional<QString> getLocalSystemDateTimeString(const std::optional<Date> &date);
    static QString getLocalSystemDateString(const Date &date);
    static std::optional<QString> getLocalSystemDateString(const std::optional<Date> &date);
    static QString getInstallDateTimeString(const Date &date);
    static std::optional<QString> getInstallDateTimeString(const std::optional<Date> &date);
    static Date getTodayNow();
    static bool isToday(const std::optional<Date> &date);
    static int64_t getDateDiffInMinute(const std::optional<Date> &from, const Date &to);
};
