#include "lexora-server/SharedListConversations.h"

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInRoutes.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Values = QMap<QString, QString>;

// The kept values of one synchronised row, by column name.
Values rowValues(StandInState &state, const QString &email, const QString &table, const QString &unique)
{
    Values values;
    for (const auto &row : state.rows(u"SELECT name, value FROM sync_value WHERE email = ? AND short_table = ?"
                                      " AND unique_code = ? AND kind <> 'null'"_s,
                                      {email, table, unique}))
        values.insert(*row[0], row[1].value_or(QString()));
    return values;
}

struct SharedList {
    QString email;
    int64_t regEmailId = 0;
    Values values;
};

// Every list the accounts share, in the order of account and key.
std::vector<SharedList> sharedLists(StandInState &state)
{
    std::vector<SharedList> lists;
    for (const auto &row : state.rows(
             u"SELECT r.email, r.unique_code, a.reg_email_id FROM sync_row r JOIN sync_account a ON a.email = r.email"
             " WHERE r.short_table = 'DIZE_LC' AND r.deleted = 0 ORDER BY a.reg_email_id, r.unique_code"_s)) {
        Values values = rowValues(state, *row[0], u"DIZE_LC"_s, *row[1]);
        if (values.value(u"module_code"_s) == u"CUSTOM" && values.value(u"shared"_s) == u"Y")
            lists.push_back({*row[0], row[2]->toLongLong(), std::move(values)});
    }
    return lists;
}

bool matches(const Values &list, const QStringList &words)
{
    const QString text = QStringList{list.value(u"name"_s), list.value(u"description"_s), list.value(u"folder_name"_s),
                                     list.value(u"tags"_s)}
                             .join(u' ')
                             .toLower();
    return std::all_of(words.begin(), words.end(), [&](const QString &word) { return text.contains(word); });
}

// The list's entries that were not deleted, in their order.
std::vector<Values> entries(StandInState &state, const SharedList &list)
{
    std::vector<Values> found;
    for (const auto &row : state.rows(u"SELECT unique_code FROM sync_row WHERE email = ? AND short_table = 'DIZE_LCD'"
                                      " AND deleted = 0 ORDER BY unique_code"_s,
                                      {list.email})) {
        Values entry = rowValues(state, list.email, u"DIZE_LCD"_s, *row[0]);
        if (entry.value(u"module_code"_s) == u"CUSTOM" && entry.value(u"category_code"_s) == list.values.value(u"category_code"_s))
            found.push_back(std::move(entry));
    }
    std::stable_sort(found.begin(), found.end(), [](const Values &a, const Values &b) {
        return a.value(u"order_num"_s).toLongLong() < b.value(u"order_num"_s).toLongLong();
    });
    return found;
}

QString attribute(const QString &name, const QString &value)
{
    return value.isEmpty() ? QString() : u' ' + name + u"=\""_s + StandInServer::base64(value) + u'"';
}

QString categoryElement(StandInState &state, const SharedList &list)
{
    const Values &v = list.values;
    const QString module = v.value(u"module_code"_s);
    const QString category = v.value(u"category_code"_s);
    QString element = u"<category"_s + attribute(u"PROGRAM_TYPE"_s, u"DIZE"_s)
                      + u" REG_EMAIL_ID=\"%1\""_s.arg(list.regEmailId)
                      + attribute(u"TABLE_UNIQUE_CODE"_s, module + u'|' + category) + attribute(u"MODULE_CODE"_s, module)
                      + attribute(u"CATEGORY_CODE"_s, category);
    for (const char16_t *column : {u"lang1", u"lang2", u"is_quiz", u"quiz_header_xml", u"difficulty", u"primary_tag",
                                   u"tags", u"name", u"description", u"folder_name", u"image_url", u"image_author"}) {
        const QString name = QString::fromUtf16(column);
        element += attribute(name.toUpper(), v.value(name));
    }
    return element + u" WORD_COUNT=\"%1\"/>\n"_s.arg(entries(state, list).size());
}

} // namespace

SharedListConversations::SharedListConversations(StandInServer &server) : m_server(server) {}

void SharedListConversations::addRoutes(StandInRoutes &routes)
{
    routes.add({u"/sync/search.php"_s, {}, {}}, [this](const StandInRequest &request) {
        StandInState &state = m_server.state();
        const QStringList words = request.text(u"search"_s).toLower().simplified().split(u' ', Qt::SkipEmptyParts);
        const qsizetype from = std::max(0, request.plain(u"fromrow"_s).toInt());
        const qsizetype count = std::clamp(request.plain(u"count"_s).toInt(), 0, maxCount);
        QString reply = u"<result>\n"_s;
        qsizetype found = 0;
        for (const SharedList &list : sharedLists(state)) {
            if (found >= from + count)
                break;
            if (matches(list.values, words) && found++ >= from)
                reply += categoryElement(state, list);
        }
        return StandInServer::ok(reply + u"</result>\n"_s);
    });

    routes.add({u"/sync/downloadshared.php"_s, {}, {}}, [this](const StandInRequest &request) {
        StandInState &state = m_server.state();
        const int64_t account = request.plain(u"reg_email_id"_s).toLongLong();
        const QString module = request.text(u"module_code"_s);
        const QString category = request.text(u"category_code"_s);
        for (const SharedList &list : sharedLists(state)) {
            if (list.regEmailId != account || list.values.value(u"module_code"_s) != module
                || list.values.value(u"category_code"_s) != category)
                continue;
            QString reply = u"<result>\n<category"_s + attribute(u"quiz_header_xml"_s, list.values.value(u"quiz_header_xml"_s))
                            + attribute(u"folder_name"_s, list.values.value(u"folder_name"_s)) + u"/>\n"_s;
            for (const Values &entry : entries(state, list)) {
                const QString code = entry.value(u"word_code"_s);
                const Values word = rowValues(state, list.email, u"DIZE_LWX"_s, code);
                reply += u"<categorydetail"_s + attribute(u"word_code"_s, code)
                         + u" order_num=\"%1\""_s.arg(entry.value(u"order_num"_s).toLongLong())
                         + attribute(u"subcategory_code"_s, entry.value(u"subcategory_code"_s));
                for (const char16_t *column : {u"word1", u"word2", u"word1_search", u"word2_search", u"source",
                                               u"image_url", u"image_author", u"quiz_xml", u"modify_date"})
                    reply += attribute(QString::fromUtf16(column), word.value(QString::fromUtf16(column)));
                reply += u"/>\n"_s;
            }
            return StandInServer::ok(reply + u"</result>\n"_s);
        }
        return StandInServer::ok(u"ERROR: there is no such shared list\n"_s);
    });

    routes.add({u"/sync/downloaded.php"_s, {}, {}},
               [](const StandInRequest &) { return StandInServer::ok(u"<result></result>\n"_s); });
}
