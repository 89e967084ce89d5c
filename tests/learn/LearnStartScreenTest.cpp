// The learning start screen in the main window: its main, choose and game pages, the mode choice
// with its word count, Start and its hand-overs, car mode, the games and the menu, pressed with
// real mouse events.

#include "LearnStartFixture.h"

#include "edit/MyCategoryEditSubPanel.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "util/MyObjectBox.h"
#include "util/MyUtil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LearnStartScreen : public LearnStartFixture {
protected:
    void SetUp() override
    {
        LearnStartFixture::SetUp();
        showWindow();
    }
    void makeList(const QString &list, const QString &isQuiz = u"N"_s)
    {
        MySysDataDbSQL::LearnCategoryValues values;
        values.name = u"Colours"_s;
        values.isQuiz = isQuiz;
        const QStringList parts = list.split(u'/');
        db->setLearnCategory2(parts[0], parts[1], values);
    }
    void markKnown(const QString &wordCode, bool checked = false)
    {
        db->execSQL(u"UPDATE learnword SET known_datetime='2024-04-01 10:00:00' WHERE word_code=?"_s, {wordCode});
        if (checked)
            db->execSQL(u"UPDATE learnword SET checked_datetime='2024-04-02 10:00:00', checked_count=1 "
                        u"WHERE word_code=?"_s,
                        {wordCode});
    }
    QStringList shownButtons(MyLearnStartSubPanel &page)
    {
        QStringList ids;
        for (Button *button : {&page.selectEditButton, &page.selectLearnCheckButton, &page.selectLearnCarButton,
                               &page.selectGameComputerButton, &page.selectGameGroupButton, &page.selectLearnButton,
                               &page.selectCheckButton, &page.learnQuickButton, &page.learnButton,
                               &page.learnExampleButton, &page.learnWriteButton, &page.learnChooseButton,
                               &page.learnPairButton, &page.learnTellButton, &page.learnRecognizerWordButton,
                               &page.learnRecognizerExampleButton, &page.checkWordButton, &page.checkWriteButton,
                               &page.checkExampleButton})
            if (frameOf(*button))
                ids += button->id;
        return ids;
    }
};

struct MainPageCase {
    const char *name;
    QList<std::tuple<QString, QString, QString>> lists;  // module, list, sub-category
    QString isQuiz;
    QString buttons;
};

class LearnStartMainPage : public LearnStartScreen, public ::testing::WithParamInterface<MainPageCase> {};

TEST_P(LearnStartMainPage, ShowsTheButtonsOfTheSelection)
{
    const MainPageCase &c = GetParam();
    const auto &[module, category, sub] = c.lists.front();
    makeList(module + u'/' + category, c.isQuiz);
    auto selection = list(module, category, u"Colours"_s, sub.isEmpty() ? std::nullopt : std::optional<QString>(sub));
    for (qsizetype i = 1; i < c.lists.size(); ++i)
        selection.add(std::get<0>(c.lists[i]), std::get<1>(c.lists[i]), u"Animals"_s, std::nullopt);
    MyLearnStartSubPanel *page = openStart(selection);
    ASSERT_TRUE(page);
    EXPECT_EQ(shownButtons(*page).join(u' '), c.buttons);
    EXPECT_EQ(page->categoryItemTitleTextView.text.value_or(QString()), selection.getTitle());
    EXPECT_EQ(main->title, u"Word_learning_startup_screen"_s);
}

const QString allButOwn = u"selectLearnCheckButton selectLearnCarButton selectGameComputerButton selectGameGroupButton "
                          u"selectLearnButton selectCheckButton"_s;

