// The learning times of the lists, rebuilt from the daily statistics when their total fell too low.

#include "learn/MyLearnUtil.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QString minLearnTimeSetting = u"MIN_LEARN_TIME"_s;
constexpr int64_t oneHourSeconds = 3600;

struct Seconds {
    int64_t learn = 0, check = 0;
};

// Statistics seconds by module and list ("" for the seconds of no list).
using StatSeconds = QHash<QString, QHash<QString, Seconds>>;

StatSeconds statSeconds(MySysDataDbSQL &db)
{
    const auto rows = db.getLearnStatSumsByCategory();
    StatSeconds seconds;
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        seconds[rows->getStringValueAt2(row, 0).value_or(QString())][rows->getStringValueAt2(row, 1).value_or(QString())] =
            {rows->getLongValueAt2(row, 2).value_or(0), rows->getLongValueAt2(row, 3).value_or(0)};
    return seconds;
}

// The part of the module's seconds without a list that a list with this many words earns.
int64_t share(int64_t moduleSeconds, int64_t listWords, int64_t moduleWords)
{
    if (listWords == 0 || moduleWords == 0)
        return 0;
    return int64_t(double(moduleSeconds) * (double(listWords) / double(moduleWords)));
}

// Rewrites the times of the module's lists; returns their new total.
int64_t rebuildModuleTimes(MySysDataDbSQL &db, const QString &moduleCode, const QHash<QString, Seconds> &seconds)
{
    const Seconds withoutList = seconds.value(QString());
    const auto lists = db.getLearnCategories(moduleCode, std::nullopt);
    const int64_t codeColumn = lists->getColumnNumber(u"category_code"_s);
    const int64_t knownColumn = lists->getColumnNumber(u"known"_s);
    const int64_t checkedColumn = lists->getColumnNumber(u"checked"_s);
    int64_t known = 0, checked = 0;
    for (int64_t row = 0; row < lists->getRowCount(); ++row) {
        known += lists->getLongValueAt(row, knownColumn).value_or(0);
        checked += lists->getLongValueAt(row, checkedColumn).value_or(0);
    }
    int64_t total = 0;
    for (int64_t row = 0; row < lists->getRowCount(); ++row) {
        const auto code = lists->getStringValueAt(row, codeColumn);
        const Seconds own = seconds.value(code.value_or(QString()));
        const int64_t learn =
            own.learn + share(withoutList.learn, lists->getLongValueAt(row, knownColumn).value_or(0), known);
        const int64_t check =
            own.check + share(withoutList.check, lists->getLongValueAt(row, checkedColumn).value_or(0), checked);
        db.updateLearnCategoryTime(moduleCode, code, learn + check, learn, check);
        total += learn + check;
    }
    return total;
}

int64_t rebuildTimes(MySysDataDbSQL &db)
{
    const StatSeconds seconds = statSeconds(db);
    const auto modules = db.getLearnCategoryModules();
    int64_t total = 0;
    for (int64_t row = 0; row < modules->getRowCount(); ++row) {
        const QString module = modules->getStringValueAt2(row, 0).value_or(QString());
        total += rebuildModuleTimes(db, module, seconds.value(module));
    }
    return total;
}

bool mustRebuild(const std::optional<QString> &stored, int64_t total)
{
    if (stored && !stored->isEmpty())
        return double(total) < double(MyUtilConvert::stringToInt(Value(stored))) / 2;
    // Before a first total is stored: a young installation has little time yet, so only a small
    // total from the second day on is suspicious.
    return AppUtil::getDaysFromFirstInstall() >= 1 && total <= oneHourSeconds;
}

} // namespace

void MyLearnUtil::recalculateCategoriesTimes()
{
    try {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const int64_t total = db.getLearnCategoryTimeSum(std::nullopt)->getLongValueAt2(0, 0).value_or(0);
        if (!mustRebuild(db.getProperty(minLearnTimeSetting), total)) {
            db.setDbParameter(minLearnTimeSetting, QString::number(total));
            return;
        }
        db.runInTransaction([&] { db.setDbParameter(minLearnTimeSetting, QString::number(rebuildTimes(db))); });
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}
