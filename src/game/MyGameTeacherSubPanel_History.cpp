// Storing the page's game in the local game history, one row per game id.

#include "game/MyGameTeacherSubPanel.h"

#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnPanelInputs.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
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
