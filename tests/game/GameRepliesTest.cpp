// The readers of the game server's replies and of the game description: each reply kind as a
// table of cases, and descriptions that "Create_game" stored on the stand-in read back into a
// fresh page.

#include "GameFixture.h"

#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "support/TestName.h"
#include "util/MyException.h"
#include "util/MyUtilDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text); }

QString player(const QString &nickname, const QString &score = QString(), const QString &extra = QString())
{
    QString element = u"<gamestatlogin nickname=\""_s + b64(nickname) + u"\" host1=\""_s + b64(u"pc-"_s + nickname)
                      + u"\" result_count=\"1\""_s;
    if (!score.isNull())
        element += u" game_score=\""_s + score + u'"';
    return element + extra + u" />\n"_s;
}

QString names(const MyVector<QString> &list)
{
    QStringList out;
    for (const QString &name : list)
        out << name;
    return out.join(u',');
}

// What the statistics reader left: joined, finished with scores, status and error code.
QString statistics(const MyGameTeacherSubPanel &page)
{
    QStringList finished;
    for (qsizetype i = 0; i < page.finishedNicknameV.size(); ++i)
        finished << page.finishedNicknameV.get(i) + u':' + QString::number(page.finishedScoreV.get(i)) + u':'
                        + page.finishedStudentDataV[size_t(i)].host1;
    return u"joined "_s + names(page.joinedNicknameV) + u" finished "_s + finished.join(u',') + u" status "_s
           + page.gameStatus.value_or(u"-"_s) + u" error "_s + page.errorCode.value_or(u"-"_s);
}

class GameReplies : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        page = std::make_shared<MyGameTeacherSubPanel>(*main, false);
    }
    std::shared_ptr<MyGameTeacherSubPanel> page;
};

struct StatisticsCase {
    const char *name;
    QString reply;
    QString read;
};

