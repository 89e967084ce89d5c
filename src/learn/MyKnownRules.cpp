#include "learn/MyKnownRules.h"

#include "db/MySysDataDbSQL.h"
#include "learn/InOneTransaction.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtilDate.h"

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Time = MyKnownRules::Time;
using Count = MyKnownRules::Count;
using Text = std::optional<QString>;

int64_t boxOf(bool shown, bool known, bool checked, const Count &count)
{
    // A checked time without a count stands where a count of 0 would.
    if (checked)
        return count.value_or(0) + 2;
    if (known)
        return 2;
    return shown ? 1 : 0;
}

int64_t minutesSince(const Time &time) { return MyUtilDate::getDateDiffInMinute(time, Date()); }

// A row of a learning-row table, its dates still as texts: the box needs only which are set, and
// each test parses just the one date it measures from, once, measured against one moment.
class LearnRow {
public:
    LearnRow(const MyDataStore &table, int64_t row, const Date &now) : m_now(now)
    {
        MyKnownRules::initNCols(table);
        m_shown = set(table.getStringValueAt2(row, MyKnownRules::ndisplayed_datetime));
        m_known = set(table.getStringValueAt2(row, MyKnownRules::nknown_datetime));
        m_checked = set(table.getStringValueAt2(row, MyKnownRules::nchecked_datetime));
        m_count = table.getLongValueAt2(row, MyKnownRules::nchecked_count);
    }
    int64_t box() const { return boxOf(m_shown.has_value(), m_known.has_value(), m_checked.has_value(), m_count); }
    int64_t minutesSinceLevelDate() const
    {
        return cachedMinutes(m_levelMinutes, box() == 2 ? m_known : m_checked);
    }
    int64_t minutesSinceShown() const { return cachedMinutes(m_shownMinutes, m_shown); }

private:
    static Text set(Text text) { return text && !text->isEmpty() ? text : Text(); }

    int64_t cachedMinutes(std::optional<int64_t> &cached, const Text &text) const
    {
        if (!cached)
            cached = MyUtilDate::getDateDiffInMinute(MyUtilDate::getInstallDateTime(text), m_now);
        return *cached;
    }

    Date m_now;
    Text m_shown, m_known, m_checked;
    Count m_count;
    mutable std::optional<int64_t> m_levelMinutes, m_shownMinutes;
};

// Limits in minutes for boxes 2, 3, 4, 5, 6, 7 and 8 (and above).
using Limits = std::array<int64_t, 7>;
constexpr Limits minimumLimits{480, 12960, 28800, 43200, 86400, 172800, 345600};
constexpr Limits dueLimits{2880, 20160, 43200, 86400, 172800, 345600, 691200};

int64_t limitOf(const Limits &limits, int64_t box) { return limits[size_t(std::min<int64_t>(box, 8) - 2)]; }

// Box 2 counts from the known time, higher boxes from the checked time; strictly more than the limit.
template <typename Minutes> bool intervalPassed(int64_t box, const Limits &limits, Minutes minutesSinceLevelDate)
{
    return box < 2 || minutesSinceLevelDate() > limitOf(limits, box);
}

// At least the limit since the word was last shown.
template <typename Minutes> bool shownLongEnough(int64_t box, Minutes minutesSinceShown)
{
    return box < 2 || minutesSinceShown() >= (box == 2 ? 120 : box == 3 ? 360 : 2880);
}

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

// The word's box; none when it has no learning row.
std::optional<int64_t> storedBox(const QString &wordCode)
{
    const auto rows = db().getLearnWords(wordCode);
    if (rows->getRowCount() == 0)
        return std::nullopt;
    return MyKnownRules::getBoxNumberDS(*rows, 0);
}

} // namespace

void MyKnownRules::initNCols(const MyDataStore &table)
{
    // A table of another column order would be misread silently; it takes its own positions.
    if (ndisplayed_datetime != -1 && ndisplayed_datetime < table.getColumnCount()
        && table.getColumnLabel(ndisplayed_datetime) == u"displayed_datetime"_s)
        return;
    ndisplayed_datetime = table.getColumnNumber(u"displayed_datetime"_s);
    nknown_datetime = table.getColumnNumber(u"known_datetime"_s);
    nchecked_datetime = table.getColumnNumber(u"checked_datetime"_s);
    nchecked_count = table.getColumnNumber(u"checked_count"_s);
}

int64_t MyKnownRules::getBoxNumber(const QString &wordCode) { return storedBox(wordCode).value_or(0); }

