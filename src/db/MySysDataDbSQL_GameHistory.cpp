#include "db/MySysDataDbSQL.h"

#include "db/LearnerSqlText.h"
#include "util/MyDataStore.h"

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

namespace {

QString gameCondition(int64_t gameId) { return u" WHERE game_id="_s + QString::number(gameId); }

} // namespace

std::shared_ptr<MyDataStore> MySysDataDbSQL::getLearnGames(std::optional<int64_t> gameId, bool withXml)
{
    QList<int> types{5, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 3, 3, 5, 1};
    QString columns = u"game_id, game_pin, student_nickname, name, image_url, is_quiz, quiz_header_xml, "
                      u"orig_module_code, orig_category_code, task_count, player_count, expirationdatetime, "
                      u"modify_date, mod_up_id, mod_dev_id"_s;
    if (withXml) {
        columns += u", game_xml, game_result_xml"_s;
        types << 3 << 3;
    }
    const bool allGames = !gameId || *gameId == 0;
    return query(u"SELECT "_s + columns + u" FROM learngame"_s + (allGames ? QString() : gameCondition(*gameId))
                     + u" ORDER BY modify_date DESC"_s,
                 types);
}

void MySysDataDbSQL::setLearnGame(int64_t gameId, const LearnGameValues &v)
{
    execSQL(u"INSERT OR REPLACE INTO learngame (game_id, game_pin, student_nickname, name, image_url, is_quiz, "
            u"quiz_header_xml, orig_module_code, orig_category_code, task_count, player_count, game_xml, "
            u"expirationdatetime, game_result_xml, modify_date, mod_up_id, mod_dev_id) VALUES ("_s
                + placeholders(15) + u", 0, 0)"_s,
            {gameId, v.gamePin, v.studentNickname, v.name, v.imageUrl, v.isQuiz, v.quizHeaderXml, v.origModuleCode,
             v.origCategoryCode, numberValue(v.taskCount), numberValue(v.playerCount), v.gameXml,
             dateTimeValue(v.expirationDate), v.gameResultXml, dateTimeValue(v.modifyDate)});
}

void MySysDataDbSQL::deleteLearnGame(int64_t gameId)
{
    const auto games = query(u"SELECT game_id FROM learngame"_s + gameCondition(gameId), {5});
    for (int64_t row = 0; row < games->getRowCount(); ++row)
        addSyncDeleted(u"learngame"_s, QString::number(games->getLongValueAt2(row, 0).value_or(gameId)));
    execSQL(u"DELETE FROM learngame"_s + gameCondition(gameId));
}
