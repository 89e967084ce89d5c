#pragma once

#include "util/MyVector.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MyDataStore;
class MyLearnProperties;

// The word list of a Play session. In a guided session it first chooses between learning new
// words and checking known ones, from the selection's counts and today's statistics, and loads
// that mode's settings; the check candidates are thinned by their known box so that the check
// brings the words most in need of it.
class MyLearnPlayLoader {
public:
    // Today's statistics of the selection's first list; none when there is no row.
    struct TodayCounts {
        int64_t known = 0;
        int64_t checked = 0;
        int64_t seconds = 0;
    };
    // A check candidate as thinning sees it.
    struct Candidate {
        int64_t box = 0;
        bool overdue = false;
    };
    struct Choice {
        bool check = false;
        bool learnNew = false;
        // The candidates kept for a check, as indexes into the candidate list.
        std::vector<qsizetype> kept;
    };
    struct Loaded {
        MyVector<QString> wordCodes;
        bool learnNew = false;
    };

    // Many words still unknown and a good day of checking behind: learn new words now.
    static bool isLearnNew(int64_t unknown, const std::optional<TodayCounts> &today);
    // Drops boxes above 4, then 4, then 3, then the words not yet due, each only while more than
    // ten words stay by its count.
    static std::vector<qsizetype> thinCandidates(const std::vector<Candidate> &candidates);
    // The guided choice from the counts; the candidates are read only when the counts leave the
    // choice open.
    static Choice choose(int64_t all, int64_t koc, const std::optional<TodayCounts> &today,
                         const std::function<std::vector<Candidate>()> &readCandidates);

    // Loads the word list for the session's selection; guided sessions get their mode and its
    // guided settings first.
    static Loaded load(MyLearnProperties &session, bool guided);
    // The settings of a guided session for its mode.
    static void fillGuidedLearnProperties(MyLearnProperties &session);

private:
    static std::optional<TodayCounts> readToday(const MyLearnProperties &session);
    static std::shared_ptr<MyDataStore> readCandidates(const MyLearnProperties &session,
                                                       std::vector<Candidate> &candidates);
};
