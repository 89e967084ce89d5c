#include "search/WordIndexBuilder.h"

#include "db/MyWordLearningDbFile.h"
#include "search/MySearchSubPanel.h"
#include "util/MyUtilString.h"

#include <QSet>

#include <algorithm>

using Field = TableFileWriter::Field;

void WordIndexBuilder::add(int64_t row, const QString &text, int type, int64_t weight)
{
    if (text.isEmpty())
        return;
    QSet<QString> seen;
    for (const QString &piece : MyUtilString::tokenize(text.toLower(), MySearchSubPanel::initSearchDelimsStr())) {
        if (piece.size() < 2 || seen.contains(piece))
            continue;
        seen.insert(piece);
        // "\t" sorts before every character of a word, so the keys sort as their three parts do.
        const QString key = MyWordLearningDbFile::withoutAccents(piece) + u'\t' + piece + u'\t' + QChar(u'0' + type);
        auto at = m_keys.constFind(key);
        if (at == m_keys.cend()) {
            at = m_keys.insert(key, qsizetype(m_entries.size()));
            m_entries.emplace_back();
        }
        m_entries[size_t(*at)].push_back({row, weight});
    }
}

std::vector<WordIndexBuilder::Row> WordIndexBuilder::takeRows(qsizetype maxIdsPerRow)
{
    QStringList keys = m_keys.keys();
    std::sort(keys.begin(), keys.end());
    std::vector<Row> rows;
    rows.reserve(size_t(keys.size()));
    const size_t perRow = size_t(std::max<qsizetype>(1, maxIdsPerRow));
    for (const QString &key : keys) {
        const QStringList parts = key.split(u'\t');
        const std::vector<Entry> &entries = m_entries[size_t(m_keys.value(key))];
        for (size_t from = 0; from < entries.size(); from += perRow) {
            Row row{parts[0], parts[1], parts[2].toInt(), {}, {}};
            const size_t to = std::min(entries.size(), from + perRow);
            row.wordIds.reserve(qsizetype(to - from));
            row.lengths.reserve(qsizetype(to - from));
            for (size_t i = from; i < to; ++i) {
                row.wordIds << entries[i].row;
                row.lengths << entries[i].weight;
            }
            rows.push_back(std::move(row));
        }
    }
    m_keys.clear();
    m_entries.clear();
    return rows;
}

TableFileWriter::Table WordIndexBuilder::table(const std::vector<Row> &rows, bool withLengths)
{
    TableFileWriter::Table t;
    t.columns = {QStringLiteral("WORD"), QStringLiteral("WORD_ORIG"), QStringLiteral("TYPE"), QStringLiteral("WORDIDS")};
    if (withLengths)
        t.columns << QStringLiteral("LENGTHS");
    t.addProperty(QStringLiteral("DATASTORE_TYPE"), Value(QStringLiteral("ENGLISHWORDINDEX")));
    t.rows.reserve(qsizetype(rows.size()));
    for (const Row &row : rows) {
        TableFileWriter::Record record{Field::text(row.word), Field::text(row.wordOrig), Field::integer(row.type),
                                       Field::ints(row.wordIds)};
        if (withLengths)
            record << Field::shorts(row.lengths);
        t.rows.append(record);
    }
    return t;
}
