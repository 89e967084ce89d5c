// The page's game in the local game history, one row per game id, and a stored game opened again
// on its scoreboard.

#include "game/MyGameTeacherSubPanel.h"

#include "db/MySysDataDbSQL.h"
#include "game/MyGameHistorySubPanel.h"
#include "learn/MyLearnPanelInputs.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;

void MyGameTeacherSubPanel::saveGameToDatabase()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    MySysDataDbSQL::LearnGameValues values;
    values.gameXml = exportGameDetailXML();
    if (!gameCreateDate) {
        const auto stored = db.getLearnGames(gameId, false);
        if (stored->getRowCount() > 0)
            gameCreateDate = MyUtilDate::covertStringToInstallDateTime(stored->getStringValueAt(0, u"modify_date"_s));
        if (!gameCreateDate)
            gameCreateDate = MyUtil::getTodayNow();
    }
    if (const auto history = MyGameHistorySubPanel::kept())
        history->mustRefresh = true;
    values.gamePin = gamePin;
    values.studentNickname = nickname;
    values.name = getGameName();
    values.imageUrl = categoryImageUrl;
    values.isQuiz = categoryIsQuiz;
    values.quizHeaderXml = categoryQuizHeaderXml;
    values.origModuleCode = moduleCategorySubCategory.moduleCode();
    values.origCategoryCode = moduleCategorySubCategory.categoryCode();
    values.taskCount = learnPanelInputs->wordCodeV->size();
    values.playerCount = joinedNicknameV.size();
    values.expirationDate = expirationDateTime;
    values.gameResultXml = lastStatisticsXml;
    values.modifyDate = gameCreateDate;
    db.setLearnGame(gameId, values);
}

void MyGameTeacherSubPanel::loadExistingGame(int64_t storedGameId)
{
    openedFromHistory = true;
    const auto rows = AppUtil::getSysDataDb().getLearnGames(storedGameId, true);
    if (rows->getRowCount() == 0)
        throw MyException(u"The game is no longer in the game history."_s);
    const auto cell = [&rows](const char16_t *column) { return rows->getStringValueAt(0, QString::fromUtf16(column)); };
    gameId = storedGameId;
    gamePin = cell(u"game_pin");
    nickname = cell(u"student_nickname");
    moduleCategorySubCategory =
        MyModuleCategorySubCategory(u"CUSTOM"_s, cell(u"orig_category_code"), cell(u"name"), std::nullopt);
    categoryImageUrl = cell(u"image_url");
    categoryIsQuiz = cell(u"is_quiz");
    categoryQuizHeaderXml = cell(u"quiz_header_xml");
    taskCount = rows->getLongValueAt(0, u"task_count"_s).value_or(0);
    learnPanelInputs->clear();
    if (nickname.value_or(QString()).isEmpty())
        isStudent = false;
    // The description names a deadline only for homework; nothing of an earlier game may stay.
    expirationDateTime.reset();
    importGameDetailXML(cell(u"game_xml"));
    importGameStatisticsXML(cell(u"game_result_xml"));

    const auto showBoard = [this] {
        loadScoreboardLayout();
        rebuild();
    };
    if (!isHomeworkGame() && !finishedNicknameV.empty()) {
        MyUtil::post(whileOpen(showBoard));
        return;
    }
    refreshStat([this, showBoard] {
        MyUtil::post(whileOpen([this, showBoard] {
            if (isHomeworkGame() && errorCode.value_or(QString()).isEmpty())
                saveGameToDatabase();
            showBoard();
        }));
    });
}
