#pragma once

#include "util/Date.h"

#include <QString>

#include <cstdint>
#include <optional>

class MyDataStore;

// The spaced-repetition scheme: the known level ("box") of a word and the intervals that let it
// move. Box 0 is an unseen word, 1 a shown one, 2 a known one never checked, and 2 plus the
// checked count once checked. A word's level lives in its learning row and changes only through
// MySysDataDbSQL::setLearnWordKnownAndChecked. The forms ending in DS read a row of a learning-row
// table through column positions kept from the last table of another layout (every such table
// comes from the same query); the forms ending in Full take the four values already read.
class MyKnownRules {
public:
    using Time = std::optional<Date>;
    using Count = std::optional<int64_t>;

    static int64_t getBoxNumber(const QString &wordCode);
    static int64_t getBoxNumberDS(const MyDataStore &table, int64_t row);
    static int64_t getBoxNumberFull(const Time &shown, const Time &known, const Time &checked, const Count &count);

    // The minimum interval for the word's box has passed.
    static bool canLevelUp(const QString &wordCode);
    static bool canLevelUpDS(const MyDataStore &table, int64_t row);
    static bool canLevelUpFull(const Time &shown, const Time &known, const Time &checked, const Count &count);
    // The due interval has passed: the word is overdue.
    static bool canLevelUpMaxDS(const MyDataStore &table, int64_t row);
    static bool canLevelUpMaxFull(const Time &shown, const Time &known, const Time &checked, const Count &count);
    // The wall-clock reading (wallClockMs) from which canLevelUpMaxFull holds; none when it never
    // does. A caller testing many rows against one moment reads each row's dates once.
    static std::optional<int64_t> dueFromFull(const Time &shown, const Time &known, const Time &checked,
                                              const Count &count);
    // A moment as its wall-clock reading in milliseconds, the scale the intervals are counted on.
    static int64_t wallClockMs(const Date &moment);
    // Enough time has passed since the word was last shown.
    static bool canLevelUpFromDisplayedDateDS(const MyDataStore &table, int64_t row);
    static bool canLevelUpFromDisplayedDateFull(const Time &shown, const Time &known, const Time &checked,
                                                const Count &count);

    struct Due {
        int64_t box = 0;
        bool overdue = false;
    };
    // For a check: the box and the due test (canLevelUpMaxDS) of a word that may move now by
    // canLevelUpDS and canLevelUpFromDisplayedDateDS; none when it may not. Each date is parsed
    // once, in the order those tests would parse it, against one moment.
    static std::optional<Due> checkableDS(const MyDataStore &table, int64_t row, const Date &now);

    // One box up when canLevelUp allows it; true when it moved.
    static bool levelUp(const QString &wordCode);
    // One box up without the time test; false only for a word without a learning row.
    static bool levelUpForce(const QString &wordCode);
    // One box down; true when it moved.
    static bool levelDown(const QString &wordCode);

    static void initNCols(const MyDataStore &table);

    // Column positions of the learning-row tables; -1 until the first table is seen.
    inline static int64_t ndisplayed_datetime = -1;
    inline static int64_t nknown_datetime = -1;
    inline static int64_t nchecked_datetime = -1;
    inline static int64_t nchecked_count = -1;
};
