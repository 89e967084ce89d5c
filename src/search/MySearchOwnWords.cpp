#include "search/MySearchOwnWords.h"

#include "db/MyLearnWordExtFilter.h"
#include "db/MyRowChangeLog.h"
#include "db/MySysDataDbSQL.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <functional>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

bool s_held = false;

// Rows read between two turns of the event loop: a few milliseconds.
constexpr int64_t ROWS_PER_STEP = 2000;
// Changed rows read again by one statement.
constexpr qsizetype CHANGES_PER_READ = 500;

constexpr char TABLE[] = "learnwordext";
const QString SELECT_ROWS =
    u"SELECT rowid, word_code, word1, word2, word1_search, word2_search, quiz_xml IS NOT NULL FROM "_s +
    QLatin1StringView(TABLE);

// SQLite orders texts by their UTF-8 bytes, that is by code point; UTF-16 units order the same
// but for the surrogates, which stand for code points above every other unit.
int compareCodePoints(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0xD800 && y >= 0xD800) {
            x = x >= 0xE000 ? char16_t(x - 0x800) : char16_t(x + 0x2000);
            y = y >= 0xE000 ? char16_t(y - 0x800) : char16_t(y + 0x2000);
        }
        return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Nulls first, as ORDER BY puts them.
bool codeBefore(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (!a || !b)
        return !a && b;
    return compareCodePoints(*a, *b) < 0;
}

} // namespace

MySearchOwnWords::MySearchOwnWords(MySysDataDbSQL &db)
    : m_db(db), m_handle(db.handle()), m_since(db.rowChanges().serial())
{
}

void MySearchOwnWords::hold(bool held) { s_held = held; }

MySearchOwnWords *MySearchOwnWords::ready(MySysDataDbSQL &db)
{
    if (db.ownWordSearch) {
        auto *words = static_cast<MySearchOwnWords *>(db.ownWordSearch.get());
        if (!words->m_read)
            return nullptr;
        const Freshness freshness = words->bringUpToDate();
        if (freshness != Freshness::Lost)
            return freshness == Freshness::Current ? words : nullptr;
        db.ownWordSearch.reset();
    }
    if (s_held)
        return nullptr;
    const std::shared_ptr<MySearchOwnWords> words(new MySearchOwnWords(db));
    db.ownWordSearch = words;
    words->postReadStep();
    return nullptr;
}

MySearchOwnWords::Freshness MySearchOwnWords::bringUpToDate()
{
    MyRowChangeLog &log = m_db.rowChanges();
    const int64_t now = log.serial();
    const auto changes = log.changesSince(TABLE, m_since);
    if (changes && changes->empty()) {
        m_since = now;
        return Freshness::Current;
    }
    // Inside a transaction the table holds changes that may still be rolled back.
    if (!sqlite3_get_autocommit(m_handle))
        return Freshness::Pending;
    if (!changes)
        return Freshness::Lost;
    std::vector<int64_t> changed;
    changed.reserve(changes->size());
    for (const MyRowChangeLog::Change &change : *changes)
        changed.push_back(change.rowid);
    takeInChanges(std::move(changed));
    m_since = now;
    return Freshness::Current;
}

void MySearchOwnWords::postReadStep()
{
    QMetaObject::invokeMethod(
        m_steps.get(),
        [this] {
            try {
                if (!readStep())
                    postReadStep();
            } catch (...) {
                // The table answers the search, as before the reading: the rows go once this
                // step has returned.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [db = &m_db, self = this] {
                        if (db->ownWordSearch.get() == self)
                            db->ownWordSearch.reset();
                    },
                    Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

bool MySearchOwnWords::readStep()
{
    const QList<QList<Value>> read = m_db.queryRows(
        SELECT_ROWS + u" WHERE rowid > ? ORDER BY rowid LIMIT ?"_s, {Value(m_lastReadRowid), Value(ROWS_PER_STEP)});
    for (const QList<Value> &values : read)
        m_rows.push_back(rowOf(values));
    if (!read.isEmpty())
        m_lastReadRowid = m_rows.back().rowid;
    if (read.size() == ROWS_PER_STEP)
        return false;
    // Rows written meanwhile are among the changes, read again before the first answer.
    std::ranges::stable_sort(m_rows, codeBefore, &Row::code);
    m_read = true;
    return true;
}

MySearchOwnWords::Row MySearchOwnWords::rowOf(const QList<Value> &values)
{
    Row row;
    row.rowid = MyDataStore::convertToInteger(values[0]).value_or(0);
    row.code = MyDataStore::convertToString(values[1]);
    for (size_t i = 0; i < row.texts.size(); ++i)
        row.texts[i] = MyDataStore::convertToString(values[qsizetype(i) + 2]);
    row.quiz = MyDataStore::convertToInteger(values[6]).value_or(0) != 0;
    return row;
}

void MySearchOwnWords::takeInChanges(std::vector<int64_t> changed)
{
    std::ranges::sort(changed);
    const auto [end, last] = std::ranges::unique(changed);
    changed.erase(end, last);
    std::vector<Row> fresh;
    for (size_t from = 0; from < changed.size(); from += size_t(CHANGES_PER_READ)) {
        const size_t count = std::min(changed.size() - from, size_t(CHANGES_PER_READ));
        QList<Value> rowids;
        for (size_t i = from; i < from + count; ++i)
            rowids.append(Value(changed[i]));
        const QString marks = u"?"_s + u", ?"_s.repeated(qsizetype(count) - 1);
        for (const QList<Value> &values : m_db.queryRows(SELECT_ROWS + u" WHERE rowid IN ("_s + marks + u')', rowids))
            fresh.push_back(rowOf(values));
    }
    // A row replaced under its code by INSERT OR REPLACE went without a note: the code's new row
    // takes its place.
    std::unordered_set<int64_t> changedRows(changed.begin(), changed.end());
    QSet<QString> freshCodes;
    for (const Row &row : fresh)
        if (row.code)
            freshCodes.insert(*row.code);
    std::erase_if(m_rows, [&](const Row &row) {
        return changedRows.contains(row.rowid) || (row.code && freshCodes.contains(*row.code));
    });
    std::ranges::sort(fresh, codeBefore, &Row::code);
    const auto middle = m_rows.insert(m_rows.end(), fresh.begin(), fresh.end());
    std::inplace_merge(m_rows.begin(), middle, m_rows.end(),
                       [](const Row &a, const Row &b) { return codeBefore(a.code, b.code); });
}

QStringList MySearchOwnWords::find(const MyLearnWordExtFilter &filter, int64_t limit) const
{
    using Column = MyLearnWordExtFilter::Column;
    static const QString quizMark;
    const Row *row = nullptr;
    const std::function<const QString *(Column)> cell = [&row](Column column) -> const QString * {
        const auto text = [](const std::optional<QString> &value) { return value ? &*value : nullptr; };
        switch (column) {
        case Column::WordCode:
            return text(row->code);
        case Column::Word1:
            return text(row->texts[0]);
        case Column::Word2:
            return text(row->texts[1]);
        case Column::Word1Search:
            return text(row->texts[2]);
        case Column::Word2Search:
            return text(row->texts[3]);
        case Column::QuizXml:
            return row->quiz ? &quizMark : nullptr;
        case Column::Source:
            break;
        }
        throw MyException(u"The own words held for the search have no source"_s);
    };
    QStringList codes;
    for (const Row &candidate : m_rows) {
        if (limit > 0 && codes.size() >= limit)
            break;
        row = &candidate;
        if (filter.matches(cell))
            codes.append(candidate.code.value_or(QString()));
    }
    return codes;
}
