// The teacher's windows after the creation: the homework invitation with its PIN to share, and
// the wait for players, which polls the game's statistics on a timer, lets the teacher remove a
// player and starts the game for everybody.

#include "game/MyGameTeacherSubPanel.h"

#include "MyAppMainPanel.h"
#include "downloadshared/MySearchSharedThread.h"
#include "mp3/MyPlayMp3.h"
#include "platform/PlatformRegistry.h"
#include "platform/Share.h"
#include "prgutil/MyHomePageUtil.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int64_t pollCount = 10;
constexpr int64_t shortDelayMs = 10'000;
constexpr int64_t ordinaryDelayMs = 20'000;
constexpr int64_t congratulationScorePerTask = 500;

QString countCaption(qsizetype count, const QString &one, const QString &more)
{
    return tr(count <= 1 ? one : more);
}

} // namespace

void MyGameTeacherSubPanel::showRequestFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const MyIoException &) {
        MyUtil::msgInfo(tr(u"Error"_s), tr(u"Please_check_your_internet_connection_and_try_it_again_"_s) + u"\n\n("_s
                                            + MyUtil::getExceptionMessage(failure) + u')');
    } catch (...) {
        MyUtil::msgError(failure);
    }
}

QCoro::Task<MyGameTeacherSubPanel::Text> MyGameTeacherSubPanel::sendGameRequest(QString path, QString fields)
{
    const QString url = MyHomePageUtil::getSyncServerAddress() + path + u'?' + fields
                        + MySearchSharedThread::getDeviceIdentifiersForURL();
    const QString reply = co_await MyUtil::getHttpUrlData(url, true);
    if (MySearchSharedThread::displayErrorMsgError(reply))
        co_return std::nullopt;
    co_return reply;
}

QString MyGameTeacherSubPanel::pinAndIdFields() const
{
    return u"game_pin="_s + MySearchSharedThread::encodeTextValue(gamePin) + u"&game_id="_s + QString::number(gameId);
}

void MyGameTeacherSubPanel::showNoPinMessage() const
{
    MyUtil::msgError2(tr(u"Game_ID_does_not_exist_"_s) + u" ("_s + gamePin.value_or(QString()) + u')');
}

void MyGameTeacherSubPanel::fillWaitingHeader(bool pinCaptionShown)
{
    gamePinMessageTextView.setText(tr(u"Students_enter_this_code_"_s));
    gamePinMessageTextView.setVisibility(pinCaptionShown ? View::VISIBLE : View::GONE);
    gamePinTextView.setText(getGamePinText());
    categoryItemTitleTextView.setText(getGameName());
    categoryItemSubtitleTextView.setText(
        MyUtil::getNumberStr(taskCount, tr(u"_1_task"_s).toLower(), tr(u"_2_tasks"_s).toLower()));
    fillImageImageView();
}

// --- the homework invitation

void MyGameTeacherSubPanel::loadGameTeacherInviteLayout()
{
    setWindow(u"INVITE"_s, u"Share"_s);
    saveGameToDatabase();
    fillWaitingHeader(true);
    gamePlayerCountLinearLayout.setVisibility(View::GONE);
    gameResultCountLinearLayout.setVisibility(View::GONE);
    gameStartButton.setText(tr(u"Close"_s));
    gameStartButton.setOnClickListener(whileOpen([this] { m_mainPanel.goBack(); }));
    listArea = ListArea::Invite;
    gameInviteMessageTextView.setText(
        tr(u"Now_share_the_game_code_with_the_players__students___Players_can_begin_to_play_with_this_code_"_s));
    gameInviteShareButton.setText(tr(u"Share"_s));
    gameInviteShareButton.setOnClickListener(whileOpen([this] { operation_SHARE(); }));
    rebuild();
}

void MyGameTeacherSubPanel::operation_SHARE()
{
    const QString pin = gamePin.value_or(QString());
    const QString gameIdText = tr(u"Game_ID"_s) + u": "_s + pin;
    const QString subject = tr(u"New_challenge"_s) + u". "_s + gameIdText;
    const QString message = tr(u"You_have_been_challenged_to_play_a_Lexora_quiz_"_s) + u'\n' + gameIdText + u"\n\n"_s
                            + tr(u"To_play__open_Lexora__choose__Join_a_group_game__and_type_the_game_ID__Read_more_at"_s)
                            + u' ' + MyHomePageUtil::getMyHomePage() + u"/index.php/group-game"_s;
    PlatformRegistry::share().shareFiles({}, subject, message);
}

// --- the wait for players

