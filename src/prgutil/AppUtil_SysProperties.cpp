#include "prgutil/AppUtil.h"

#include "account/MyRegWeb.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/FontProperty.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "util/Date.h"
#include "util/File_.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

void createFolder(const QString &path)
{
    if (!File_::existsCompat(path) && !File_::mkdirs(path))
        throw MyFileSystemError(u"The folder cannot be created: "_s + path);
}

void guarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

bool isStored(MySysDataDbSQL &db, const QString &name) { return !db.getProperty(name).value_or(QString()).isEmpty(); }

// Both records in one transaction; a start that finds only one of them (written by an older
// version that stored them apart and was stopped between them) completes the pair.
void recordFirstInstall(MySysDataDbSQL &db, const Date &now)
{
    const bool hasDate = isStored(db, u"INSTALL_DATETIME"_s);
    const bool hasVersion = isStored(db, u"INSTALL_VERSION"_s);
    if (hasDate && hasVersion)
        return;
    const QString dataDir = MyDbUtil::getDataDirModePath();
    const Date installed =
        File_::existsCompat(dataDir) ? MyUtilDate::getDateTime(File_::lastModifiedCompat(dataDir)) : now;
    db.runInTransaction([&] {
        if (!hasDate)
            db.setDbParameter(u"INSTALL_DATETIME"_s, MyUtilDate::getInstallDateTimeString(installed));
        if (!hasVersion)
            db.setDbParameter(u"INSTALL_VERSION"_s, MyRegUtil::getProgramFullVersion());
    });
}

void dropBadModuleDates(MySysDataDbSQL &db)
{
    const auto rows = db.query(
        u"SELECT count(*) FROM download_detail WHERE module_date > '2030-01-01' OR module_date < '2010-01-01'"_s, {1});
    if (rows->getRowCount() > 0 && rows->getLongValueAt2(0, 0).value_or(0) > 0) {
        db.deleteDownloadDetails();
        db.deleteDownloads();
    }
}

// Older versions stored the repeat counts of every mode but these three under other meanings.
void dropOldRepeatCounts(MySysDataDbSQL &db)
{
    for (const QString &mode : MyLearnProperties::getLearnModeV()) {
        if (mode == u"LEARN"_s || mode == u"LEARNQUICK"_s || mode == u"LEARNCAR"_s)
            continue;
        for (const char16_t *suffix : {u"_REPEATENWORDCOUNT", u"_REPEATHUWORDCOUNT", u"_REPEATENEXAMPLECOUNT",
                                       u"_REPEATHUEXAMPLECOUNT"})
            db.deleteDbParameter(mode + QString::fromUtf16(suffix));
    }
}

void markTrueQuizFlags(MySysDataDbSQL &db)
{
    db.execSQL(u"UPDATE learncategory SET is_quiz='Y', mod_up_id = 0, mod_dev_id = 0 WHERE is_quiz = 'true'"_s);
}

const QString custom = u"CUSTOM"_s;

// The steps that count or move words need the module files registered.
void registerModules() { MyDbUtil::getInstance(); }

// The recalculating migrations run inside their own transaction, so the counters and the mark of
// the migration are committed together; a failing recalculation is reported and the migration
// goes on.
void recalculateEveryList(MySysDataDbSQL &)
{
    registerModules();
    guarded([] { MyLearnUtil::recalculateAllCategories(std::nullopt, false); });
}

void dropEmptyUnnamedOwnLists(MySysDataDbSQL &db)
{
    registerModules();
    const auto lists = db.getLearnCategories(custom, std::nullopt, 1);
    for (int64_t row = 0; row < lists->getRowCount(); ++row) {
        const auto code = lists->getStringValueAt(row, u"category_code"_s);
        if (lists->getStringValueAt(row, u"name"_s).value_or(QString()).isEmpty() && code && !code->isEmpty()
            && db.getLearnCategoryDetailCount(custom, code, std::nullopt) == 0)
            db.deleteLearnCategory(custom, code, true);
    }
    guarded([] { MyLearnUtil::recalculateAllCategories(custom, false); });
}

// Every start: own lists without a code cannot be reached or synchronised.
void cleanOwnLists(MySysDataDbSQL &db)
{
    registerModules();
    // Two index look-ups: with the two tests or-ed, every own list row would be read.
    db.execSQL(u"DELETE FROM learncategory WHERE rowid IN ("
               "SELECT rowid FROM learncategory WHERE module_code='CUSTOM' AND category_code IS NULL UNION ALL "
               "SELECT rowid FROM learncategory WHERE module_code='CUSTOM' AND category_code='')"_s);
    MyLearnUtil::recalculateAllCategories(custom, true);
}

// The reversible form of the password goes once its hash is stored.
void hashStoredPassword(MySysDataDbSQL &db)
{
    const QString stored = db.getProperty(u"USERPW"_s).value_or(QString());
    if (db.getProperty(u"USERPWBC"_s).value_or(QString()).isEmpty() && !stored.isEmpty())
        db.setDbParameter(u"USERPWBC"_s,
                          MyRegWeb::getBCryptHashedEmailPassword(MyRegWeb::getDecryptedEmailPassword(stored)));
    if (!db.getProperty(u"USERPWBC"_s).value_or(QString()).isEmpty())
        db.deleteDbParameter(u"USERPW"_s);
}