int64_t MyKnownRules::getBoxNumberDS(const MyDataStore &table, int64_t row)
{
    return LearnRow(table, row, Date()).box();
}

int64_t MyKnownRules::getBoxNumberFull(const Time &shown, const Time &known, const Time &checked, const Count &count)
{
    return boxOf(shown.has_value(), known.has_value(), checked.has_value(), count);
}

bool MyKnownRules::canLevelUp(const QString &wordCode)
{
    const auto rows = db().getLearnWords(wordCode);
    return rows->getRowCount() > 0 && canLevelUpDS(*rows, 0);
}

bool MyKnownRules::canLevelUpDS(const MyDataStore &table, int64_t row)
{
    const LearnRow r(table, row, Date());
    return intervalPassed(r.box(), minimumLimits, [&] { return r.minutesSinceLevelDate(); });
}

bool MyKnownRules::canLevelUpFull(const Time &shown, const Time &known, const Time &checked, const Count &count)
{
    const int64_t box = getBoxNumberFull(shown, known, checked, count);
    return intervalPassed(box, minimumLimits, [&] { return minutesSince(box == 2 ? known : checked); });
}

bool MyKnownRules::canLevelUpMaxDS(const MyDataStore &table, int64_t row)
{
    const LearnRow r(table, row, Date());
    return intervalPassed(r.box(), dueLimits, [&] { return r.minutesSinceLevelDate(); });
}

bool MyKnownRules::canLevelUpMaxFull(const Time &shown, const Time &known, const Time &checked, const Count &count)
{
    const std::optional<int64_t> from = dueFromFull(shown, known, checked, count);
    return from && wallClockMs(Date()) >= *from;
}

std::optional<int64_t> MyKnownRules::dueFromFull(const Time &shown, const Time &known, const Time &checked,
                                                 const Count &count)
{
    const int64_t box = getBoxNumberFull(shown, known, checked, count);
    if (box < 2)
        return std::numeric_limits<int64_t>::min();
    const Time &levelDate = box == 2 ? known : checked;
    if (!levelDate)
        return std::nullopt; // no minutes pass since a missing date
    // Whole minutes strictly more than the limit: the limit plus one minute, to the millisecond.
    return wallClockMs(*levelDate) + (limitOf(dueLimits, box) + 1) * 60'000;
}

int64_t MyKnownRules::wallClockMs(const Date &moment)
{
    return moment.toUtcDateWithEqualFormat().millisecondsSinceEpoch();
}

bool MyKnownRules::canLevelUpFromDisplayedDateDS(const MyDataStore &table, int64_t row)
{
    const LearnRow r(table, row, Date());
    return shownLongEnough(r.box(), [&] { return r.minutesSinceShown(); });
}

bool MyKnownRules::canLevelUpFromDisplayedDateFull(const Time &shown, const Time &known, const Time &checked,
                                                   const Count &count)
{
    return shownLongEnough(getBoxNumberFull(shown, known, checked, count), [&] { return minutesSince(shown); });
}

std::optional<MyKnownRules::Due> MyKnownRules::checkableDS(const MyDataStore &table, int64_t row, const Date &now)
{
    const LearnRow r(table, row, now);
    const int64_t box = r.box();
    const auto sinceLevelDate = [&] { return r.minutesSinceLevelDate(); };
    if (!intervalPassed(box, minimumLimits, sinceLevelDate)
        || !shownLongEnough(box, [&] { return r.minutesSinceShown(); }))
        return std::nullopt;
    return Due{box, intervalPassed(box, dueLimits, sinceLevelDate)};
}

bool MyKnownRules::levelUp(const QString &wordCode) { return canLevelUp(wordCode) && levelUpForce(wordCode); }

bool MyKnownRules::levelUpForce(const QString &wordCode)
{
    const std::optional<int64_t> box = storedBox(wordCode);
    if (!box)
        return false;
    MySysDataDbSQL &store = db();
    inOneTransaction(store, [&] {
        store.setLearnWordKnownAndChecked(wordCode, true, std::nullopt);
        if (*box >= 2)
            store.setLearnWordKnownAndChecked(wordCode, std::nullopt, true);
    });
    return true;
}

bool MyKnownRules::levelDown(const QString &wordCode)
{
    const int64_t box = getBoxNumber(wordCode);
    if (box >= 3)
        db().setLearnWordKnownAndChecked(wordCode, std::nullopt, false);
    else if (box == 2)
        db().setLearnWordKnownAndChecked(wordCode, false, std::nullopt);
    return box >= 2;
}