void MyGameTeacherSubPanel::loadGameTeacherWaitingForJoinLayout()
{
    setWindow(u"JOIN"_s, u"Waiting_for_players_to_join"_s);
    fillWaitingHeader(true);
    joinTimerCounter = -1;
    const auto [plain, start] = pollCallbacks([this](const Callback &self) { restartWaitingForJoinTimer(self); },
                                              [this](bool forced) { checkToLoadWaitingForResults(forced); });
    gamePlayerCountLinearLayout.setVisibility(View::VISIBLE);
    gamePlayerCountLinearLayout.setOnClickListener(whileOpen([this, plain] { refreshStat(*plain); }));
    gameResultCountLinearLayout.setVisibility(View::GONE);
    gameStartButton.setText(tr(u"The_game_can_begin"_s));
    gameStartButton.enabled = true;
    gameStartButton.setOnClickListener(whileOpen([this, start] { refreshStat(*start); }));
    listArea = ListArea::Players;
    refreshStat3(*plain);
    if (playMp3)
        detach(playMp3->stopPlay());
}

std::pair<MyGameTeacherSubPanel::SharedCallback, MyGameTeacherSubPanel::SharedCallback>
MyGameTeacherSubPanel::pollCallbacks(std::function<void(const Callback &)> restart, std::function<void(bool)> check)
{
    const auto make = [&](bool forced) {
        auto callback = std::make_shared<Callback>();
        *callback = [weak = std::weak_ptr<Callback>(callback), restart, check, forced] {
            if (const auto self = weak.lock())
                restart(*self);
            check(forced);
        };
        return callback;
    };
    return {make(false), make(true)};
}

void MyGameTeacherSubPanel::restartWaitingForJoinTimer(const Callback &callback)
{
    restartPollChain(joinTimerCounter, u"JOIN"_s, callback);
}

void MyGameTeacherSubPanel::waitingForJoinTimer(const Callback &callback)
{
    pollChainStep(joinTimerCounter, u"JOIN"_s, callback);
}

void MyGameTeacherSubPanel::restartPollChain(int64_t &counter, const QString &window, const Callback &callback)
{
    if (counter != -1)
        return;
    counter = pollCount;
    pollChainStep(counter, window, callback);
}

void MyGameTeacherSubPanel::pollChainStep(int64_t &counter, const QString &window, const Callback &callback)
{
    if (counter <= 0) {
        counter = -1;
        return;
    }
    int64_t delay = ordinaryDelayMs;
    if (counter == pollCount) {
        delay = shortDelayMs;
    } else if (joinedNicknameV.size() + finishedNicknameV.size()
               != previousJoinedNicknameV.size() + previousFinishedNicknameV.size()) {
        counter = pollCount;
        delay = shortDelayMs;
    }
    schedule(
        [this, &counter, window, callback] {
            if (windowType == window && m_mainPanel.isMyGameTeacherSubPanelLastOpened())
                detach(pollForChain(counter, window, callback));
            else
                counter = -1;
        },
        delay);
}

QCoro::Task<> MyGameTeacherSubPanel::pollForChain(int64_t &counter, QString window, Callback callback)
{
    const auto keep = shared_from_this();
    auto reached = std::make_shared<bool>(false);
    // Named, not a temporary of the awaited call: the compiler destroys those twice.
    const Callback continuation = [this, &counter, window, callback, reached] {
        *reached = true;
        if (callback)
            callback();
        --counter;
        pollChainStep(counter, window, callback);
    };
    try {
        co_await refreshStat2(continuation);
    } catch (...) {
        if (!isGone())
            showRequestFailure(std::current_exception());
    }
    if (!*reached)
        counter = -1;
}

// --- the statistics poll and the list

void MyGameTeacherSubPanel::refreshStat(Callback callback)
{
    runInProgress([this, callback = std::move(callback)] { return refreshStat2(callback); });
}

QCoro::Task<> MyGameTeacherSubPanel::refreshStat2(Callback callback)
{
    const auto keep = shared_from_this();
    if (!againstComputerOpponents) {
        QString fields = pinAndIdFields();
        if (isStudent)
            fields += u"&game_nickname="_s + MySearchSharedThread::encodeTextValue(nickname);
        const QString window = windowType;
        const QString path = u"sync/gamestat.php"_s;
        const Text reply = co_await sendGameRequest(path, fields);
        // A reply for a window that has gone meanwhile (the board is up) would replace its lists.
        if (!reply || isGone() || windowType != window)
            co_return;
        importGameStatisticsXML(reply);
    }
    MyUtil::post(whileOpen([this, callback] {
        try {
            refreshStat3(callback);
        } catch (...) {
            showRequestFailure(std::current_exception());
        }
    }));
}

void MyGameTeacherSubPanel::refreshStat3(const Callback &callback)
{
    if (errorCode == u"NO_PIN"_s)
        showNoPinMessage();
    if (errorCode == u"NO_LOGIN"_s) {
        MyUtil::msgError2(
            tr(u"You_have_not_logged_in_to_the_game_yet_or_your_previous_login_has_been_deleted_"_s));
        // The student logs in again; the teacher's page closes.
        if (isStudent)
            loadGameStudentMainLayout(againstComputerOpponents);
        else if (m_mainPanel.isLastStackSubPanel(this))
            m_mainPanel.goBack(false);
        return;
    }
    drawPlayerList();
    gamePlayerCountTextView.setText(QString::number(joinedNicknameV.size()));
    gamePlayerCountTextTextView.setText(countCaption(joinedNicknameV.size(), u"_1_player"_s, u"_2_players"_s));
    gameResultCountTextView.setText(QString::number(finishedNicknameV.size()));
    gameResultCountTextTextView.setText(countCaption(finishedNicknameV.size(), u"_1_result"_s, u"_2_results"_s));
    rebuild();
    if (callback)
        callback();
}

