// The student's side of the game: the login with name and PIN, the wait for the teacher's start
// (or for the computer opponents to join), the exercise run above the page and its result.

#include "game/MyGameTeacherSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "downloadshared/MySearchSharedThread.h"
#include "edit/MyQuizHeaderXml.h"
#include "learn/MyLearnChooseSubPanel.h"
#include "learn/MyLearnPairSubPanel.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnWriteSubPanel.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "db/MySysDataDbSQL.h"
#include "uiutilandroid/ImageSource.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "util/DateFormat.h"
#include "util/MyColor.h"
#include "util/MyException.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr const char16_t *nicknameSetting = u"GAME_NICKNAME";
constexpr int opponentCount = 5;
constexpr int64_t joinPauseMs = 200;

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

} // namespace

MyVector<QString> MyGameTeacherSubPanel::opponentNames()
{
    static const char16_t *const names[] = {
        u"Amber",  u"Basil",  u"Cedar",  u"Dahlia", u"Ember",  u"Fennel", u"Garnet", u"Hazel",  u"Indigo", u"Juniper",
        u"Kestrel", u"Linden", u"Maple",  u"Nettle", u"Onyx",   u"Poppy",  u"Quill",  u"Rowan",  u"Saffron", u"Thistle",
        u"Umber",  u"Violet", u"Willow", u"Xenia",  u"Yarrow", u"Zinnia", u"Aspen",  u"Bramble", u"Clover", u"Dune",
        u"Elder",  u"Flint",  u"Gorse",  u"Heath",  u"Iris",   u"Jasper", u"Kelp",   u"Lark",   u"Moss",   u"Nova",
        u"Olive",  u"Pebble", u"Reed",   u"Sorrel", u"Tansy",  u"Wren",   u"Yew",
    };
    MyVector<QString> list;
    for (const char16_t *name : names)
        list.add(QString::fromUtf16(name));
    return list;
}

// --- the login window

void MyGameTeacherSubPanel::loadGameStudentMainLayout(std::optional<bool> againstComputer)
{
    int64_t storedGameId = 0;
    if (!againstComputer) {
        const MyRouteArguments arguments = state().arguments();
        const Value flag = arguments && arguments->containsKey(u"againstComputerOpponents"_s)
                               ? arguments->get(u"againstComputerOpponents"_s)
                               : Value();
        againstComputer = flag.isBool() && flag.toBool();
        const Value id = arguments && arguments->containsKey(u"game_id"_s) ? arguments->get(u"game_id"_s) : Value();
        storedGameId = id.isInt() ? id.toInt() : 0;
    }
    againstComputerOpponents = *againstComputer;
    if (storedGameId >= 1) {
        loadExistingGame(storedGameId);
        rebuild();
        return;
    }
    setWindow(u"MAIN"_s, againstComputerOpponents ? u"Name_in_the_game"_s : u"Join_a_group_game"_s);
    actionBarColor = MyColor::MyGreen4;
    fillStackSubPanelTitleLayout();
    const auto shown = againstComputerOpponents ? View::GONE : View::VISIBLE;
    loginPinLinearLayout.setVisibility(shown);
    gameInfoImageButton.setVisibility(shown);
    gameHistoryButton.setVisibility(shown);
    nickname = AppUtil::getSysDataDb().getProperty(QString::fromUtf16(nicknameSetting));
    if (!nickname.value_or(QString()).isEmpty())
        gameNickNameEditText.setText(nickname);
    gamePINEditText.hint = u"000"_s + QChar(0x2009) + u"000"_s;
    gameInfoImageButton.setOnClickListener(whileOpen([] {
        MyUtil::msgInfo(
            tr(u"First__a_group_game_must_be_created_on_the_game_s_launch__teacher__tablet_phone__by_selecting_any_word_list___to_which_players__students__can_join_in_"_s)
            + u' '
            + tr(u"The_game_launcher_will_receive_a_game_ID_from_the_program__which_is_needed_to_be_shared_with_the_players__either_verbally_or_e_g__written_on_a_blackboard__Players_will_need_to_type_this_code_in_this_window_"_s));
    }));
    gameJoinButton.setText(tr(u"Join"_s));
    gameJoinButton.setOnClickListener(whileOpen([this] { loadGame(); }));
    gameHistoryButton.setText(tr(u"Game_history"_s));
    gameHistoryButton.setOnClickListener(whileOpen([] { AppUIUtil::openAndLoadGameHistorySubPanel(); }));
    rebuild();
}

