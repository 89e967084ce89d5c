// The frame of the exercise pages as Tell and the Recognizer show it: the end of the list
// stand-alone and embedded, the back key, the title, closing, the options menu, the settings page
// and the newest object of a class.

#include "StudyPageFixture.h"

#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "support/AlertDriver.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyHashMap.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <typename Page> struct Screen;
template <> struct Screen<MyLearnTellSubPanel> {
    static inline const QString mode = u"LEARNTELL"_s;
};
template <> struct Screen<MyLearnRecognizerSubPanel> {
    static inline const QString mode = u"LEARNRECOGNIZER_WORD"_s;
};

template <typename Page> class StudyFrame : public StudyPageFixture {
protected:
    void SetUp() override
    {
        StudyPageFixture::SetUp();
        putModule({{u"1"_s, u"red"_s, u"piros"_s, u"Red wine."_s, u"V\u00f6r\u00f6sbor."_s},
                   {u"2"_s, u"blue"_s, u"k\u00e9k"_s, u"Blue sky."_s, u"K\u00e9k \u00e9g."_s}});
        showWindow();
    }
    std::shared_ptr<Page> standalone() { return this->template openStandalone<Page>(session(Screen<Page>::mode)); }
    std::shared_ptr<Page> embedded()
    {
        return this->template openEmbedded<Page>(session(Screen<Page>::mode), {u"1"_s, u"2"_s});
    }
    // The options menu through the tool bar's menu button, as a person opens it.
    QDialog *openMenu()
    {
        auto *button = qobject_cast<QAbstractButton *>(MyAppMainPanel::otherMenu().focusNode->widget());
        EXPECT_TRUE(button && button->isVisible());
        if (!button)
            return nullptr;
        UserInput::tap(button);
        settle();
        return AlertDriver::top();
    }
    void menu(const QString &entry)
    {
        QDialog *alert = openMenu();
        ASSERT_TRUE(alert);
        AlertDriver::press(alert, entry);
        settle();
    }
};

using Screens = ::testing::Types<MyLearnTellSubPanel, MyLearnRecognizerSubPanel>;
TYPED_TEST_SUITE(StudyFrame, Screens);

TYPED_TEST(StudyFrame, NextPastTheLastWordRestartsAStandaloneRound)
{
    const auto page = this->standalone();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->curWordCode, u"1"_s);
    this->menu(u"Next"_s);
    EXPECT_EQ(page->curWordCode, u"2"_s);
    this->menu(u"Next"_s);
    this->advance(MyMessageBar::showDelayMs);
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_EQ(MyMessageBar::current()->text(), u"Restart ..."_s);
    EXPECT_EQ(page->curPlayItemIndex, 0) << "the same selection from its first word";
    EXPECT_EQ(page->curWordCode, u"1"_s);
    EXPECT_TRUE(this->main->isLastStackSubPanel(page.get()));
}

TYPED_TEST(StudyFrame, PreviousOnTheFirstWordEndsTheRoundLikeNext)
{
    const auto page = this->standalone();
    this->menu(u"Previous"_s);
    EXPECT_EQ(page->curPlayItemIndex, 0) << "restarted";
    EXPECT_TRUE(this->main->isLastStackSubPanel(page.get()));

    const auto inner = this->embedded();
    ASSERT_NE(inner, page);
    this->menu(u"Previous"_s);
    EXPECT_TRUE(this->main->isLastStackSubPanel(page.get())) << "embedded: back to the opener";
    EXPECT_EQ(this->main->getStackSubPanelIndex(inner.get()), -1);
}

TYPED_TEST(StudyFrame, AnEmbeddedRunGoesBackAfterItsLastWord)
{
    const int below = this->main->getStackSubPanelCount();
    const auto page = this->embedded();
    EXPECT_TRUE(page->playThenGoBack);
    this->menu(u"Next"_s);
    EXPECT_EQ(page->curWordCode, u"2"_s);
    this->menu(u"Next"_s);
    EXPECT_EQ(this->main->getStackSubPanelCount(), below);
    EXPECT_TRUE(page->isClosed());
    EXPECT_TRUE(page->playMp3->isStopped());
}

TYPED_TEST(StudyFrame, TheBackKeyClosesAtOnceAndTheTitleIsAGameTitle)
{
    const auto page = this->standalone();
    EXPECT_EQ(this->main->title, u"Game - T1 / Colours"_s);
    const int count = this->main->getStackSubPanelCount();
    UserInput::key(&this->main->window(), Qt::Key_Escape);
    this->advance(100);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "nothing asked";
    EXPECT_EQ(this->main->getStackSubPanelCount(), count - 1);
}

