#include "db/LearnerDbFixture.h"
#include "db/MyWordData.h"
#include "learn/MyLearnPlayScript.h"
#include "learn/MyLearnProperties.h"
#include "mp3/MyPlayMp3.h"

#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "PlayQueueText.h"
#include "support/QtPrinters.h"
#include "support/VirtualScheduler.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {


class WordScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        installFakeAudio(scheduler);
        installFakeSpeech(scheduler);
        player = std::make_shared<MyPlayMp3>(nullptr, u".t1"_s, u".t2"_s);
        session.langEn = u"en"_s;
        session.langHu = u"hu"_s;
        for (int64_t *wait : {&session.waitBeforeWordRepeats, &session.firstWaitBetweenDiZeWords,
                              &session.waitBetweenDiZeWords, &session.waitBeforeExampleRepeats,
                              &session.firstWaitBetweenDiZeExamples, &session.waitBetweenDiZeExamples})
            *wait = 0;
        word.enWord = u"go"_s;
        word.huWord = u"megy"_s;
        word.huWordV = MyVector<QString>{u"megy"_s};
        word.enExample = u"Go home."_s;
        word.huExample = u"Menj haza."_s;
        word.enExampleV = MyVector<QString>{u"Go home."_s};
        word.huExampleV = MyVector<QString>{u"Menj haza."_s};
        word.enWordMp3 = QByteArray("US");
        word.brWordMp3 = QByteArray("BR");
        word.huWordMp3V = MyVector<Value>{Value(QByteArray("HU"))};
        word.enExampleMp3V = MyVector<Value>{Value(QByteArray("USX"))};
        word.huExampleMp3V = MyVector<Value>{Value(QByteArray("HUX"))};
    }
    void setCounts(int64_t en, int64_t hu, int64_t enEx, int64_t huEx)
    {
        session.repeatEnWordCount = en;
        session.repeatHuWordCount = hu;
        session.repeatEnExampleCount = enEx;
        session.repeatHuExampleCount = huEx;
    }
    QString learnScript(bool replay = false)
    {
        player->operationV.removeAllElements();
        MyLearnPlayScript(session, word).appendLearnScript(*player, replay);
        return playQueueText(player->operationV);
    }

    MyLearnProperties session;
    MyWordData word{u"W==go==megy"_s};
    VirtualScheduler &scheduler = installVirtualScheduler();
    std::shared_ptr<MyPlayMp3> player;
};

TEST_F(WordScript, TwoPassesWithTheBritishVoiceOnTheFirst)
{
    setCounts(2, 2, 2, 2);
    EXPECT_EQ(learnScript(),
              u"CLEAR / STATUS:WORD / EN_DISPLAY:go / {US} / WAIT:500 / {BR} / DISPLAYED / BEGIN_LAYOUT_ANIMATIONS / "
              "HU_DISPLAY:megy / {HU} / BEGIN_LAYOUT_ANIMATIONS / EN_EXAMPLE_DISPLAY:Go home. / "
              "HU_EXAMPLE_DISPLAY:Menj haza. / {US} / {HU} / STATUS:EXAMPLE:0 / EXAMPLE_IMAGE_STATUS / "
              "EN_EXAMPLE_SCROLL / {USX} / {HUX} / {USX} / {HUX} / WAIT:1500 / STOP_LAYOUT_ANIMATIONS"_s);
}

TEST_F(WordScript, MeaningFirstSwapsTheSidesAndTheExampleVoices)
{
    setCounts(1, 1, 1, 1);
    session.dizeWordMode = false;
    word.brWordMp3.reset();
    EXPECT_EQ(learnScript(),
              u"CLEAR / STATUS:WORD / HU_DISPLAY:megy / {HU} / DISPLAYED / BEGIN_LAYOUT_ANIMATIONS / EN_DISPLAY:go / "
              "{US} / BEGIN_LAYOUT_ANIMATIONS / EN_EXAMPLE_DISPLAY:Go home. / HU_EXAMPLE_DISPLAY:Menj haza. / "
              "STATUS:EXAMPLE:0 / EXAMPLE_IMAGE_STATUS / EN_EXAMPLE_SCROLL / {HUX} / {USX} / WAIT:1500 / "
              "STOP_LAYOUT_ANIMATIONS"_s);
}