INSTANTIATE_TEST_SUITE_P(
    Selections, LearnStartMainPage,
    ::testing::Values(
        MainPageCase{"module list", {{u"A1"_s, u"K1"_s, {}}}, u"N"_s, allButOwn},
        MainPageCase{"whole own list", {{u"CUSTOM"_s, u"L1"_s, {}}}, u"N"_s, u"selectEditButton "_s + allButOwn},
        MainPageCase{"own list with a sub-category", {{u"CUSTOM"_s, u"L1"_s, u"2"_s}}, u"N"_s, allButOwn},
        MainPageCase{"two own lists", {{u"CUSTOM"_s, u"L1"_s, {}}, {u"CUSTOM"_s, u"L2"_s, {}}}, u"N"_s, allButOwn},
        MainPageCase{"own quiz", {{u"CUSTOM"_s, u"Q1"_s, {}}}, u"Y"_s,
                     u"selectEditButton selectGameComputerButton selectGameGroupButton"_s},
        MainPageCase{"quiz of two lists", {{u"CUSTOM"_s, u"Q1"_s, {}}, {u"CUSTOM"_s, u"L2"_s, {}}}, u"Y"_s,
                     u"selectGameComputerButton selectGameGroupButton"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(LearnStartScreen, TheChoosePagesListTheirModesAndNeverTheSpeechTests)
{
    MyLearnStartSubPanel *page = openStart(list(u"A1"_s, u"K1"_s));
    tap(page->selectLearnButton);
    EXPECT_EQ(shownButtons(*page).join(u' '), u"learnQuickButton learnButton learnExampleButton learnWriteButton "
                                              u"learnChooseButton learnPairButton learnTellButton"_s);
    EXPECT_EQ(main->title, u"Learn"_s);
    EXPECT_EQ(main->actionBarColor, MyColor::MyOrange3);

    page = openStart(list(u"A1"_s, u"K1"_s));
    tap(page->selectCheckButton);
    EXPECT_EQ(shownButtons(*page).join(u' '), u"checkWordButton checkWriteButton checkExampleButton"_s);
    EXPECT_EQ(main->title, u"Check"_s);
}

TEST_F(LearnStartScreen, AModeWithWordsToShowOpensItsParameters)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"L1"_s));
    tap(page->selectLearnButton);
    tap(page->learnButton);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(page->panelType, MyLearnStartSubPanel::SUBPANEL_PARAMETERS);
    EXPECT_EQ(page->selectedLearnMode, u"LEARN"_s);
    EXPECT_EQ(main->title, u"Learn: Colours"_s);
}

TEST_F(LearnStartScreen, TheWordCountCoversEveryListOfTheSelection)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    addWord(u"W==2"_s, {u"CUSTOM/L2"_s});
    markKnown(u"W==1"_s);
    auto selection = list(u"CUSTOM"_s, u"L1"_s);
    MyLearnStartSubPanel *page = openStart(selection);
    tap(page->selectLearnButton);
    tap(page->learnButton);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1) << "the first list alone has no unknown word";
    AlertDriver::press(AlertDriver::top(), u"No"_s);
    settle();

    selection.add(u"CUSTOM"_s, u"L2"_s, u"Animals"_s, std::nullopt);
    page = openStart(selection);
    tap(page->selectLearnButton);
    tap(page->learnButton);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "the second list's unknown word counts";
    EXPECT_EQ(page->panelType, MyLearnStartSubPanel::SUBPANEL_PARAMETERS);
}

TEST_F(LearnStartScreen, ACheckWithoutWordsToCheckAsksWhichMessageFits)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"L1"_s));
    tap(page->selectCheckButton);
    tap(page->checkWordButton);
    QDialog *question = AlertDriver::top();
    EXPECT_EQ(AlertDriver::message(question),
              u"There_is_no_learned_word_in_this_word_list_yet_that_can_be_checked___First_you_should_mark_some_words_as_learned_in_one_of_the_learning_modes__Are_you_sure_you_want_to_continue_"_s);
    AlertDriver::press(question, u"No"_s);
    settle();
    EXPECT_EQ(page->panelType, MyLearnStartSubPanel::SUBPANEL_CHOOSE) << "No keeps the choose page";

    markKnown(u"W==1"_s, true);
    tap(page->checkWordButton);
    question = AlertDriver::top();
    EXPECT_EQ(AlertDriver::message(question),
              u"There_is_no_more_learned_word_in_this_word_list_that_can_be_checked___In__Other_settings__you_can_select_displaying_checked_words__Are_you_sure_you_want_to_continue_"_s)
        << "known but all checked, and checked words not shown";
    AlertDriver::press(question, u"Yes"_s);
    settle();
    EXPECT_EQ(page->panelType, MyLearnStartSubPanel::SUBPANEL_PARAMETERS);
    EXPECT_EQ(page->selectedLearnMode, u"CHECK"_s);
}

