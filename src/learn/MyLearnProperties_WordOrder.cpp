// The word order of a round: which of the loaded learning rows take part and in which order.
#include "learn/MyLearnProperties.h"

#include "platform/PlatformRegistry.h"
#include "platform/RandomSource.h"
#include "util/MyDataStore.h"
#include "util/MyUtilDate.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// U+FFFF sorts after every other code unit, so recently shown words come last.
constexpr QChar lastKey(0xFFFF);
constexpr int64_t dayMicros = int64_t(24) * 60 * 60 * 1000 * 1000;

int64_t shownCount(const MyDataStore &rows, int64_t row, int64_t column)
{
    return rows.getLongValueAt2(row, column).value_or(0);
}

// Keeps the rows of the most shown words: the limit comes from the n-th largest shown count.
void thinRarelyShown(MyDataStore &rows, int64_t n)
{
    const int64_t displayed = rows.getColumnNumber(u"displayed"_s);
    std::vector<int64_t> counts;
    counts.reserve(size_t(rows.getRowCount()));
    for (int64_t row = 0; row < rows.getRowCount(); ++row)
        counts.push_back(shownCount(rows, row, displayed));
    std::sort(counts.begin(), counts.end());
    const int64_t b = counts[counts.size() - size_t(n)];
    if (b <= 10)
        return;
    const int64_t limit = b <= 12 ? b : (b + 10) / 2;
    MyVector<MyDataStore::RowPtr> kept;
    for (int64_t row = 0; row < rows.getRowCount(); ++row)
        if (shownCount(rows, row, displayed) >= limit)
            kept.add(rows.getFullRow(row));
    rows.rows() = std::move(kept);
}

struct OrderedCode {
    QString key;
    size_t row;
};

QString textAt(const MyDataStore::Row &cells, int64_t column)
{
    return MyDataStore::convertToString(cells.get(column)).value_or(QString());
}

class KeyMaker {
public:
    explicit KeyMaker(const QString &order) : m_order(order)
    {
        const Date now;
        for (int64_t day = 0; day < 3; ++day)
            m_recentDays[size_t(day)] = MyUtilDate::getInstallDateString(
                Date::fromMicroseconds(now.microsecondsSinceEpoch() - day * dayMicros));
    }

    QString key(const QString &code, const QString &shown) const
    {
        if (m_order == u"TIME"_s)
            return shown.isEmpty() ? code : last(code, shown);
        if (isRecent(shown))
            return last(code, shown);
        if (m_order == u"RANDOM"_s)
            return randomKey();
        return code;
    }

private:
    static QString last(const QString &code, const QString &shown) { return lastKey + shown + code; }

    bool isRecent(const QString &shown) const
    {
        return !shown.isEmpty()
            && std::any_of(m_recentDays.begin(), m_recentDays.end(),
                           [&](const QString &day) { return shown.startsWith(day); });
    }

    // Six digits with leading zeros, written in place.
    static QString randomKey()
    {
        int draw = int(PlatformRegistry::random().nextDouble() * 10000);
        QString key(6, u'0');
        QChar *digit = key.data() + 6;
        for (; draw > 0; draw /= 10)
            *--digit = QChar(u'0' + draw % 10);
        return key;
    }

    QString m_order;
    std::array<QString, 3> m_recentDays;
};

} // namespace

MyVector<QString> MyLearnProperties::makePlayItemWordCodeV(MyDataStore &learnRows, bool thin) const
{
    const int64_t n = displayUnknownCount;
    if (thin && n > 0 && learnRows.getRowCount() > n)
        thinRarelyShown(learnRows, n);
    while (n > 0 && learnRows.getRowCount() > n)
        learnRows.removeRow(learnRows.getRowCount() - 1);

    const int64_t codeColumn = learnRows.getColumnNumber(u"word_code"_s);
    const int64_t shownColumn = learnRows.getColumnNumber(u"displayed_datetime"_s);
    const KeyMaker keys(order);
    std::vector<OrderedCode> ordered;
    ordered.reserve(size_t(learnRows.getRowCount()));
    std::vector<QString> rowCodes;
    rowCodes.reserve(ordered.capacity());
    for (int64_t row = 0; row < learnRows.getRowCount(); ++row) {
        const MyDataStore::RowPtr cells = learnRows.getFullRow(row);
        rowCodes.push_back(textAt(*cells, codeColumn));
        ordered.push_back({keys.key(rowCodes.back(), textAt(*cells, shownColumn)), size_t(row)});
    }
    std::sort(ordered.begin(), ordered.end(), [](const OrderedCode &a, const OrderedCode &b) { return a.key < b.key; });
    MyVector<QString> codes;
    codes.elements().reserve(ordered.size());
    for (const OrderedCode &entry : ordered)
        codes.add(std::move(rowCodes[entry.row]));
    return codes;
}