void MyGameTeacherSubPanel::showLoginStop(const QString &message, EditText &field)
{
    MyUtil::msgError2(tr(u"You_must_fill_in_this_field_"_s) + u" ("_s + tr(message) + u')');
    field.requestFocus();
}

void MyGameTeacherSubPanel::loadGame()
{
    SpecUtil::hideKeyboard();
    nickname = gameNickNameEditText.getText();
    if (isBlank(*nickname)) {
        showLoginStop(u"Name_in_the_game"_s, gameNickNameEditText);
        return;
    }
    AppUtil::getSysDataDb().setProperty(QString::fromUtf16(nicknameSetting), nickname);
    if (!againstComputerOpponents) {
        gamePin = gamePINEditText.getText().remove(u' ');
        if (gamePin->isEmpty()) {
            showLoginStop(u"Game_ID"_s, gamePINEditText);
            return;
        }
    }
    runInProgress([this] { return loadGame2(false); });
}

QCoro::Task<> MyGameTeacherSubPanel::loadGame2(bool again)
{
    const auto keep = shared_from_this();
    if (!againstComputerOpponents) {
        // Named, not temporaries of the awaited call: the compiler destroys those twice.
        const QString path = u"sync/gamelogin.php"_s;
        const QString fields = u"game_pin="_s + MySearchSharedThread::encodeTextValue(gamePin) + u"&game_nickname="_s
                               + MySearchSharedThread::encodeTextValue(nickname);
        const Text reply = co_await sendGameRequest(path, fields);
        if (!reply || isGone())
            co_return;
        importGameLoginXML(reply);
        if (errorCode == u"NO_PIN"_s) {
            MyUtil::msgError2(tr(u"Game_ID_does_not_exist_"_s));
            co_return;
        }
        if (errorCode == u"SAME_NAME"_s) {
            MyUtil::msgError2(tr(u"This_name_is_already_in_use_"_s));
            co_return;
        }
        if (errorCode == u"TOO_MANY_PLAYERS"_s) {
            MyUtil::msgError2(tr(u"Too_many_participants__The_game_starter__teacher__permission_must_be_extended__Based_on_the_game_start_permission__max__number_of_participants_"_s) + u' '
                              + QString::number(loginMaxPlayerCount));
            co_return;
        }
        if (expirationDateTime && *expirationDateTime < MyUtil::getTodayNow()) {
            errorCode = u"EXPIRED"_s;
            MyUtil::msgError2(tr(u"Task_deadline_has_expired_"_s) + u" ("_s
                              + DateFormat(u"yyyy.MM.dd. H:mm:ss"_s).format(*expirationDateTime) + u')');
            co_return;
        }
        if (needStudentLogin && AppUtil::getSysDataDb().getProperty(u"USEREMAIL"_s).value_or(QString()).isEmpty()) {
            // The sign-in page opens over the login window, which stays as it was.
            MyUtil::msgInfo(tr(u"You_must_login_to_play_this_game"_s), std::nullopt,
                            [] { AppUIUtil::showLoginPage(); });
            co_return;
        }
        importGameStatisticsXML(reply);
        if (!again) {
            for (qsizetype i = 0; i < qsizetype(finishedStudentDataV.size()); ++i) {
                const MyGameResultStudentData &player = finishedStudentDataV[size_t(i)];
                if (player.host1 == MyUtil::getHostName() && player.host2 == MyUtil::getHostName2()) {
                    nickname = player.nickname;
                    MyUtil::post(whileOpen([this] {
                        loadScoreboardLayout();
                        rebuild();
                    }));
                    co_return;
                }
            }
            if (gameStatus == u"END"_s) {
                MyUtil::msgError2(tr(u"This_game_is_over_"_s));
                co_return;
            }
        }
    }
    taskCount = learnPanelInputs->wordCodeV->size();
    prefetchPictures();
    MyUtil::post(whileOpen([this] {
        loadGameStudentWaitingForStartLayout();
        rebuild();
    }));
}

