#include "util/MyUtil.h"

#include "platform/PlatformRegistry.h"
#include "platform/Scheduler.h"
#include "util/MyException.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilEquality.h"
#include "util/MyUtilFile.h"

#include <QDebug>

// --- equality, emptiness, conversions

int MyUtil::compare(const Value &a, const Value &b) { return MyUtilEquality::compare(a, b); }

bool MyUtil::isEmpty(const Value &x) { return MyUtilEquality::isEmpty(x); }

Value MyUtil::isNull(const Value &a, const Value &b) { return a.isNull() ? b : a; }

// --- boxes and posting

void MyUtil::post(const std::function<void()> &action)
{
    if (!action)
        return;
    try {
        action();
    } catch (const MyException &e) {
        qCritical().noquote() << "Unhandled error:" << e.toString() << "\n" << e.stackTrace();
    } catch (const std::exception &e) {
        qCritical().noquote() << "Unhandled error:" << e.what();
    } catch (...) {
        qCritical() << "Unhandled error of unknown kind";
    }
}

void MyUtil::postDelayed(std::function<void()> action, int64_t delayMs)
{
    PlatformRegistry::scheduler().postDelayed([action = std::move(action)] { post(action); }, delayMs);
}

void MyUtil::runInThread(const std::function<void()> &action) { post(action); }

// --- files

void MyUtil::saveStringToFile(const QString &text, const QString &path) { MyUtilFile::saveStringToFile(text, path); }

void MyUtil::saveToFile(const QByteArray &bytes, const QString &path) { MyUtilFile::saveToFile(bytes, path); }

QCoro::Task<> MyUtil::copyFile(QString source, QString destination)
{
    MyUtilFile::copyFile(source, destination);
    co_return;
}

// --- dates

QString MyUtil::getLocalSystemDateTimeString(const Date &date)
{
    return MyUtilDate::getLocalSystemDateTimeString(date);
}

std::optional<QString> MyUtil::getLocalSystemDateTimeString(const std::optional<Date> &date)
{
    return MyUtilDate::getLocalSystemDateTimeString(date);
}

QString MyUtil::getLocalSystemDateString(const Date &date) { return MyUtilDate::getLocalSystemDateString(date); }

std::optional<QString> MyUtil::getLocalSystemDateString(const std::optional<Date> &date)
{
    return MyUtilDate::getLocalSystemDateString(date);
}

QString MyUtil::getInstallDateTimeString(const Date &date) { return MyUtilDate::getInstallDateTimeString(date); }

std::optional<QString> MyUtil::getInstallDateTimeString(const std::optional<Date> &date)
{
    return MyUtilDate::getInstallDateTimeString(date);
}

Date MyUtil::getTodayNow() { return MyUtilDate::getTodayNow(); }

bool MyUtil::isToday(const std::optional<Date> &date) { return MyUtilDate::isToday(date); }

int64_t MyUtil::getDateDiffInMinute(const std::optional<Date> &from, const Date &to)
{
    return MyUtilDate::getDateDiffInMinute(from, to);
}
