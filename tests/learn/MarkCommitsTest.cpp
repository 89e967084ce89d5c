// A learner's mark on a screen is one step in the database: the word's level and the day's
// statistics are written in one commit, and a failure of the second write takes the first back.

#include "PlayScreenFixture.h"

#include "learn/MyKnownRules.h"
#include "support/AlertDriver.h"
#include "support/CommitCounter.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MarkCommits : public PlayScreenFixture {
protected:
    void SetUp() override
    {
        PlayScreenFixture::SetUp();
        addOwnList({u"cat=macska"_s, u"dog=kutya"_s});
        showWindow();
    }
    // Word 0 shown in the mode, the player resting in a long wait while its marks are offered.
    MyLearnPlaySubPanel &firstWordShown(const QString &mode)
    {
        auto session = quietSession(mode);
        MyLearnPlaySubPanel &play = openPlay(session);
        play.playMp3->operationV.removeAllElements();
        for (const char16_t *item : {u"WAIT:5000", u"STATUS:WORD", u"WAIT:3000"})
            play.playMp3->operationV.add(Value(QString::fromUtf16(item)));
        play.playMp3->startAndPlayNext();
        run(500);
        EXPECT_TRUE(play.curWordCode && !play.curWordCode->isEmpty()) << "a word is shown";
        return play;
    }
    void pressMenu(const QString &entry)
    {
        UserInput::tap(frameOf(MyAppMainPanel::otherMenu()));
        run(500);
        ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
        AlertDriver::press(AlertDriver::top(), entry);
        settle();
    }
    static int64_t box(const QString &code) { return MyKnownRules::getBoxNumber(code); }
    QString statEvents()
    {
        const auto rows = AppUtil::getSysDataDb().query(u"SELECT last_operation FROM learn_stat"_s, {3});
        QStringList events;
        for (int64_t row = 0; row < rows->getRowCount(); ++row)
            events << rows->getStringValueAt2(row, 0).value_or(QString());
        return events.join(u',');
    }
};

struct MarkCase {
    const char *name;
    const char16_t *mode;
    bool knownBefore;
    const char16_t *menuEntry;  // null: the Known disc
    int64_t boxAfter;
    const char16_t *event;
};

class PlayMarkCommits : public MarkCommits, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PlayMarkCommits, AMarkIsOneCommit)
{
    const MarkCase &c = GetParam();
    MyLearnPlaySubPanel &play = firstWordShown(QString::fromUtf16(c.mode));
    const QString word = *play.curWordCode;
    if (c.knownBefore)
        MyKnownRules::levelUpForce(word);
    const CommitCounter commits(AppUtil::getSysDataDb().handle());
    if (c.menuEntry)
        pressMenu(QString::fromUtf16(c.menuEntry));
    else
        UserInput::tap(frameOf(play.knownImageButton));
    settle();  // the script stays where it is: its next word would write more
    EXPECT_EQ(box(word), c.boxAfter);
    EXPECT_TRUE(statEvents().contains(QString::fromUtf16(c.event))) << statEvents().toStdString();
    EXPECT_EQ(commits.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayMarkCommits,
    ::testing::Values(MarkCase{"Play known disc", u"LEARN", false, nullptr, 2, u"LEARN_KNOWN"},
                      MarkCase{"Play menu known", u"LEARN", false, u"Known (Words)", 2, u"LEARN_KNOWN"},
                      MarkCase{"Play menu unknown", u"LEARN", true, u"Unknown (Words)", 1, u"LEARN_UNKNOWN"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(MarkCommits, AFailedStatisticsWriteTakesTheLevelBack)
{
    MyLearnPlaySubPanel &play = firstWordShown(u"LEARN"_s);
    const QString word = *play.curWordCode;
    const int64_t before = box(word);
    const QString eventsBefore = statEvents();
    // The day's statistics cannot be written: the write after the level fails.
    for (const char *when : {"INSERT", "UPDATE"})
        AppUtil::getSysDataDb().execSQL(u"CREATE TEMP TRIGGER no_stat_%1 BEFORE %1 ON learn_stat "
                                        u"BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s.arg(QLatin1String(when)));
    UserInput::tap(frameOf(play.knownImageButton));
    settle();
    EXPECT_EQ(box(word), before) << "the level went back with the failed statistics";
    EXPECT_EQ(statEvents(), eventsBefore);
}

} // namespace