void MyGameTeacherSubPanel::prefetchPictures()
{
    const auto queue = [](const std::shared_ptr<MyWordData> &word) {
        if (!word || !word->hasImage())
            return;
        const Value first = word->imageV->elementAt(0);
        if (!first.isText())
            return;
        const QString reference = first.toString();
        if (reference.startsWith(u"IMG_"_s) && word->getImage(0).kind() == Value::Kind::Bytes)
            return;
        MyImageDownload::downloadAndFillImage(nullptr, reference, SpecUtil::getAssetImage(u"icon_empty"_s), 0, 0,
                                              nullptr);
    };
    for (qsizetype i = learnPanelInputs->wordCodeV->size() - 1; i >= 0; --i) {
        const Value entry = learnPanelInputs->wordCodeV->elementAt(i);
        queue(MyWordData::toMyWordData(entry));
        const auto answers = learnPanelInputs->getWrongAnswerV(MyLearnPanelInputs::codeOf(entry).value_or(QString()));
        if (!answers)
            continue;
        for (const Value &answer : *answers)
            queue(MyWordData::toMyWordData(answer));
    }
}

// --- the wait for the start

void MyGameTeacherSubPanel::loadGameStudentWaitingForStartLayout()
{
    setWindow(u"JOIN"_s, u"Start"_s);
    fillWaitingHeader(false);
    joinTimerCounter = -1;
    const auto [plain, ready] = pollCallbacks(
        [this](const Callback &self) {
            if (!againstComputerOpponents)
                restartWaitingForJoinTimer(self);
        },
        [this](bool byUser) {
            if (againstComputerOpponents && !byUser)
                playMp3->startAndPlayNext();
            else
                checkToStartGameStudent(byUser);
        });
    gamePinLinearLayout.setVisibility(againstComputerOpponents ? View::GONE : View::VISIBLE);
    gamePlayerCountLinearLayout.setVisibility(View::VISIBLE);
    gamePlayerCountLinearLayout.setOnClickListener(whileOpen([this, plain] {
        if (!againstComputerOpponents)
            refreshStat(*plain);
    }));
    gameResultCountLinearLayout.setVisibility(View::GONE);
    gameStartButton.setText(tr(u"Ready_"_s));
    gameStartButton.enabled = !againstComputerOpponents;
    gameStartButton.setOnClickListener(whileOpen([this, ready] { refreshStat(*ready); }));
    listArea = ListArea::Players;
    if (againstComputerOpponents) {
        auto names = std::make_shared<MyVector<QString>>(opponentNames());
        joinedNicknameV.removeAllElements();
        joinedNicknameV.add(nickname.value_or(QString()));
        names->removeObject(nickname.value_or(QString()));
        playMp3->operationV.removeAllElements();
        for (int i = 1; i <= opponentCount; ++i) {
            playMp3->operationV.add(Value(u"WAIT:"_s + QString::number(joinPauseMs)));
            playMp3->operationV.add(MyRunnable::of(whileOpen([this, names, last = i == opponentCount] {
                addNewJoiner(names, last);
            })));
        }
    }
    // Against the computer the plain callback sets the opponents' queue going.
    refreshStat3(*plain);
}

void MyGameTeacherSubPanel::addNewJoiner(const std::shared_ptr<MyVector<QString>> &names, bool last)
{
    const qsizetype at = MyUtil::getRandomInt(names->size());
    joinedNicknameV.add(names->elementAt(at));
    names->removeAt(at);
    if (last)
        gameStartButton.enabled = true;
    refreshStat3(nullptr);
}

void MyGameTeacherSubPanel::checkToStartGameStudent(bool byUser)
{
    if (gameStatus == u"START"_s || againstComputerOpponents) {
        startGameStudent();
        return;
    }
    if (byUser)
        MyUtil::myToast(
            tr(u"You_can_t_start_yet__We_are_still_waiting_for_others_to_join__You_can_begin_once_the_game_launcher__teacher__says_you_can_start_"_s),
            false);
}

// --- the exercise and its result