// The list that own words without a list go to: the one words are added to from the search, else
// the own list changed last.
std::optional<QString> entryTargetList(MySysDataDbSQL &db)
{
    const QString target = db.getProperty(u"LAST_SEARCH_CATEGORY_TO_ADD"_s).value_or(QString());
    if (!target.isEmpty())
        return target;
    const auto lists = db.getLearnCategories(custom, std::nullopt, 2);
    if (lists->getRowCount() == 0)
        return std::nullopt;
    return lists->getStringValueAt(lists->getRowCount() - 1, u"category_code"_s);
}

void moveEntriesWithoutList(MySysDataDbSQL &db)
{
    registerModules();
    const std::optional<QString> target = entryTargetList(db);
    if (!target || target->isEmpty())
        return;
    const QString pseudoList = MySysDataDbSQL::EMPTY_CATEGORY_CODE;
    const auto entries = db.getLearnCategoryDetails(custom, pseudoList, std::nullopt, false);
    for (int64_t row = 0; row < entries->getRowCount(); ++row) {
        const auto word = entries->getStringValueAt(row, u"word_code"_s);
        const int64_t orderNum = entries->getLongValueAt(row, u"order_num"_s).value_or(0);
        const auto subcategory = entries->getStringValueAt(row, u"subcategory_code"_s);
        db.deleteLearnCategoryDetail(custom, pseudoList, word, true);
        db.setLearnCategoryDetail(custom, target, word, orderNum, subcategory, 0, 0, true);
    }
}

struct Migration {
    const char16_t *gate; // null: every start, outside any transaction
    void (*run)(MySysDataDbSQL &);
};

// A migration runs when the last started version is at most its gate, and only once: its mark is
// stored in the same transaction as its changes, so gates above this program's own version do
// not run again at every start.
const Migration migrations[] = {
    {u"6.6.0", dropBadModuleDates},
    {u"7.5.0", dropOldRepeatCounts},
    {u"8.0.0", recalculateEveryList},
    {u"8.6.0", dropEmptyUnnamedOwnLists},
    {u"9.8.0", hashStoredPassword},
    {u"11.2.0", moveEntriesWithoutList},
    {u"11.9.0", markTrueQuizFlags},
    // After the move above: the clean-up drops entries whose list has no row, which would take
    // the words without a list before they could move.
    {nullptr, cleanOwnLists},
};

QString migrationMark(const QString &gate) { return u"MIGRATION_DONE_"_s + gate; }

void runMigrations(MySysDataDbSQL &db, const Date &now)
{
    const QString lastDateTime = db.getProperty(u"INSTALL_LAST_DATETIME"_s).value_or(QString());
    const QString lastVersion = db.getProperty(u"INSTALL_LAST_VERSION"_s).value_or(QString());
    const bool upgrading = MyRegUtil::isVersion(lastVersion);
    for (const Migration &migration : migrations) {
        if (!migration.gate) {
            migration.run(db);
            continue;
        }
        const QString gate = QString::fromUtf16(migration.gate);
        if (!upgrading || MyRegUtil::compareVersions(lastVersion, gate) > 0 || db.getProperty(migrationMark(gate)))
            continue;
        db.runInTransaction([&] {
            migration.run(db);
            db.setDbParameter(migrationMark(gate), u"Y"_s);
        });
    }
    const QString full = MyRegUtil::getProgramFullVersion();
    if (lastDateTime.isEmpty() || lastVersion != full) {
        db.setDbParameter(u"INSTALL_LAST_DATETIME"_s, MyUtilDate::getInstallDateTimeString(now));
        db.setDbParameter(u"INSTALL_LAST_VERSION"_s, full);
        db.updateEmptyDisplayedDateTime();
    }
}

} // namespace

void AppUtil::initSysProperties()
{
    createFolder(MyDbUtil::getConfigPath());
    createFolder(MyDbUtil::getImagePath());
    createFolder(MyDbUtil::getImagePathForSync(true));
    createFolder(MyDbUtil::getImageCachePath());
    MyUtil::getHostNameRandomID();
    MyLanguageUtil::getCurLanguageCode();
    MyLanguageUtil::initCurLocale();
    MySysDataDbSQL &db = getSysDataDb();
    MyLearnUtil::installNameLookups();
    const Date now = MyUtilDate::getTodayNow();
    guarded([&] { recordFirstInstall(db, now); });
    guarded([&] { runMigrations(db, now); });
    guarded(MyImageDownload::deleteUnnecessaryImageCache);
    FontProperty::clearProgramColors();
}

int64_t AppUtil::getDaysFromFirstInstall()
{
    try {
        const auto installed = MyUtilDate::getInstallDateTime(getSysDataDb().getProperty(u"INSTALL_DATETIME"_s));
        return installed ? MyUtilDate::getDateDiffInDay(installed, MyUtilDate::getTodayNow()) : 0;
    } catch (const MyFormatError &) {
        return 0;
    }
}

QString AppUtil::getProgramType() { return u"DIZE"_s; }