void MyGameTeacherSubPanel::drawPlayerList()
{
    // The widgets drawn from the items live until the next rebuild, which comes later from the
    // event loop: the items are kept and used again, never deleted under them.
    for (auto &item : playerItemTextViews)
        m_spareItems.push_back(std::move(item));
    playerItemTextViews.clear();
    if (isStudent && windowType == u"RESULT"_s) {
        listArea = ListArea::Score;
        const qsizetype own = finishedNicknameV.indexOf(nickname.value_or(QString()));
        const int64_t score = own >= 0 ? finishedScoreV.get(own) : 0;
        gameScoreMessageTextView.setText(tr(u"Congratulation_"_s));
        gameScoreMessageTextView.setVisibility(score < congratulationScorePerTask * taskCount ? View::GONE
                                                                                               : View::VISIBLE);
        gameScoreTextView.setText(QString::number(score));
        gameScoreTextTextView.setText(tr(score <= 1 ? u"_1_score"_s : u"_2_scores"_s));
        return;
    }
    if (listArea == ListArea::Invite)
        return;
    listArea = ListArea::Players;
    const bool joining = windowType == u"JOIN"_s;
    for (const QString &player : joining ? joinedNicknameV : finishedNicknameV) {
        std::unique_ptr<TextView> item;
        if (m_spareItems.empty()) {
            item = std::make_unique<TextView>();
        } else {
            item = std::move(m_spareItems.back());
            m_spareItems.pop_back();
        }
        item->id = u"gamePlayerTextView"_s;
        item->setText(player);
        item->onClickListener = nullptr;
        if (joining && !isStudent)
            item->setOnClickListener(whileOpen([this, player] {
                MyUtil::msgYesNo(player, tr(u"Are_you_sure_you_want_to_delete_the_player_"_s),
                                 whileOpen([this, player] { deletePlayer(player); }), nullptr, tr(u"Delete"_s),
                                 tr(u"No"_s));
            }));
        playerItemTextViews.push_back(std::move(item));
    }
}

// --- removing a player, starting the game

void MyGameTeacherSubPanel::deletePlayer(const QString &playerNickname)
{
    runInProgress([this, playerNickname] { return deletePlayer2(playerNickname); });
}

QCoro::Task<> MyGameTeacherSubPanel::deletePlayer2(QString playerNickname)
{
    const auto keep = shared_from_this();
    const QString path = u"sync/gamedeleteplayer.php"_s;
    const QString fields =
        pinAndIdFields() + u"&delete_nickname="_s + MySearchSharedThread::encodeTextValue(playerNickname);
    const Text reply = co_await sendGameRequest(path, fields);
    if (!reply || isGone())
        co_return;
    const Callback none;
    co_await refreshStat2(none);
}

void MyGameTeacherSubPanel::checkToLoadWaitingForResults(bool forced)
{
    if (isStudent || !forced)
        return;
    if (joinedNicknameV.empty()) {
        MyUtil::msgError2(
            tr(u"Not_a_single_player_has_joined__Please_tell_the_players_to_log_in_by_entering_the_code_"_s));
        return;
    }
    const QString count = MyUtil::getNumberStr(joinedNicknameV.size(), tr(u"_1_player"_s).toLower(),
                                               tr(u"_2_players"_s).toLower());
    MyUtil::msgYesNo(QString(), tr(u"Are_all_players_joined__Can_the_group_competition_start_"_s) + u'\n' + count,
                     whileOpen([this] { runInProgress([this] { return gameCanStart(); }); }), nullptr, tr(u"Yes"_s),
                     tr(u"No"_s));
}

QCoro::Task<> MyGameTeacherSubPanel::gameCanStart()
{
    const auto keep = shared_from_this();
    // Named, not temporaries of the awaited call: the compiler destroys those twice.
    const QString path = u"sync/gamecanstart.php"_s;
    const bool started = co_await sendStartOrEnd(path, true);
    if (started)
        MyUtil::post(whileOpen([this] {
            loadWaitingForResultsLayout();
            rebuild();
        }));
}

QCoro::Task<bool> MyGameTeacherSubPanel::sendStartOrEnd(QString path, bool refuseEnded)
{
    const auto keep = shared_from_this();
    const Text reply = co_await sendGameRequest(path, pinAndIdFields());
    if (!reply || isGone())
        co_return false;
    importGameStartXML(reply);
    if (errorCode == u"NO_PIN"_s) {
        showNoPinMessage();
        co_return false;
    }
    if (refuseEnded && errorCode == u"GAME_OVER"_s) {
        MyUtil::msgError2(tr(u"This_game_is_over_"_s));
        co_return false;
    }
    importGameStatisticsXML(reply);
    co_return true;
}