void MyGameTeacherSubPanel::startGameStudent()
{
    const QString mode = learnProperties->learnMode;
    const bool known = mode == u"LEARNCHOOSE"_s || mode == u"LEARNPAIR"_s || mode == u"LEARNWRITE"_s;
    if (!known) {
        // The window stays: a later activation must not take an empty run for a result.
        MyUtil::msgError2(tr(u"Error"_s) + u" (learnMode:"_s + mode + u')');
        return;
    }
    learnProperties->moduleCategorySubCategory =
        MyModuleCategorySubCategory(std::nullopt, std::nullopt, getGameName(), std::nullopt);
    std::shared_ptr<MyQuizHeaderXml> quizHeader;
    if (!categoryQuizHeaderXml.value_or(QString()).isEmpty()) {
        quizHeader = std::make_shared<MyQuizHeaderXml>();
        quizHeader->setQuizHeaderXml(categoryQuizHeaderXml);
    }
    windowType = u"START"_s;
    ownLearnPanelResults = std::make_shared<MyLearnPanelResults>(mode);
    auto all = std::make_shared<MyLearnQuizSubPanel::ResultsList>();
    all->add(ownLearnPanelResults);
    m_runToFinish = true;
    const auto properties = learnProperties;
    const auto inputs = learnPanelInputs;
    const auto results = ownLearnPanelResults;
    if (mode == u"LEARNCHOOSE"_s)
        AppUIUtil::openLearnChooseSubPanel([=] {
            if (const auto page = MyLearnExerciseSubPanel::instanceOf<MyLearnChooseSubPanel>(u"/learn_choose"_s))
                page->loadLearnChoosePanel2PlayThenGoBack(properties, inputs, results, all, quizHeader);
        });
    else if (mode == u"LEARNPAIR"_s)
        AppUIUtil::openLearnPairSubPanel([=] {
            if (const auto page = MyLearnExerciseSubPanel::instanceOf<MyLearnPairSubPanel>(u"/learn_pair"_s))
                page->loadLearnPairPanel2PlayThenGoBack(properties, inputs, results, all);
        });
    else
        AppUIUtil::openLearnWriteSubPanel([=] {
            if (const auto page = MyLearnExerciseSubPanel::instanceOf<MyLearnWriteSubPanel>(u"/learn_write"_s))
                page->loadLearnWritePanel2PlayThenGoBack(properties, inputs, results, all);
        });
}

void MyGameTeacherSubPanel::gameStudentFinished()
{
    rebuild();
    runInProgress([this]() -> QCoro::Task<> {
        const auto keep = shared_from_this();
        if (!againstComputerOpponents) {
            try {
                co_await uploadGameStudentResult();
            } catch (const MyIoException &) {
                if (isGone())
                    co_return;
                MyUtil::msgInfo(tr(u"Error"_s),
                                tr(u"Please_check_your_internet_connection_and_try_it_again_"_s) + u"\n\n("_s
                                    + MyUtil::getExceptionMessage(std::current_exception()) + u')',
                                whileOpen([this] { gameStudentFinished(); }), tr(u"Again"_s));
                co_return;
            }
        }
        MyUtil::post(whileOpen([this] {
            if (againstComputerOpponents) {
                buildComputerResults();
                loadScoreboardLayout();
            } else if (isHomeworkGame()) {
                loadScoreboardLayout();
            } else {
                loadWaitingForResultsLayout();
            }
            rebuild();
        }));
    });
}

void MyGameTeacherSubPanel::buildComputerResults()
{
    finishedNicknameV.removeAllElements();
    finishedStudentDataV.clear();
    finishedScoreV.removeAllElements();
    finishedResultsV.clear();
    for (qsizetype i = 0; i < joinedNicknameV.size(); ++i) {
        const QString name = joinedNicknameV.elementAt(i);
        auto results = ownLearnPanelResults;
        if (i > 0) {
            results = std::make_shared<MyLearnPanelResults>(learnProperties->learnMode);
            results->addRandomResults(*learnPanelInputs);
        }
        MyGameResultStudentData record;
        record.nickname = name;
        record.host1 = MyUtil::getHostName();
        record.host2 = MyUtil::getHostName2();
        finishedNicknameV.add(name);
        finishedStudentDataV.push_back(record);
        finishedScoreV.add(results->getScore());
        finishedResultsV.push_back(results);
    }
}

QCoro::Task<> MyGameTeacherSubPanel::uploadGameStudentResult()
{
    const auto keep = shared_from_this();
    const int64_t score = ownLearnPanelResults->getScore();
    const QString result = ownLearnPanelResults->getXML(learnProperties->learnMode, *learnPanelInputs);
    const QString path = u"sync/gameresult.php"_s;
    const QString fields = pinAndIdFields() + u"&game_nickname="_s + MySearchSharedThread::encodeTextValue(nickname)
                           + u"&game_score="_s + QString::number(score) + u"&game_result="_s
                           + MySearchSharedThread::encodeTextValue(result);
    const Text reply = co_await sendGameRequest(path, fields);
    if (!reply || isGone())
        co_return;
    importGameStatisticsXML(reply);
    if (errorCode == u"NO_PIN"_s)
        MyUtil::msgError2(tr(u"Game_ID_does_not_exist_"_s));
    else if (errorCode == u"NO_LOGIN"_s)
        MyUtil::msgError2(tr(u"You_haven_t_logged_in_to_the_game_yet_"_s));
    // Told here; the next window, which opens all the same, must not take it for its own.
    errorCode.reset();
}
