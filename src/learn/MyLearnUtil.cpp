#include "learn/MyLearnUtil.h"

#include "db/MyOwnListWalk.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyStopInterface.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilEquality.h"
#include "util/MyUtilSort.h"
#include "util/MyUtilString.h"

#include <QHash>

using namespace Qt::StringLiterals;

bool MyLearnUtil::isNumericWordCode(const Value &wordCode)
{
    return !wordCode.isNull() && MyUtilString::isNumberString(wordCode.toString());
}

std::optional<QString> MyLearnUtil::getDbFileWordModuleCode(const std::optional<QString> &wordCode,
                                                            bool withDictionaries)
{
    if (!wordCode)
        return std::nullopt;
    for (const auto &file : MyDbUtil::getDbs(withDictionaries))
        if (file->getWordCodeRowID(*wordCode) != -1)
            return file->getDbModuleCode();
    return std::nullopt;
}

// --- list counters

namespace {

const QString custom = QStringLiteral("CUSTOM");

struct ListCounters {
    int64_t known = 0, checked = 0, exampleChecked = 0, wordCount = 0;
    bool operator==(const ListCounters &) const = default;
};

ListCounters storedCounters(const MyDataStore &lists, int64_t row)
{
    if (row < 0)
        return {};
    const auto counter = [&](const char *column) {
        return lists.getLongValueAt(row, QString::fromLatin1(column)).value_or(0);
    };
    return {counter("known"), counter("checked"), counter("example_checked"), counter("word_count")};
}

using CountsByList = QHash<QString, ListCounters>;

// Every word of a list that has a learning row counts; each state counter needs only its date.
// One grouped query gives the counters of all lists of the module.
CountsByList countsByList(MySysDataDbSQL &db, const QString &moduleCode)
{
    const auto rows = db.getLearnCategoryCounts(moduleCode);
    CountsByList counts;
    for (int64_t row = 0; row < rows->getRowCount(); ++row) {
        const auto counter = [&](int64_t column) { return rows->getLongValueAt2(row, column).value_or(0); };
        counts.insert(rows->getStringValueAt2(row, 0).value_or(QString()),
                      {counter(1), counter(2), counter(3), counter(4)});
    }
    return counts;
}

// A list without a code stands for every list of the module, so it is counted on its own.
ListCounters wholeModuleCounters(MySysDataDbSQL &db, const QString &moduleCode)
{
    const MyModuleCategorySubCategory list(moduleCode, std::nullopt, std::nullopt, std::nullopt);
    const auto count = [&](bool MyLearnWordStates::*without) {
        MyLearnWordStates states;
        if (without)
            states.*without = false;
        return db.getLearnWordCountFromModuleCategorySubCategory(list, states);
    };
    return {count(&MyLearnWordStates::notKnown), count(&MyLearnWordStates::notChecked),
            count(&MyLearnWordStates::exampleNotDone), count(nullptr)};
}

void storeWhenChanged(MySysDataDbSQL &db, const QString &moduleCode, const std::optional<QString> &categoryCode,
                      const ListCounters &stored, const CountsByList &counts)
{
    const ListCounters counted = MyUtilEquality::isEmpty(Value(categoryCode)) ? wholeModuleCounters(db, moduleCode)
                                                                              : counts.value(*categoryCode);
    if (counted != stored)
        db.updateLearnCategoryKnowChecked(moduleCode, categoryCode, counted.known, counted.checked,
                                          counted.exampleChecked, counted.wordCount);
}

void recalculateModuleLists(MySysDataDbSQL &db, const QString &moduleCode, const MyDataStore &fileLists)
{
    const auto stored = db.getLearnCategoryStoredCounters(moduleCode);
    const int64_t storedCode = stored->getColumnNumber(u"category_code"_s);
    stored->sort2(storedCode);
    const CountsByList counts = countsByList(db, moduleCode);
    const int64_t fileCode = fileLists.getColumnNumber(u"CATEGORY_CODE"_s);
    for (int64_t row = 0; row < fileLists.getRowCount(); ++row) {
        const std::optional<QString> code = fileLists.getStringValueAt(row, fileCode);
        const int64_t found = MyUtilSort::binaryFindDS(*stored, Value(storedCode), Value(code), true, false);
        storeWhenChanged(db, moduleCode, code, storedCounters(*stored, found), counts);
    }
}

// A list without a code stands for them all: it gets the counters of no list.
void storeListsWithoutCode(MySysDataDbSQL &db, const MySysDataDbSQL::OwnListsCheck &check)
{
    if (!check.listsWithoutCode)
        return;
    const auto lists = db.getLearnCategoryStoredCounters(custom);
    for (int64_t row = 0; row < lists->getRowCount(); ++row)
        if (const auto code = lists->getStringValueAt(row, u"category_code"_s); MyUtilEquality::isEmpty(Value(code)))
            storeWhenChanged(db, custom, code, storedCounters(*lists, row), {});
}

// About the work between two turns of the event loop.
constexpr auto stepTime = std::chrono::milliseconds(50);
// Unused words deleted between two turns of the event loop.
constexpr qsizetype deletesPerStep = 2000;

// One turn of the event loop between two steps inside the caller's transaction; false when the
// owner stopped the work meanwhile.
QCoro::Task<bool> turn(MySysDataDbSQL &db, MyStopInterface &owner)
{
    db.startWritingBack();
    co_await eventLoopStep();
    co_return !owner.isStoppedProcess();
}

QCoro::Task<bool> readInSteps(MySysDataDbSQL &db, MyOwnListWalk &walk, MyStopInterface &owner)
{
    while (!walk.readStep(db, stepTime)) {
        const bool goOn = co_await turn(db, owner);
        if (!goOn)
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> deleteWordsInSteps(MySysDataDbSQL &db, const QStringList &words, MyStopInterface &owner)
{
    for (qsizetype at = 0; at < words.size(); at += deletesPerStep) {
        const bool goOn = co_await turn(db, owner);
        if (!goOn)
            co_return false;
        db.deleteLearnWordsWithTexts(words.mid(at, deletesPerStep));
    }
    co_return true;
}

} // namespace

QCoro::Task<bool> MyLearnUtil::recalculateOwnListsInSteps(MyStopInterface &owner)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    MyOwnListWalk walk(db, MyOwnListWalk::InSteps{});
    const bool read = co_await readInSteps(db, walk, owner);
    if (!read)
        co_return false;
    const MySysDataDbSQL::OwnListsCheck check = db.updateOwnListCounters(walk);
    storeListsWithoutCode(db, check);
    if (!check.brokenEntries) {
        const bool deleted = co_await deleteWordsInSteps(db, check.unusedWords, owner);
        co_return deleted;
    }
    // Broken entries come only from damaged data: their delete is one step.
    const bool goOn = co_await turn(db, owner);
    if (!goOn)
        co_return false;
    db.deleteLearnCategoryDetailsUnusedCustom();
    MyOwnListWalk again(db, MyOwnListWalk::InSteps{});
    const bool readAgain = co_await readInSteps(db, again, owner);
    if (!readAgain)
        co_return false;
    const bool deleted = co_await deleteWordsInSteps(db, again.unusedWords(), owner);
    co_return deleted;
}

QCoro::Task<bool> MyLearnUtil::saveStep(MyStopInterface &owner, int64_t done, int64_t total)
{
    owner.setProgress(done, total);
    const bool goOn = co_await turn(AppUtil::getSysDataDb(), owner);
    co_return goOn;
}

void MyLearnUtil::recalculateCategories(const std::optional<QString> &moduleCode)
{
    if (!moduleCode) {
        MyUtil::msgError2(MyUtil::fordit2(u"Unexpected app error: empty module code for database check"_s));
        return;
    }
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (*moduleCode == custom) {
        // One walk over the own entries and one over the own words write the lists with a code
        // and tell what the clean-up must delete; a list without a code stands for them all.
        const MySysDataDbSQL::OwnListsCheck check = db.updateOwnListCounters();
        storeListsWithoutCode(db, check);
        if (!check.brokenEntries) {
            db.deleteLearnWordsWithTexts(check.unusedWords);
            return;
        }
    } else {
        const auto file = MyDbUtil::getWordDb(moduleCode);
        if (!file)
            return;
        if (const auto &fileLists = file->englishCategoryTable())
            recalculateModuleLists(db, *moduleCode, *fileLists);
    }
    // Dropping broken entries may leave own words in no own list, so those are looked for again.
    db.deleteLearnCategoryDetailsUnusedCustom();
    db.deleteLearnWordsUnusedCustom();
}

void MyLearnUtil::recalculateAllCategories(const std::optional<QString> &moduleCode, bool withTransactions)
{
    try {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        QStringList modules;
        if (moduleCode && !moduleCode->isEmpty()) {
            modules.append(*moduleCode);
        } else {
            const auto grouped = db.getLearnCategoryModules();
            for (int64_t row = 0; row < grouped->getRowCount(); ++row)
                modules.append(grouped->getStringValueAt2(row, 0).value_or(QString()));
            if (!modules.contains(custom))
                modules.append(custom);
        }
        for (const QString &module : modules) {
            if (withTransactions)
                db.runInTransaction([&] { recalculateCategories(module); });
            else
                recalculateCategories(module);
        }
    } catch (...) {
        // Inside the caller's transaction the caller must roll back, so it has to know.
        if (!withTransactions)
            throw;
        MyUtil::msgError(std::current_exception());
    }
}