// Chooses a learn mode through the pages and presses Start.
class LearnStartStart : public LearnStartScreen {
protected:
    void startMode(Button MyLearnStartSubPanel::*modeButton, bool learn)
    {
        addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
        markKnown(u"W==1"_s);
        MyLearnStartSubPanel *page = chooseMode(modeButton, learn);
        session = page->learnProperties;
        tap(page->parameters.startPlayButton);
        open();
    }
    std::shared_ptr<MyLearnProperties> session;
};

TEST_F(LearnStartStart, WritingOpensTheWriteScreenWithTheSessionsOwnWordOrder)
{
    db->setDbParameter(u"LEARNWRITE_ENHUMODE"_s, u"NO"_s);
    const auto write = record(u"/learn_write"_s);
    startMode(&MyLearnStartSubPanel::learnWriteButton, true);
    EXPECT_EQ(topRoute(), u"/learn_write"_s);
    EXPECT_FALSE(startScreenOnTop());
    ASSERT_EQ(write->starts.size(), 1u);
    EXPECT_EQ(write->starts[0].session, session);
    EXPECT_TRUE(write->starts[0].session->dizeWordMode) << "study language first for this session";
    EXPECT_EQ(write->starts[0].selection->getTitle(), u"Colours"_s);
    EXPECT_EQ(storedProperty(u"LEARNWRITE_ENHUMODE"_s), u"NO"_s) << "the stored setting stays";

    startMode(&MyLearnStartSubPanel::checkWriteButton, false);
    ASSERT_EQ(write->starts.size(), 2u);
    EXPECT_FALSE(write->starts[1].session->dizeWordMode);
}

TEST_F(LearnStartStart, LearningOpensPlayAfterClosingTodaysStatisticsSessions)
{
    db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"1"_s);
    const auto play = record(u"/play"_s);
    startMode(&MyLearnStartSubPanel::learnButton, true);
    EXPECT_EQ(topRoute(), u"/play"_s);
    ASSERT_EQ(play->starts.size(), 1u);
    EXPECT_EQ(play->starts[0].session->learnMode, u"LEARN"_s);
    EXPECT_FALSE(play->starts[0].guidedMode);
    EXPECT_FALSE(play->starts[0].carMode);
    EXPECT_EQ(texts(u"SELECT last_operation FROM learn_stat WHERE category_code='L1'"_s), QStringList{u"CLOSE"_s});
}

TEST_F(LearnStartScreen, AnExerciseScreensFunctionRunsInsteadOfAnExercise)
{
    db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"CUSTOM"_s, u"L1"_s, u"1"_s);
    const auto play = record(u"/play"_s);
    auto session = std::make_shared<MyLearnProperties>();
    session->fillParametersFromSavedParameters(u"LEARNQUICK"_s);
    int ran = 0;
    const int pagesBefore = main->getStackSubPanelCount();
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"L1"_s), session, [&ran] { ++ran; });
    EXPECT_EQ(page->panelType, MyLearnStartSubPanel::SUBPANEL_PARAMETERS) << "no main page";
    EXPECT_EQ(page->selectedLearnMode, u"LEARNQUICK"_s);
    EXPECT_TRUE(shown(page->parameters.myCollapseLinearLayout)) << "other settings open";
    EXPECT_EQ(page->parameters.startPlayButton.text, u"Save"_s);

    tap(page->parameters.startPlayButton);
    open();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(main->getStackSubPanelCount(), pagesBefore) << "the start screen closed, nothing opened";
    EXPECT_TRUE(play->starts.empty());
    EXPECT_EQ(texts(u"SELECT last_operation FROM learn_stat WHERE category_code='L1'"_s),
              QStringList{u"LEARN_DISPLAYED"_s});
}

TEST_F(LearnStartScreen, CarModeRunsWithoutRepeatsAndGamesWhileTheyStayStored)
{
    db->setDbParameter(u"LEARNCAR_WITHREPEAT5"_s, u"YES"_s);
    db->setDbParameter(u"LEARNCAR_WITHGAME5"_s, u"YES"_s);
    db->setDbParameter(u"LEARNCAR_WITHSTEPTONEXTWORD"_s, u"NO"_s);
    const auto play = record(u"/play"_s);
    MyLearnStartSubPanel *page = openStart(list(u"A1"_s, u"K1"_s));
    tap(page->selectLearnCarButton);
    open();
    EXPECT_EQ(topRoute(), u"/play"_s);
    ASSERT_EQ(play->starts.size(), 1u);
    const MyLearnProperties &session = *play->starts[0].session;
    EXPECT_EQ(session.learnMode, u"LEARNCAR"_s);
    EXPECT_FALSE(session.withRepeat5);
    EXPECT_FALSE(session.withGame5);
    EXPECT_TRUE(session.withStepToNextWord);
    EXPECT_TRUE(play->starts[0].carMode);
    EXPECT_EQ(storedProperty(u"LEARNCAR_WITHREPEAT5"_s), u"YES"_s);
    EXPECT_EQ(storedProperty(u"LEARNCAR_WITHGAME5"_s), u"YES"_s);
    EXPECT_EQ(storedProperty(u"LEARNCAR_WITHSTEPTONEXTWORD"_s), u"NO"_s);
}