TYPED_TEST(StudyFrame, ClosingDeletesBothScreensFilesMarksPagesAndClosesTheDaysSessions)
{
    const auto page = this->standalone();
    const QString home = MyDbUtil::getUserHomePath() + u'/';
    for (const QString &name : {u".test61.mp3"_s, u".test62.mp3_7"_s, u".test61.mp3_8"_s}) {
        QFile file(home + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    this->db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"T1"_s, u"L1"_s, u"1"_s);
    const auto open = [this] {
        return this->scalar(u"SELECT count(*) FROM learn_stat WHERE last_operation<>'CLOSE' and last_operation<>''"_s);
    };
    ASSERT_GT(open(), 0);
    this->main->refreshAll = false;
    UserInput::key(&this->main->window(), Qt::Key_Escape);
    this->advance(100);
    EXPECT_TRUE(page->isClosed());
    for (const QString &name : {u".test61.mp3"_s, u".test62.mp3_7"_s, u".test61.mp3_8"_s})
        EXPECT_FALSE(QFile::exists(home + name)) << name.toStdString();
    EXPECT_TRUE(this->main->refreshAll);
    EXPECT_TRUE(page->mustRefresh) << "the closed page was still the newest of its class";
    EXPECT_EQ(open(), 0);
}

TYPED_TEST(StudyFrame, TheMenuPausesAndItsCancelLeavesTheScriptPaused)
{
    auto s = StudyPageFixture::session(Screen<TypeParam>::mode, 1);
    const auto page = this->template openStandalone<TypeParam>(s);
    ASSERT_TRUE(page->playMp3->isPlaying()) << "the first voice plays";
    QDialog *alert = this->openMenu();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(page->playMp3->isPlaying());
    EXPECT_TRUE(page->playMp3->isStopped());
    QStringList expected{u"Search_in_dictionaries"_s, u"Add_to_your_own_word_list"_s, u"Previous"_s, u"Next"_s,
                         u"Known"_s, u"Other_settings___"_s};
    if (std::is_same_v<TypeParam, MyLearnRecognizerSubPanel>)
        expected << u"Android_Speech_Recognition_settings"_s;
    expected << u"Cancel"_s;
    EXPECT_EQ(AlertDriver::buttons(alert), expected);
    const QStringList before = StudyPageFixture::queue(*page);
    AlertDriver::press(alert, u"Cancel"_s);
    this->advance(5000);
    EXPECT_TRUE(page->playMp3->isStopped());
    EXPECT_EQ(StudyPageFixture::queue(*page), before) << "nothing played on";
}

TYPED_TEST(StudyFrame, AfterTheSettingsPageSavesTheWordReplaysWithTheNewSettings)
{
    auto s = StudyPageFixture::session(Screen<TypeParam>::mode, 1);
    const auto page = this->template openStandalone<TypeParam>(s);
    this->menu(u"Other_settings___"_s);
    this->advance(250);
    const auto settingsPage = this->main->getLastStackSubPanel();
    ASSERT_NE(settingsPage.get(), page.get());
    const MyRouteArguments arguments = settingsPage->state().arguments();
    ASSERT_TRUE(arguments && arguments->containsKey(u"goToParametersPanelSaveRunnable"_s));
    // The settings page edits the session itself, closes, then runs the step it was given.
    s->repeatEnWordCount = s->repeatHuWordCount = s->repeatEnExampleCount = s->repeatHuExampleCount = 0;
    this->main->goBack(false);
    this->advance(100);
    ASSERT_TRUE(this->main->isLastStackSubPanel(page.get()));
    const int shownBefore = this->cell(this->wordRow(u"1"_s), "displayed").toInt();
    MyRunnable::from(arguments->get(u"goToParametersPanelSaveRunnable"_s))();
    this->settle();
    EXPECT_EQ(page->curWordCode, u"1"_s) << "the same word";
    EXPECT_FALSE(page->playMp3->isStopped());
    // All voices off: the script went through to its closing token at once.
    EXPECT_TRUE(StudyPageFixture::queue(*page).isEmpty());
    EXPECT_EQ(this->cell(this->wordRow(u"1"_s), "displayed").toInt(), shownBefore + 1) << "from its first item on";
}

TYPED_TEST(StudyFrame, TheMenuMarksANeverCheckedWordKnownAndUnknownAgain)
{
    const auto page = this->standalone();
    const auto events = [this] {
        return this->texts(u"SELECT last_operation FROM learn_stat WHERE module_code='T1'"_s);
    };
    this->menu(u"Known"_s);
    EXPECT_TRUE(this->db->isLearnWordKnown(u"1"_s));
    EXPECT_EQ(page->enWordKnownImageView.visibility, View::VISIBLE);
    EXPECT_EQ(events(), QStringList{u"LEARN_KNOWN"_s});
    this->menu(u"Unknown"_s);
    EXPECT_FALSE(this->db->isLearnWordKnown(u"1"_s));
    EXPECT_EQ(page->huWordKnownImageView.visibility, View::GONE);
    EXPECT_EQ(events(), QStringList{u"LEARN_UNKNOWN"_s});

    // A word that was ever checked has no mark entry.
    this->db->execSQL(u"UPDATE learnword SET checked_count=1 WHERE word_code='1'"_s, {});
    QDialog *alert = this->openMenu();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(AlertDriver::buttons(alert).contains(u"Known"_s));
    AlertDriver::press(alert, u"Cancel"_s);
}

TYPED_TEST(StudyFrame, AnOlderObjectStillStackedIsNotReachedByTheLoadOrTheMenu)
{
    const auto first = this->standalone();
    const auto second = this->embedded();
    ASSERT_NE(first, second);
    EXPECT_EQ(TypeParam::instance(), second);
    EXPECT_EQ(second->curWordCode, u"1"_s) << "the load function reached the new object";
    EXPECT_TRUE(second->playThenGoBack);
    EXPECT_FALSE(first->playThenGoBack);
    this->menu(u"Next"_s);
    EXPECT_EQ(second->curWordCode, u"2"_s);
    EXPECT_EQ(first->curWordCode, u"1"_s);
}

} // namespace