TEST_F(WordScript, TheHintShowsOnlyWhenTheFirstWaitIsOverASecondLonger)
{
    setCounts(1, 1, 0, 0);
    session.waitBeforeWordRepeats = 1000;
    session.firstWaitBetweenDiZeWords = 3000;
    EXPECT_TRUE(learnScript().contains(u"DISPLAYED / BEGIN_LAYOUT_ANIMATIONS / HU_DISPLAY:?  m___ / WAIT:2000"_s));
    session.firstWaitBetweenDiZeWords = 2000;
    EXPECT_FALSE(learnScript().contains(u"?  "_s));
}

TEST_F(WordScript, AllCountsZeroShowTheTextsAndStop)
{
    setCounts(0, 0, 0, 0);
    EXPECT_EQ(learnScript(),
              u"CLEAR / STATUS:WORD / EN_DISPLAY:go / DISPLAYED / BEGIN_LAYOUT_ANIMATIONS / HU_DISPLAY:megy / "
              "BEGIN_LAYOUT_ANIMATIONS / EN_EXAMPLE_DISPLAY:Go home. / HU_EXAMPLE_DISPLAY:Menj haza. / "
              "STATUS:EXAMPLE:0 / EXAMPLE_IMAGE_STATUS / WAIT:1500 / STOP_LAYOUT_ANIMATIONS / STOP"_s);
}

TEST_F(WordScript, TheHungarianExampleCountAloneVoicesThatExampleAndPlaysOn)
{
    setCounts(0, 0, 0, 1);
    EXPECT_EQ(learnScript(),
              u"CLEAR / STATUS:WORD / EN_DISPLAY:go / DISPLAYED / BEGIN_LAYOUT_ANIMATIONS / HU_DISPLAY:megy / "
              "BEGIN_LAYOUT_ANIMATIONS / EN_EXAMPLE_DISPLAY:Go home. / HU_EXAMPLE_DISPLAY:Menj haza. / "
              "STATUS:EXAMPLE:0 / EXAMPLE_IMAGE_STATUS / EN_EXAMPLE_SCROLL / {HUX} / WAIT:1500 / "
              "STOP_LAYOUT_ANIMATIONS"_s);
}

TEST_F(WordScript, AReplayHalvesThePasses)
{
    const auto voices = [](const QString &script) { return script.count(u"{US}"_s); };
    setCounts(3, 3, 0, 0);
    EXPECT_EQ(voices(learnScript(true)), 1);
    setCounts(4, 4, 0, 0);
    EXPECT_EQ(voices(learnScript(true)), 2);
    // Each example still gets its one silent pass.
    EXPECT_TRUE(learnScript(true).contains(u"EXAMPLE_IMAGE_STATUS / EN_EXAMPLE_SCROLL / WAIT:1500"_s));
}

TEST_F(WordScript, TheCheckVoicesEachSideOnce)
{
    setCounts(5, 5, 0, 0);
    MyLearnPlayScript(session, word).appendCheckScript(*player);
    EXPECT_EQ(playQueueText(player->operationV),
              u"CLEAR / STATUS:WORD / knownImageButton:CHECKED_WORD / nextImageButton:UNCHECKED_WORD_ONLY_REPEAT / "
              "BEGIN_LAYOUT_ANIMATIONS / EN_DISPLAY:go / {US} / WAIT:500 / {BR} / HU_DISPLAY:? / WAIT:500 / "
              "CHECK_WAIT_THINKING / BEGIN_LAYOUT_ANIMATIONS / HU_DISPLAY:?  m___ / WAIT:500 / CHECK_WAIT_THINKING / "
              "BEGIN_LAYOUT_ANIMATIONS / HU_DISPLAY:megy / DISPLAYED / {HU} / ADD_OPERATION_EN_HU_EXAMPLE_DISPLAY / "
              "CHECK_WAIT_CHOOSE / WAIT:2500 / STOP_LAYOUT_ANIMATIONS"_s);
}

