// The end of a game: the wait for everybody's results on its own polling chain, the teacher's
// end request, and the scoreboard that every game road ends on.

#include "game/MyGameTeacherSubPanel.h"

#include "MyAppMainPanel.h"
#include "mp3/MyPlayMp3.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr size_t boardRows = 5;

} // namespace

// --- waiting for results

void MyGameTeacherSubPanel::loadWaitingForResultsLayout()
{
    setWindow(u"RESULT"_s, u"Waiting_for_results_to_be_submitted"_s);
    fillWaitingHeader(false);
    gamePinLinearLayout.setVisibility(View::VISIBLE);
    resultsTimerCounter = -1;
    const auto [plain, end] = pollCallbacks([this](const Callback &self) { restartWaitingForResultsTimer(self); },
                                            [this](bool forced) { checkToLoadScoreboard(forced); });
    gamePlayerCountLinearLayout.setVisibility(View::VISIBLE);
    gamePlayerCountLinearLayout.setOnClickListener(whileOpen([this, plain] { refreshStat(*plain); }));
    gameResultCountLinearLayout.setVisibility(View::VISIBLE);
    gameResultCountLinearLayout.setOnClickListener(whileOpen([this, plain] { refreshStat(*plain); }));
    gameStartButton.setText(tr(isStudent ? u"Go_to_the_end_result"_s : u"Close_game"_s));
    gameStartButton.enabled = true;
    gameStartButton.setOnClickListener(whileOpen([this, end] { refreshStat(*end); }));
    listArea = ListArea::Players;
    refreshStat3(*plain);
    if (playMp3)
        detach(playMp3->stopPlay());
}

void MyGameTeacherSubPanel::restartWaitingForResultsTimer(const Callback &callback)
{
    restartPollChain(resultsTimerCounter, u"RESULT"_s, callback);
}

void MyGameTeacherSubPanel::waitingForResultsTimer(const Callback &callback)
{
    pollChainStep(resultsTimerCounter, u"RESULT"_s, callback);
}

void MyGameTeacherSubPanel::checkToLoadScoreboard(bool forced)
{
    const auto over = [this] { runInProgress([this] { return gameOver(); }); };
    if (isStudent) {
        if (gameStatus == u"END"_s) {
            loadScoreboardLayout();
            rebuild();
        } else if (forced) {
            MyUtil::myToast(
                tr(u"Not_everyone_has_submitted_their_results_yet__We_have_to_wait_a_bit_for_the_end_result_"_s),
                false);
        }
        return;
    }
    // Once the end request is on its way, or the board is up, a poll's check ends nothing more.
    if (m_endRequested || windowType != u"RESULT"_s)
        return;
    if (!joinedNicknameV.empty() && joinedNicknameV.size() == finishedNicknameV.size())
        over();
    else if (forced)
        MyUtil::msgYesNo(QString(),
                         tr(u"Not_everyone_has_submitted_their_results_yet__Are_you_sure_you_want_to_close_the_game_"_s),
                         whileOpen(over), nullptr, tr(u"Yes"_s), tr(u"No"_s));
}

QCoro::Task<> MyGameTeacherSubPanel::gameOver()
{
    if (m_endRequested)
        co_return;
    const auto keep = shared_from_this();
    // Cleared however the request ends, so a failed end can be asked again.
    const std::shared_ptr<void> pending(nullptr, [this](void *) { m_endRequested = false; });
    m_endRequested = true;
    // Named, not temporaries of the awaited call, and awaited outside the condition: the compiler
    // destroys those temporaries twice and never frees a task awaited in a condition.
    const QString path = u"sync/gameend.php"_s;
    const bool ended = co_await sendStartOrEnd(path, false);
    if (ended)
        MyUtil::post(whileOpen([this] {
            loadScoreboardLayout();
            rebuild();
        }));
}

// --- the scoreboard

void MyGameTeacherSubPanel::loadScoreboardLayout()
{
    windowType = u"SCORE"_s;
    curTitle = tr(u"Game"_s) + u": "_s + getGamePinText();
    actionBarColor = MyColor::MyBlue4;
    fillStackSubPanelTitleLayout();
    scoreHeaderTextView.setText(tr(u"Result"_s));
    scoreRows.clear();
    if (!openedFromHistory && !againstComputerOpponents)
        saveGameToDatabase();

    // The four lists move together, highest score last, so the analysis reads them in step.
    std::vector<size_t> order(finishedNicknameV.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return finishedScoreV.get(a) < finishedScoreV.get(b); });
    MyVector<int64_t> scores;
    MyVector<QString> names;
    std::vector<MyGameResultStudentData> records;
    std::vector<std::shared_ptr<MyLearnPanelResults>> results;
    for (const size_t i : order) {
        scores.add(finishedScoreV.get(qsizetype(i)));
        names.add(finishedNicknameV.get(qsizetype(i)));
        records.push_back(finishedStudentDataV[i]);
        results.push_back(i < finishedResultsV.size() ? finishedResultsV[i] : nullptr);
    }
    finishedScoreV = scores;
    finishedNicknameV = names;
    finishedStudentDataV = std::move(records);
    finishedResultsV = std::move(results);

    const QString own = isStudent ? nickname.value_or(QString()) : QString();
    bool ownShown = false;
    for (qsizetype i = finishedNicknameV.size() - 1; i >= 0; --i) {
        const bool isOwn = isStudent && finishedNicknameV.get(i) == own;
        ownShown = ownShown || isOwn;
        scoreRows.push_back({QString::number(scoreRows.size() + 1) + u'.', finishedNicknameV.get(i),
                             QString::number(finishedScoreV.get(i)), isOwn});
        if (scoreRows.size() >= boardRows && !openedFromHistory)
            break;
    }
    if (isStudent && !ownShown) {
        const qsizetype at = finishedNicknameV.indexOf(own);
        if (at >= 0)
            scoreRows.push_back({QString::number(finishedNicknameV.size() - at) + u'.', own,
                                 QString::number(finishedScoreV.get(at)), true});
    }
    scoreCloseButton.setText(tr(u"Close"_s));
    scoreCloseButton.setOnClickListener(whileOpen([this] { m_mainPanel.goBack(); }));
    scoreEvaluateButton.setText(tr(u"Evaluate"_s));
    scoreEvaluateButton.setOnClickListener(whileOpen([this] {
        loadGameAnalyzerLayout();
        rebuild();
    }));
    if (playMp3)
        detach(playMp3->stopPlay());
}
