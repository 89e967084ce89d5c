// Own-word text rows (learnwordext): the texts, picture and quiz data of the learner's own words.
#include "db/LearnerSqlText.h"
#include "db/MySysDataDbSQL.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

namespace {

const QList<int> extTypes = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 1};
// The eight values of a row that the learner edits, in column order after word_code.
const QStringList extValueColumns = {u"word1"_s,  u"word2"_s,     u"word1_search"_s, u"word2_search"_s,
                                     u"source"_s, u"image_url"_s, u"image_author"_s, u"quiz_xml"_s};

} // namespace

MyDataStorePtr MySysDataDbSQL::getLearnWordExts(const Text &wordCode, const MyLearnWordExtFilter &filter,
                                                int64_t rowLimit)
{
    if (isEmptyCode(wordCode) && filter.isEmpty())
        return nullptr;
    SqlConditions conditions;
    conditions.addUnlessEmpty(u"word_code"_s, wordCode);
    if (!filter.isEmpty())
        conditions.addSql(filter.sql(), filter.parameters());
    QString sql = u"SELECT word_code, "_s + extValueColumns.join(u", "_s)
        + u", modify_date, mod_up_id, mod_dev_id FROM learnwordext"_s + conditions.where() + u" ORDER BY word_code"_s;
    if (rowLimit > 0)
        sql += u" LIMIT 0, "_s + QString::number(rowLimit);
    return query(sql, extTypes, conditions.values);
}

void MySysDataDbSQL::setLearnWordExt2(const Text &wordCode, const Text &word1, const Text &word2,
                                      const Text &word1Search, const Text &word2Search, const Text &source,
                                      const Text &imageUrl, const Text &imageAuthor, const Text &quizXml,
                                      const std::optional<Date> &modifyDate, int64_t modUpId, int64_t modDevId,
                                      bool onlyIfChanged)
{
    const QList<Text> values = {word1, word2, word1Search, word2Search, source, imageUrl, imageAuthor, quizXml};
    if (onlyIfChanged && !isEmptyCode(wordCode)) {
        // Read without a row table: a list's save compares every one of its words.
        static const QString storedSql =
            u"SELECT "_s + extValueColumns.join(u", "_s) + u" FROM learnwordext WHERE word_code=?"_s;
        const QList<QList<Value>> stored = queryRows(storedSql, {wordCode});
        if (!stored.isEmpty()) {
            bool same = true;
            for (qsizetype i = 0; i < values.size() && same; ++i)
                same = MyUtil::compare(stored.first()[i], Value(values[i])) == 0;
            if (same)
                return;
        }
    }
    QList<Value> row{wordCode};
    for (const Text &value : values)
        row.append(value);
    row << dateTimeValue(modifyDate) << modUpId << modDevId;
    static const QString insertSql = u"INSERT OR REPLACE INTO learnwordext (word_code, "_s
                                     + extValueColumns.join(u", "_s) + u", modify_date, mod_up_id, mod_dev_id) VALUES ("_s
                                     + placeholders(extValueColumns.size() + 4) + u')';
    execSQL(insertSql, row);
}

void MySysDataDbSQL::setLearnWordExt(const Text &wordCode, const MyDataStorePtr &table)
{
    QList<Text> v(extValueColumns.size());
    if (table && table->getRowCount() > 0)
        for (qsizetype i = 0; i < extValueColumns.size(); ++i)
            v[i] = table->getStringValueAt(0, extValueColumns[i]);
    setLearnWordExt2(wordCode, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], Date(), 0, 0, false);
}

void MySysDataDbSQL::updateLearnWordExtImageUrl(const Text &wordCode, const Text &imageUrl, const Text &imageAuthor)
{
    auto table = getLearnWordExts(wordCode);
    if (!table || table->getRowCount() == 0) {
        setLearnWordExt(wordCode, nullptr);
        table = getLearnWordExts(wordCode);
    }
    if (!table || table->getRowCount() == 0)
        return;
    if (MyUtil::compare(table->getValueAt(0, u"image_url"_s), Value(imageUrl)) == 0
        && MyUtil::compare(table->getValueAt(0, u"image_author"_s), Value(imageAuthor)) == 0)
        return;
    table->setValueAt(Value(imageUrl), 0, u"image_url"_s);
    table->setValueAt(Value(imageAuthor), 0, u"image_author"_s);
    setLearnWordExt(wordCode, table);
}

bool MySysDataDbSQL::isLearnWordExtExists(const Text &wordCode)
{
    const auto rows = query(u"SELECT count(*) FROM learnwordext WHERE word_code=?"_s, {1}, {wordCode});
    return rows->getRowCount() > 0 && rows->getLongValueAt2(0, 0).value_or(0) > 0;
}

void MySysDataDbSQL::deleteLearnWordExt(const Text &wordCode)
{
    const auto rows = query(u"SELECT word_code FROM learnwordext WHERE word_code=?"_s, {3}, {wordCode});
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        addSyncDeleted(u"learnwordext"_s, rows->getStringValueAt2(row, 0).value_or(QString()));
    execSQL(u"DELETE FROM learnwordext WHERE word_code=?"_s, {wordCode});
}