TEST_F(WordScript, TheExampleCheckAsksAndRevealsEachExample)
{
    setCounts(1, 1, 1, 0);
    EXPECT_EQ(playQueueText(MyLearnPlayScript(session, word).exampleCheckItems(true)),
              u"DISPLAYED / CLEAR / knownImageButton:CHECKED_EXAMPLE / nextImageButton:UNCHECKED_EXAMPLE / "
              "STATUS:EXAMPLE:0 / EXAMPLE_IMAGE_STATUS / BEGIN_LAYOUT_ANIMATIONS / EN_EXAMPLE_DISPLAY:Go home. / "
              "{USX} / HU_EXAMPLE_DISPLAY:? / WAIT:500 / CHECK_WAIT_THINKING / BEGIN_LAYOUT_ANIMATIONS / "
              "HU_EXAMPLE_DISPLAY:?  M___ \u00A0h___. / WAIT:500 / CHECK_WAIT_THINKING / BEGIN_LAYOUT_ANIMATIONS / "
              "HU_EXAMPLE_DISPLAY:Menj haza. / CHECK_WAIT_CHOOSE / WAIT:1500 / STOP_LAYOUT_ANIMATIONS"_s);
    EXPECT_TRUE(MyLearnPlayScript(session, word).exampleCheckItems(false).empty());
    word.enExampleV = MyVector<QString>();
    EXPECT_TRUE(MyLearnPlayScript(session, word).exampleCheckItems(true).empty());
}

struct ProgressCase {
    const char *name;
    bool replay;
    qsizetype batchLeft, index, count;
    int64_t cut;
    const char16_t *expected;
};

class ProgressText : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressText, ReadsAsShown)
{
    const ProgressCase &c = GetParam();
    EXPECT_EQ(MyLearnPlayScript::progressText(c.replay, c.batchLeft, c.index, c.count, c.cut),
              QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressText,
                         ::testing::Values(ProgressCase{"cut list", false, 0, 2, 30, 30, u"3/30+"},
                                           ProgressCase{"whole list", false, 0, 2, 29, 30, u"3/29"},
                                           ProgressCase{"no cut", false, 0, 0, 7, 0, u"1/7"},
                                           ProgressCase{"replay first", true, 5, 0, 7, 0, u" (Repeat: 1/5)"},
                                           ProgressCase{"replay last", true, 1, 0, 7, 0, u" (Repeat: 5/5)"}),
                         [](const auto &info) { return testName(info.param.name); });

class ExamplesDue : public LearnerDbFixture {};

TEST_F(ExamplesDue, WhileTheBestExampleCountIsBelowHalfTheChecks)
{
    const QString code = u"W==go==megy"_s;
    addWord(code, {u"CUSTOM/L1"_s});
    const auto setCountsTo = [&](int64_t checked, int64_t examples) {
        MySysDataDbSQL::LearnWordValues values;
        values.checkedCount = checked;
        values.exampleCount = examples;
        db->setLearnWord2(u"CUSTOM"_s, code, values, Date(), 0, 0);
    };
    MyLearnProperties session;
    setCountsTo(5, 1);
    EXPECT_TRUE(MyLearnPlayScript::needCheckExamples(session, code, 2));
    setCountsTo(1, 0);
    EXPECT_FALSE(MyLearnPlayScript::needCheckExamples(session, code, 2));
    session.isExampleCheck = true;
    EXPECT_TRUE(MyLearnPlayScript::needCheckExamples(session, code, 2));
    setCountsTo(4, 2);
    EXPECT_FALSE(MyLearnPlayScript::needCheckExamples(session, code, 2));
}

} // namespace