class GameStatisticsReply : public GameReplies, public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(GameStatisticsReply, ReadsPlayersStatusAndError)
{
    page->importGameStatisticsXML(GetParam().reply);
    EXPECT_EQ(statistics(*page), GetParam().read);
    EXPECT_EQ(page->lastStatisticsXml, GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, GameStatisticsReply,
    ::testing::Values(
        StatisticsCase{"empty", u""_s, u"joined  finished  status - error -"_s},
        StatisticsCase{"status and two players in reply order",
                       u"<gamestatus game_status=\"START\" />\n"_s + player(u"Bob"_s, u"-1"_s)
                           + player(u"Ann"_s, u"1850"_s),
                       u"joined Bob,Ann finished Ann:1850:pc-Ann status START error -"_s},
        StatisticsCase{"a score of -1 has joined only", player(u"Cid"_s, u"-1"_s),
                       u"joined Cid finished  status - error -"_s},
        StatisticsCase{"no score counts as finished with 0", player(u"Dan"_s),
                       u"joined Dan finished Dan:0:pc-Dan status - error -"_s},
        StatisticsCase{"an empty nickname joins no one but may finish", player(u""_s, u"300"_s),
                       u"joined  finished :300:pc- status - error -"_s},
        StatisticsCase{"an unreadable score is 0", player(u"Eva"_s, u"many"_s),
                       u"joined Eva finished Eva:0:pc-Eva status - error -"_s},
        StatisticsCase{"upper-case attribute names", u"<GameStatus GAME_STATUS=\"END\" />"_s,
                       u"joined  finished  status END error -"_s},
        StatisticsCase{"an error code", u"<error error_code=\"NO_PIN\" />"_s,
                       u"joined  finished  status - error NO_PIN"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(GameReplies, TheNextStatisticsKeepThePreviousPlayers)
{
    page->importGameStatisticsXML(player(u"Ann"_s, u"-1"_s) + player(u"Bob"_s, u"20"_s));
    page->importGameStatisticsXML(player(u"Cid"_s, u"-1"_s));
    EXPECT_EQ(names(page->previousJoinedNicknameV), u"Ann,Bob"_s);
    EXPECT_EQ(names(page->previousFinishedNicknameV), u"Bob"_s);
    EXPECT_EQ(names(page->joinedNicknameV), u"Cid"_s);
    EXPECT_TRUE(page->finishedResultsV.empty());
}

TEST_F(GameReplies, APlayersResultTextIsReadForTheGamesMode)
{
    page->learnProperties->learnMode = u"LEARNCHOOSE"_s;
    const QString results = u"<gameresultrow row=\"0\" word_code=\""_s + b64(u"W==a"_s)
                            + u"\" maxtime_millisec=\"30000\" time_millisec=\"15000\" fault_count=\"0\" />\n"_s;
    page->importGameStatisticsXML(player(u"Ann"_s, u"900"_s, u" game_result=\""_s + b64(results) + u'"'));
    ASSERT_EQ(page->finishedResultsV.size(), 1u);
    EXPECT_EQ(page->finishedResultsV[0]->learnMode, u"LEARNCHOOSE"_s);
    EXPECT_EQ(names(page->finishedResultsV[0]->wordCodeV), u"W==a"_s);
}

TEST_F(GameReplies, AValueThatIsNotBase64FailsTheReader)
{
    EXPECT_THROW(page->importGameStatisticsXML(u"<gamestatlogin nickname=\"%%%\" />"_s), MyException);
}

struct PinCase {
    const char *name;
    QString reply;
    QString pin;
    int64_t id;
};

class GamePinReply : public GameReplies, public ::testing::WithParamInterface<PinCase> {};

TEST_P(GamePinReply, ReadsThePinAndId)
{
    page->gamePin = u"old"_s;
    page->gameId = 9;
    page->importGamePinXML(GetParam().reply);
    EXPECT_EQ(page->gamePin.value_or(u"<none>"_s), GetParam().pin);
    EXPECT_EQ(page->gameId, GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, GamePinReply,
    ::testing::Values(PinCase{"pin and id", u"<game_pin game_pin=\"482913\" game_id=\"8589934592\" />"_s,
                              u"482913"_s, 8589934592},
                      PinCase{"no element", u"<gamestart />"_s, u"<none>"_s, 0},
                      PinCase{"an unreadable id", u"<game_pin game_pin=\"1\" game_id=\"x\" />"_s, u"1"_s, 0},
                      PinCase{"an empty pin", u"<game_pin game_pin=\"\" game_id=\"4\" />"_s, u"<none>"_s, 4}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(GameReplies, TheStartReplyReadsOnlyItsErrorCode)
{
    page->errorCode = u"NO_PIN"_s;
    page->importGameStartXML(u"<gamestart />"_s);
    EXPECT_FALSE(page->errorCode);
    page->importGameStartXML(u"<gamestart /><error error_code=\"GAME_OVER\" />"_s);
    EXPECT_EQ(page->errorCode, u"GAME_OVER"_s);
}

TEST_F(GameReplies, ALoginWithoutADescriptionLeavesNothingOfAnEarlierGame)
{
    page->categoryImageUrl = u"old.png"_s;
    page->categoryIsQuiz = u"Y"_s;
    page->expirationDateTime = Date::fromDateAndTime(2024, 5, 2, 0, 0, 0);
    page->needStudentLogin = true;
    page->learnPanelInputs->wordCodeV->add(Value(u"W==old"_s));
    page->importGameLoginXML(u"<gamelogin game_id=\"12\" createdate=\""_s + b64(u"2024-04-30 08:15:00"_s)
                             + u"\" maxplayercount=\"30\" />"_s + player(u"Ann"_s, u"-1"_s));
    EXPECT_FALSE(page->categoryImageUrl);
    EXPECT_EQ(page->categoryIsQuiz, u"N"_s);
    EXPECT_FALSE(page->expirationDateTime);
    EXPECT_FALSE(page->needStudentLogin);
    EXPECT_TRUE(page->learnPanelInputs->wordCodeV->empty());
    EXPECT_EQ(page->gameId, 12);
    EXPECT_EQ(page->loginMaxPlayerCount, 30);
    EXPECT_EQ(MyUtilDate::getInstallDateTimeString(page->gameCreateDate), u"2024-04-30 08:15:00"_s);
}

// What a page holds after reading a description.
QString game(const MyGameTeacherSubPanel &page)
{
    const MyLearnProperties &p = *page.learnProperties;
    const auto &s = page.moduleCategorySubCategory;
    QStringList questions;
    for (const Value &q : *page.learnPanelInputs->wordCodeV)
        questions << MyLearnPanelInputs::codeOf(q).value_or(u"-"_s);
    return u"%1/%2/%3/%4 %5 %6 en%7 hu%8 login%9 "_s.arg(s.moduleCode().value_or(u"-"_s), s.categoryCode().value_or(u"-"_s),
                                                     s.subCategoryCode().value_or(u"-"_s),
                                                     s.categoryName().value_or(u"-"_s), p.learnMode,
                                                     p.dizeWordMode ? u"DIZE"_s : u"HUEN"_s)
               .arg(int(p.hideEnText))
               .arg(int(p.hideHuText))
               .arg(int(page.needStudentLogin))
           + u"repeats %1%2%3%4 deadline %5 quiz %6 game %7 questions %8"_s.arg(p.repeatEnWordCount)
                 .arg(p.repeatHuWordCount)
                 .arg(p.repeatEnExampleCount)
                 .arg(p.repeatHuExampleCount)
                 .arg(MyUtilDate::getInstallDateTimeString(page.expirationDateTime).value_or(u"-"_s),
                      page.categoryIsQuiz.value_or(u"-"_s))
                 .arg(int(p.gameMode))
                 .arg(questions.join(u','));
}

struct CreatedCase {
    const char *name;
    bool homework;
    bool sharedList;
    RadioButton MyGameTeacherSubPanel::*type;
    bool imageRecognition;
    bool studentLogin;
    QString read;
};

class GameDescriptionReadBack : public GameFixture, public ::testing::WithParamInterface<CreatedCase> {};

TEST_P(GameDescriptionReadBack, GivesTheSameSettingsAndQuestions)
{
    const CreatedCase &c = GetParam();
    showWindow();
    ownList(u"L1"_s, 2);
    std::shared_ptr<MyGameTeacherSubPanel> page;
    if (c.sharedList) {
        auto words = std::make_shared<MyVector<Value>>();
        words->add(Value(wordCode(u"L1"_s, 1)));
        words->add(Value(wordCode(u"L1"_s, 2)));
        AppUIUtil::openGameTeacherSubPanel(MyModuleCategorySubCategory(u"CUSTOM"_s, std::nullopt, u"Shared"_s, std::nullopt),
                                           std::nullopt, false, std::nullopt, u"en"_s, u"hu"_s, u"N"_s, std::nullopt,
                                           words);
        scheduler.advance(200);
        settle();
        page = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main->getLastStackSubPanel());
    } else {
        page = openGame(own(u"L1"_s), c.homework ? std::optional<Date>(Date::fromDateAndTime(2024, 5, 11, 23, 59, 59))
                                                 : std::nullopt);
    }
    ASSERT_TRUE(page);
    if (c.imageRecognition)
        tap(page->imageRecognitionCheckBox);
    tap((*page).*c.type);
    if (c.studentLogin)
        tap(page->needStudentLoginCheckBox);
    tap(page->createGameButton);
    waitForRequests(1);
    const QString stored = storedDescription();
    ASSERT_FALSE(stored.isEmpty());
    if (c.sharedList)
        EXPECT_TRUE(stored.contains(u" category_code=\"\" subcategory_code=\"\" "_s)) << stored.left(300).toStdString();

    auto read = std::make_shared<MyGameTeacherSubPanel>(*main, true);
    read->expirationDateTime = Date::fromDateAndTime(2024, 1, 1, 0, 0, 0);
    read->importGameDetailXML(stored);
    QString expected = c.read;
    expected.replace(u"Q1"_s, wordCode(u"L1"_s, 1)).replace(u"Q2"_s, wordCode(u"L1"_s, 2));
    // The questions come shuffled: compare them as the set the list holds.
    QString got = game(*read);
    for (const QString &order : {wordCode(u"L1"_s, 2) + u',' + wordCode(u"L1"_s, 1)})
        got.replace(order, wordCode(u"L1"_s, 1) + u',' + wordCode(u"L1"_s, 2));
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameDescriptionReadBack,
    ::testing::Values(
        CreatedCase{"live choose game", false, false, &MyGameTeacherSubPanel::learnChooseDizeRadioButton, false, false,
                    u"CUSTOM/L1/-/Colours LEARNCHOOSE DIZE en0 hu0 login0 repeats 0000 deadline 2024-01-01 00:00:00 "
                    u"quiz N game 1 questions Q1,Q2"_s},
        CreatedCase{"homework pairing with a login", true, false, &MyGameTeacherSubPanel::learnPairRadioButton, false,
                    true,
                    u"CUSTOM/L1/-/Colours LEARNPAIR DIZE en0 hu0 login1 repeats 1100 deadline 2024-05-11 23:59:59 "
                    u"quiz N game 1 questions Q1,Q2"_s},
        CreatedCase{"writing by pictures", false, false, &MyGameTeacherSubPanel::learnWriteRadioButton, true, false,
                    u"CUSTOM/L1/-/Colours LEARNWRITE HUEN en0 hu1 login0 repeats 0000 deadline 2024-01-01 00:00:00 "
                    u"quiz N game 1 questions Q1,Q2"_s},
        CreatedCase{"shared list", false, true, &MyGameTeacherSubPanel::learnChooseHuenRadioButton, false, false,
                    u"CUSTOM/-/-/Shared LEARNCHOOSE HUEN en0 hu0 login0 repeats 0000 deadline 2024-01-01 00:00:00 "
                    u"quiz N game 1 questions Q1,Q2"_s}),
    [](const auto &info) { return testName(info.param.name); });

struct DescriptionCase {
    const char *name;
    QString text;
    QString read;
};

class GameDescriptionText : public GameReplies, public ::testing::WithParamInterface<DescriptionCase> {};

// The page starts with choose settings (HUEN, English hidden) of its own.
TEST_P(GameDescriptionText, ReadsAsTheTextSays)
{
    page->learnProperties->learnMode = u"LEARNCHOOSE"_s;
    page->learnProperties->dizeWordMode = false;
    page->learnProperties->hideEnText = true;
    page->learnProperties->repeatEnWordCount = 7;
    page->importGameDetailXML(GetParam().text);
    EXPECT_EQ(game(*page), GetParam().read);
}

const QString quizRow = u"<gamerow word_code=\""_s + b64(u"W==Q==1-5==a==b"_s) + u"\" word1=\""_s + b64(u"Q?"_s)
                        + u"\" word2=\""_s + b64(u"A"_s) + u"\" quiz_xml=\""_s + b64(u"<quiz time=\"20\" />"_s)
                        + u"\" />\n"_s;
const QString plainRow = u"<gamerow word_code=\""_s + b64(u"W==x==y"_s) + u"\" word1=\""_s + b64(u"x"_s)
                         + u"\" word2=\""_s + b64(u"y"_s) + u"\" />\n"_s;

INSTANTIATE_TEST_SUITE_P(
    Texts, GameDescriptionText,
    ::testing::Values(
        DescriptionCase{"without a learn mode the page's settings take the later values",
                        u"<game module_code=\""_s + b64(u"A1"_s) + u"\" dizeWordMode=\"DIZE\" hideEnText=\"no\" />\n"_s,
                        u"A1/-/-/- LEARNCHOOSE DIZE en0 hu0 login0 repeats 7222 deadline - quiz - game 0 questions "_s},
        DescriptionCase{"a lower-case dize is the other direction",
                        u"<game learnMode=\"LEARNWRITE\" dizeWordMode=\"dize\" />\n"_s,
                        u"-/-/-/- LEARNWRITE HUEN en0 hu0 login0 repeats 0000 deadline - quiz - game 1 questions "_s},
        DescriptionCase{"a day alone is a deadline at midnight",
                        u"<game learnMode=\"LEARNPAIR\" expirationDateTime=\"2024-06-01\" hideHuText=\"T\" />\n"_s,
                        u"-/-/-/- LEARNPAIR DIZE en0 hu1 login0 repeats 1100 deadline 2024-06-01 00:00:00 quiz - "
                        u"game 1 questions "_s},
        DescriptionCase{"a quiz item first marks a quiz list",
                        u"<game category_is_quiz=\""_s + b64(u"N"_s) + u"\" />\n"_s + quizRow + plainRow,
                        u"-/-/-/- LEARNCHOOSE HUEN en1 hu0 login0 repeats 7222 deadline - quiz Y game 0 questions "
                        u"W==Q==1-5==a==b,W==x==y"_s},
        DescriptionCase{"read twice the questions double",
                        plainRow + u"<game needstudentlogin=\"Y\" />\n"_s + plainRow,
                        u"-/-/-/- LEARNCHOOSE HUEN en1 hu0 login1 repeats 7222 deadline - quiz - game 0 questions "
                        u"W==x==y,W==x==y"_s}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
