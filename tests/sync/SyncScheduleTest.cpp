// When closing a page leads to a synchronisation: the due test on a settable clock. A start is
// seen as the box and the login page of an account without e-mail, an offer as the start page.

#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "sync/MySyncDisplayThread.h"
#include "util/Date.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/SettableClock.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// 2024-05-01 10:00:00 UTC, a whole minute.
constexpr int64_t startMs = 1'714'557'600'000;

class SyncSchedule : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        clock = &installSettableClock(startMs * 1000);
        time = &installVirtualScheduler();
        db = &AppUtil::getSysDataDb();
        MySyncDisplayThread::askDeclined = false;  // the test programs start with the offer declined
        MySyncDisplayThread::startDialogOpener = [this] { ++prompts; };
        MySyncDisplayThread::loginPageOpener = [this](const auto &) { ++starts; };
    }
    void TearDown() override
    {
        closeBoxes();
        SysDataDbFixture::TearDown();
    }
    void closeBoxes()
    {
        time->advance(1000);
        for (QDialog *alert : AlertDriver::openAlerts())
            alert->reject();
    }
    // Words (and one own list) changed since the last upload at number 10.
    void changedWords(int count, bool known, const QString &prefix)
    {
        for (int i = 0; i < count; ++i)
            db->execSQL(u"INSERT INTO learnword (word_code, module_code, mod_up_id, known_datetime) VALUES (?, 'A1', 0, ?)"_s,
                        {Value(prefix + QString::number(i)), known ? Value(u"2024-05-01 09:00:00"_s) : Value()});
    }
    void lastSyncMinutesAgo(int minutes)
    {
        db->setDbParameter(u"LAST_SYNC_DATETIME"_s,
                           MyUtil::getInstallDateTimeString(Date(startMs - int64_t(minutes) * 60'000)));
    }

    SettableClock *clock = nullptr;
    VirtualScheduler *time = nullptr;
    MySysDataDbSQL *db = nullptr;
    int prompts = 0;
    int starts = 0;
};

struct DueCase {
    const char *name;
    std::optional<int> lastSyncMinutesAgo;
    int changedWords = 0;
    int knownWords = 0;
    int changedOwnLists = 0;
    QString syncAuto = u"OFF"_s;
    QString ask = u"YES"_s;
    bool declined = false;
    // Page closes, in milliseconds after the first; a known word may change after the first.
    std::vector<int64_t> closesAtMs = {0};
    int knownWordsAfterFirstClose = 0;
    int prompts = 0;
    int starts = 0;
};

void PrintTo(const DueCase &c, std::ostream *os) { *os << c.name; }

class DueTest : public SyncSchedule, public ::testing::WithParamInterface<DueCase> {};

TEST_P(DueTest, StartsOffersOrLeavesItAsTheRowsTheClockAndTheSettingsSay)
{
    const DueCase &c = GetParam();
    if (c.lastSyncMinutesAgo) {
        db->setDbParameter(u"DEV_UP_ID"_s, u"10"_s);
        lastSyncMinutesAgo(*c.lastSyncMinutesAgo);
    }
    changedWords(c.changedWords, false, u"changed"_s);
    changedWords(c.knownWords, true, u"known"_s);
    for (int i = 0; i < c.changedOwnLists; ++i)
        db->execSQL(u"INSERT INTO learncategory (module_code, category_code, mod_up_id) VALUES ('CUSTOM', ?, 0)"_s,
                    {Value(u"CODE0_"_s + QString::number(i + 1))});
    db->setDbParameter(u"SYNC_AUTO"_s, c.syncAuto);
    db->setDbParameter(u"SYNC_AUTO_ASK"_s, c.ask);
    MySyncDisplayThread::askDeclined = c.declined;
    for (size_t i = 0; i < c.closesAtMs.size(); ++i) {
        clock->setMilliseconds(startMs + c.closesAtMs[i]);
        MySyncDisplayThread::checkSync();
        closeBoxes();
        if (i == 0)
            changedWords(c.knownWordsAfterFirstClose, true, u"later"_s);
    }
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_EQ(starts, c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeList, DueTest,
    ::testing::Values(
        DueCase{.name = "after a first run four changed words are not due", .lastSyncMinutesAgo = 10, .changedWords = 4},
        DueCase{.name = "after a first run five changed words are due", .lastSyncMinutesAgo = 10, .changedWords = 5,
                .prompts = 1},
        DueCase{.name = "after a first run one known word is due", .lastSyncMinutesAgo = 10, .knownWords = 1,
                .prompts = 1},
        DueCase{.name = "before any run one changed own list is due", .changedOwnLists = 1, .prompts = 1},
        DueCase{.name = "before any run a changed word counts only when known", .changedWords = 4},
        DueCase{.name = "before any run one known word is due", .knownWords = 1, .prompts = 1},
        DueCase{.name = "179 minutes after the last run with nothing waiting is not due", .lastSyncMinutesAgo = 179},
        DueCase{.name = "180 minutes after the last run is due", .lastSyncMinutesAgo = 180, .prompts = 1},
        DueCase{.name = "automatic mode starts the run", .knownWords = 1, .syncAuto = u"ON"_s, .starts = 1},
        DueCase{.name = "neither automatic nor asking does nothing", .knownWords = 1, .ask = u"NO"_s},
        DueCase{.name = "a second close within five minutes of an offer does nothing", .knownWords = 1,
                .closesAtMs = {0, 299'999}, .prompts = 1},
        DueCase{.name = "five minutes after an offer the next close offers again", .knownWords = 1,
                .closesAtMs = {0, 300'000}, .prompts = 2},
        DueCase{.name = "a second close within five minutes of an automatic start does nothing", .knownWords = 1,
                .syncAuto = u"ON"_s, .closesAtMs = {0, 60'000}, .starts = 1},
        DueCase{.name = "a close with nothing due does not hold back the next", .closesAtMs = {0, 1000},
                .knownWordsAfterFirstClose = 1, .prompts = 1},
        DueCase{.name = "a declined offer is not made again", .knownWords = 1, .declined = true},
        DueCase{.name = "after a declined offer automatic runs still start", .knownWords = 1, .syncAuto = u"ON"_s,
                .declined = true, .starts = 1}),
    [](const auto &info) { return testName(info.param.name); });

// The start-up entry recalculates the lists an interrupted run left before its due test.
TEST_F(SyncSchedule, TheStartUpCheckRecalculatesWhatAnInterruptedRunLeftThenOffers)
{
    const QString list = MyLearnUtil::getNewCategoryCode();
    db->updateLearnCategoryName(u"CUSTOM"_s, list, u"Birds"_s, QString());
    for (const QString &word : {u"owl"_s, u"lark"_s})
        MyLearnUtil::saveCustomCategoryItem(list, 1, std::nullopt, *MyLearnUtil::generateWordCode(word, word),
                                            word, word, QString(), QString(), std::nullopt);
    db->execSQL(u"UPDATE learncategory SET word_count=99 WHERE category_code=?"_s, {Value(list)});
    db->setDbParameter(u"NEED_RECALCULATE_LEARNCATEGORY"_s, u"Y"_s);

    AppUIUtil::startChecks().syncCheck();
    EXPECT_EQ(db->queryRows(u"SELECT word_count FROM learncategory WHERE category_code=?"_s, {Value(list)})
                  .value(0)
                  .value(0)
                  .toInt(),
              2);
    EXPECT_EQ(storedProperty(u"NEED_RECALCULATE_LEARNCATEGORY"_s), u"N"_s);
    EXPECT_EQ(prompts, 1) << "the new own list waits for its first run";
}

} // namespace
