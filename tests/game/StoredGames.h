#pragma once

#include "db/MySysDataDbSQL.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilDate.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Games of the local history written straight into the table, as the game page would have stored
// them: a choose game on the own list "L1" with its ended statistics reply.
namespace StoredGames {

inline QString b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text); }

struct Player {
    QString name;
    int score;
};

// A statistics reply of an ended game with these finished players.
inline QString statistics(const std::vector<Player> &players)
{
    QString reply = QStringLiteral("<gamestatus game_status=\"END\" />\n");
    for (const Player &p : players)
        reply += QStringLiteral("<gamestatlogin nickname=\"%1\" email=\"\" host1=\"\" host2=\"\" result_count=\"1\" "
                                "game_score=\"%2\" game_result=\"\" />\n")
                     .arg(b64(p.name))
                     .arg(p.score);
    return reply;
}

inline QString description(const QString &deadline)
{
    QString text = QStringLiteral("<game module_code=\"%1\" category_code=\"%2\" subcategory_code=\"\" "
                                  "category_name=\"%3\" category_image_url=\"\" category_is_quiz=\"%4\" "
                                  "category_quiz_header_xml=\"\" learnMode=\"LEARNCHOOSE\" dizeWordMode=\"DIZE\" "
                                  "hideEnText=\"N\" hideHuText=\"N\" needstudentlogin=\"N\"")
                       .arg(b64(QStringLiteral("CUSTOM")), b64(QStringLiteral("L1")), b64(QStringLiteral("Colours")),
                            b64(QStringLiteral("N")));
    if (!deadline.isEmpty())
        text += QStringLiteral(" expirationdatetime=\"") + deadline + u'"';
    return text + QStringLiteral(" />\n");
}

// The game of that id, PIN 100000 + id, dated "yyyy-MM-dd HH:mm:ss"; a deadline makes it homework,
// a nickname a student's game.
inline void storeGame(MySysDataDbSQL &db, int64_t id, const QString &name, const QString &date,
                      const std::optional<QString> &nickname, const std::vector<Player> &players = {},
                      const QString &deadline = QString())
{
    MySysDataDbSQL::LearnGameValues v;
    v.gamePin = QString::number(100000 + id);
    v.studentNickname = nickname;
    v.name = name;
    v.isQuiz = QStringLiteral("N");
    v.origModuleCode = QStringLiteral("CUSTOM");
    v.origCategoryCode = QStringLiteral("L1");
    v.taskCount = 3;
    v.playerCount = int64_t(players.size());
    v.gameXml = description(deadline);
    if (!deadline.isEmpty())
        v.expirationDate = MyUtilDate::covertStringToInstallDateTime(deadline);
    v.gameResultXml = statistics(players);
    v.modifyDate = MyUtilDate::covertStringToInstallDateTime(date);
    db.setLearnGame(id, v);
}

} // namespace StoredGames
