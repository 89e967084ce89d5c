#include "learn/MyLearnPlayLoader.h"

#include "db/MySysDataDbSQL.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyLearnProperties.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtilDate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A check of fewer words than this is not worth its own round.
constexpr qsizetype fewestToCheck = 10;
constexpr int64_t guidedLearnNewCount = 10;

// Keeps the rows at the ascending indexes, in one pass (removing rows one by one is quadratic).
void keepRows(MyDataStore &table, const std::vector<qsizetype> &indexes)
{
    auto &rows = table.rows();
    MyVector<MyDataStore::RowPtr> kept;
    for (const qsizetype i : indexes)
        kept.add(rows.get(i));
    rows = std::move(kept);
}

} // namespace

bool MyLearnPlayLoader::isLearnNew(int64_t unknown, const std::optional<TodayCounts> &today)
{
    return today && unknown >= 21 && today->checked >= 11 && today->known <= 9
           && double(today->known) < double(today->checked) / 3.0 && today->seconds >= 181;
}

std::vector<qsizetype> MyLearnPlayLoader::thinCandidates(const std::vector<Candidate> &candidates)
{
    std::vector<qsizetype> kept(candidates.size());
    for (qsizetype i = 0; i < qsizetype(kept.size()); ++i)
        kept[size_t(i)] = i;
    using Test = bool (*)(const Candidate &);
    const Test classes[] = {
        [](const Candidate &c) { return c.box > 4; },
        [](const Candidate &c) { return c.box == 4; },
        [](const Candidate &c) { return c.box == 3; },
        [](const Candidate &c) { return !c.overdue; },
    };
    // Each class is counted once over all candidates, before any is removed.
    for (const Test inClass : classes) {
        const auto count = std::count_if(candidates.begin(), candidates.end(), inClass);
        if (qsizetype(kept.size()) - qsizetype(count) > fewestToCheck)
            std::erase_if(kept, [&](qsizetype i) { return inClass(candidates[size_t(i)]); });
    }
    return kept;
}

MyLearnPlayLoader::Choice MyLearnPlayLoader::choose(int64_t all, int64_t koc, const std::optional<TodayCounts> &today,
                                                    const std::function<std::vector<Candidate>()> &readCandidates)
{
    const int64_t unknown = all - koc;
    Choice choice;
    choice.learnNew = isLearnNew(unknown, today);
    if (choice.learnNew || (koc <= 10 && unknown >= koc))
        return choice;
    choice.kept = thinCandidates(readCandidates());
    const auto remaining = qsizetype(choice.kept.size());
    choice.check = remaining > 0 && !(remaining < fewestToCheck && koc < unknown);
    if (!choice.check)
        choice.kept.clear();
    return choice;
}

std::optional<MyLearnPlayLoader::TodayCounts> MyLearnPlayLoader::readToday(const MyLearnProperties &session)
{
    const auto rows = AppUtil::getSysDataDb().getLearnStats(MyUtilDate::getOnlyDate(Date()), session.firstModuleCode(),
                                                            session.firstCategoryCode());
    if (rows->getRowCount() == 0)
        return std::nullopt;
    const auto count = [&](const QString &column) { return rows->getLongValueAt(0, column).value_or(0); };
    return TodayCounts{count(u"day_known_count"_s), count(u"day_checked_count"_s), count(u"day_time_sec_check"_s)};
}

std::shared_ptr<MyDataStore> MyLearnPlayLoader::readCandidates(const MyLearnProperties &session,
                                                               std::vector<Candidate> &candidates)
{
    MyLearnWordStates knownOnly;
    knownOnly.notKnown = false;
    auto rows = AppUtil::getSysDataDb().getLearnWords3(session.moduleCategorySubCategory, std::nullopt, knownOnly,
                                                       true, 0);
    const Date now;
    std::vector<qsizetype> allowed;
    for (int64_t row = 0; row < rows->getRowCount(); ++row) {
        if (const auto due = MyKnownRules::checkableDS(*rows, row, now)) {
            allowed.push_back(row);
            candidates.push_back({due->box, due->overdue});
        }
    }
    keepRows(*rows, allowed);
    return rows;
}

void MyLearnPlayLoader::fillGuidedLearnProperties(MyLearnProperties &session)
{
    const bool learn = session.learnMode == u"LEARN"_s;
    session.displayUnknownCount = learn ? 30 : 20;
    if (learn)
        session.withRepeat5 = true;
    session.withGame5 = true;
    session.displayUnknown = learn;
    session.displayKnown = !learn;
    session.displayChecked = true;
    session.displayCheckedExample = true;
}

MyLearnPlayLoader::Loaded MyLearnPlayLoader::load(MyLearnProperties &session, bool guided)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    std::shared_ptr<MyDataStore> rows;
    bool learnNew = false;
    if (guided) {
        const auto counts = db.getLearnWordAndKnownOrCheckedCount(session.moduleCategorySubCategory);
        std::shared_ptr<MyDataStore> candidateRows;
        const Choice choice = choose(counts.all, counts.knownOrChecked, readToday(session), [&] {
            std::vector<Candidate> candidates;
            candidateRows = readCandidates(session, candidates);
            return candidates;
        });
        learnNew = choice.learnNew;
        session.fillParametersFromSavedParameters(choice.check ? u"CHECK"_s : u"LEARN"_s);
        fillGuidedLearnProperties(session);
        if (learnNew)
            session.displayUnknownCount = guidedLearnNewCount;
        if (choice.check) {
            rows = candidateRows;
            keepRows(*rows, choice.kept);
        }
    }
    if (!rows)
        return {MyLearnExerciseSubPanel::getRoundWordCodes(session, learnNew), learnNew};
    return {session.makePlayItemWordCodeV(*rows), learnNew};
}