TEST_F(LearnStartScreen, LearnAndCheckLetsPlayGuideWithItsOwnSession)
{
    const auto play = record(u"/play"_s);
    MyLearnStartSubPanel *page = openStart(list(u"A1"_s, u"K1"_s));
    tap(page->selectLearnCheckButton);
    open();
    ASSERT_EQ(play->starts.size(), 1u);
    EXPECT_TRUE(play->starts[0].guidedMode);
    EXPECT_FALSE(play->starts[0].session);
    EXPECT_EQ(play->starts[0].selection->categoryCode(), u"K1"_s);
}

TEST_F(LearnStartScreen, EditOpensTheEditorOnTheList)
{
    makeList(u"CUSTOM/L1"_s);
    QStringList loaded;
    MyCategorySubPanel::loadCategoryEdit = [&loaded](const QString &module, const QString &category) {
        loaded += module + u'/' + category;
    };
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"L1"_s));
    tap(page->selectEditButton);
    open();
    MyCategorySubPanel::loadCategoryEdit = nullptr;
    EXPECT_TRUE(main->isStackSubPanelOfClassLastOpened<MyCategoryEditSubPanel>());
    EXPECT_EQ(loaded, QStringList{u"CUSTOM/L1"_s});
}

struct GameCase {
    const char *name;
    Button MyLearnStartSubPanel::*button;
    bool viaGamePage;
    bool againstComputer;
    QString deadline;
};

class LearnStartGames : public LearnStartScreen, public ::testing::WithParamInterface<GameCase> {};

TEST_P(LearnStartGames, OpenTheTeacherGameWithTheListAndDeadline)
{
    const GameCase &c = GetParam();
    clock->setMicroseconds(Date::fromDateAndTime(2024, 3, 5, 14, 20, 0).microsecondsSinceEpoch());
    MySysDataDbSQL::LearnCategoryValues values;
    values.name = u"Quiz"_s;
    values.isQuiz = u"Y"_s;
    values.imageUrl = u"IMG_12.png"_s;
    db->setLearnCategory2(u"CUSTOM"_s, u"Q1"_s, values);
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"Q1"_s));
    if (c.viaGamePage) {
        tap(page->selectGameGroupButton);
        EXPECT_EQ(main->title, u"Game"_s);
    }
    tap(page->*c.button);
    open();
    ASSERT_EQ(topRoute(), u"/game_teacher"_s);
    const Value deadline = topArgument(u"expirationDateTime"_s);
    EXPECT_EQ(deadline.isDate() ? MyUtil::getLocalSystemDateTimeString(deadline.toDate()) : QString(), c.deadline);
    EXPECT_EQ(topArgument(u"againstComputerOpponents"_s), Value(c.againstComputer));
    EXPECT_EQ(topArgument(u"category_image_url"_s), Value(u"IMG_12.png"_s));
    EXPECT_EQ(topArgument(u"category_is_quiz"_s), Value(u"Y"_s));
    EXPECT_TRUE(topArgument(u"category_lang1"_s).isNull());
    EXPECT_TRUE(topArgument(u"playItemWordCodeV"_s).isNull());
    const auto selection = MyObjectBox<MyModuleCategorySubCategory>::from(topArgument(u"moduleCategorySubCategory"_s));
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->categoryCode(), u"Q1"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Games, LearnStartGames,
    ::testing::Values(GameCase{"against the computer", &MyLearnStartSubPanel::selectGameComputerButton, false, true, {}},
                      GameCase{"group game", &MyLearnStartSubPanel::learnStartGameTeacherButton, true, false, {}},
                      GameCase{"homework", &MyLearnStartSubPanel::learnStartGameHomeworkButton, true, false,
                               MyUtil::getLocalSystemDateTimeString(Date::fromDateAndTime(2024, 3, 15, 23, 59, 59))}),
    [](const auto &info) { return testName(info.param.name); });

// The tool bar's menu button while the start screen is on top.
class LearnStartMenu : public LearnStartScreen {
protected:
    QDialog *openMenu()
    {
        QWidget *button = frameOf(MyAppMainPanel::otherMenu());
        EXPECT_TRUE(button);
        if (!button)
            return nullptr;
        UserInput::tap(button);
        settle();
        return AlertDriver::top();
    }
};

TEST_F(LearnStartMenu, OffersViewAndForOwnListsRenameAndDelete)
{
    openStart(list(u"A1"_s, u"K1"_s));
    QDialog *menu = openMenu();
    EXPECT_EQ(AlertDriver::title(menu), u"Please_select_an_operation"_s);
    EXPECT_EQ(AlertDriver::buttons(menu), (QStringList{u"View_the_word_list_in_the_search_panel"_s, u"Cancel"_s}));
    AlertDriver::press(menu, u"Cancel"_s);
    settle();

    openStart(list(u"CUSTOM"_s, u"L1"_s));
    menu = openMenu();
    EXPECT_EQ(AlertDriver::buttons(menu), (QStringList{u"View_the_word_list_in_the_search_panel"_s,
                                                       u"Modify_the_name_of_word_list"_s, u"Delete_word_list"_s,
                                                       u"Cancel"_s}));
}

TEST_F(LearnStartMenu, ViewOfAListWithoutEntriesGoesToTheSearchAtOnce)
{
    const auto search = record(u"/search"_s);
    openStart(list(u"CUSTOM"_s, u"L1"_s));
    AlertDriver::press(openMenu(), u"View_the_word_list_in_the_search_panel"_s);
    settle();
    open();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "no question for a list without entries";
    EXPECT_EQ(topRoute(), u"/search"_s);
    EXPECT_EQ(search->wordLists, QStringList{u"CUSTOM/L1 1111"_s});
}

TEST_F(LearnStartMenu, ViewAsksWhichWordsToList)
{
    addWord(u"W==a"_s, {u"CUSTOM/L1"_s});
    const auto search = record(u"/search"_s);
    openStart(list(u"CUSTOM"_s, u"L1"_s));
    AlertDriver::press(openMenu(), u"View_the_word_list_in_the_search_panel"_s);
    settle();
    QDialog *question = AlertDriver::top();
    EXPECT_EQ(AlertDriver::buttons(question), (QStringList{u"All_words"_s, u"Known_words"_s, u"Unknown_words"_s,
                                                           u"Checked_words"_s, u"Unchecked_words"_s}));
    AlertDriver::press(question, u"Checked_words"_s);
    settle();
    open();
    EXPECT_EQ(search->wordLists, QStringList{u"CUSTOM/L1 1110"_s});
}

TEST_F(LearnStartMenu, DeleteAsksThenRemovesTheListAndClosesTheScreen)
{
    makeList(u"CUSTOM/L1"_s);
    addWord(u"W==a"_s, {u"CUSTOM/L1"_s});
    const auto search = record(u"/search"_s);
    const int pagesBefore = main->getStackSubPanelCount();
    openStart(list(u"CUSTOM"_s, u"L1"_s));
    AlertDriver::press(openMenu(), u"Delete_word_list"_s);
    settle();
    QDialog *question = AlertDriver::top();
    EXPECT_EQ(AlertDriver::message(question), u"Are_you_sure_you_want_to_delete_this_word_list_ (Colours)"_s);
    AlertDriver::press(question, u"No"_s);
    settle();
    EXPECT_TRUE(startScreenOnTop());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory WHERE category_code='L1'"_s), 1);

    AlertDriver::press(openMenu(), u"Delete_word_list"_s);
    settle();
    AlertDriver::press(AlertDriver::top(), u"Yes"_s);
    settle();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory WHERE category_code='L1'"_s), 0);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM sync_deleted WHERE table_name='learncategory'"_s), 1);
    EXPECT_EQ(search->refreshes, 1);
    EXPECT_EQ(main->getStackSubPanelCount(), pagesBefore);
}

} // namespace
