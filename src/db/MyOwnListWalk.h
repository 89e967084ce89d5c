#pragma once

#include "db/MyCon.h"

#include <QStringList>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class MyDbSQL;

// The own lists seen through one walk over the own entries and one over the own words, read as
// raw bytes and integers: every own list's counters, whether some own entry is broken, and the
// own words that no own list holds and that were never checked. Codes match as SQL matches them:
// a text equals a text of the same bytes, a null equals nothing.
class MyOwnListWalk {
public:
    struct Counters {
        int64_t known = 0, checked = 0, exampleChecked = 0, wordCount = 0;
        bool operator==(const Counters &) const = default;
    };

    // Reads everything at once.
    explicit MyOwnListWalk(MyDbSQL &db);
    // Reads nothing yet: readStep reads on.
    struct InSteps {};
    MyOwnListWalk(MyDbSQL &db, InSteps);

    // Reads on for about the given time; true once everything is read. The database must not be
    // written between the steps.
    bool readStep(MyDbSQL &db, std::chrono::steady_clock::duration budget);

    // Counts every list; words the walk over the own words did not meet are looked up one by one first.
    void count(MyDbSQL &db);
    // The counters of the stored own list with this code (0 each for a list without entries).
    Counters listCounters(std::string_view listCode);
    // After count and the lists' listCounters: an entry without a learning row or without a list.
    bool hasBrokenEntries() const;
    // In the order of their codes' bytes.
    const QStringList &unusedWords() const { return m_unusedWords; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view code) const;
    };
    using CodeIndex = std::unordered_map<std::string, int32_t, Hash, std::equal_to<>>;
    enum State : uint8_t { Read = 1, HasRow = 2, Known = 4, Checked = 8, ExampleChecked = 16 };
    // Eight bytes, as a walk can hold a million.
    struct Word {
        uint32_t offset;    // the code's place (see codeOf)
        uint32_t size : 17; // one past a block's for a longer code, which is held whole
        uint32_t isText : 1;
        uint32_t state : 5;
        uint32_t tag : 9;   // the top bits of a text code's hash, which spare most code comparisons
    };
    // The entries of one list that come one after the other, up to the given entry.
    struct ListRun {
        int32_t list;  // -1: the list code is no text
        uint32_t end;
    };
    struct List {
        Counters counters;
        bool stored = false;
    };

    enum class Phase : uint8_t { Entries, OwnWords, Done };

    void readEntry(sqlite3_stmt *stmt);
    static int64_t learningRows(MyDbSQL &db);
    // The next walk's statement, or the end of the reading.
    void endPhase(MyDbSQL &db);
    void readOwnWord(sqlite3_stmt *stmt);
    void endOwnWords();
    // Whether one plain scan of that many learning rows reads the own words for less than the index does.
    bool scanIsCheaper(int64_t rows) const;
    void lookUp(MyDbSQL &db, Word &word);
    // Counts the run's entries from the given one on.
    void countRun(const ListRun &run, uint32_t begin);
    // The state of the learning row whose three dates start at the column.
    static uint8_t stateAt(sqlite3_stmt *stmt, int firstColumn);
    int32_t listOf(std::string_view code);
    int32_t wordOf(std::string_view code);
    int32_t byteWordOf(std::string_view code);
    int32_t addWord(std::string_view code, size_t hash, bool isText);
    std::string_view codeOf(const Word &word) const;
    // The text word of the code, or -1.
    int32_t findWord(std::string_view code) const;
    size_t slotOf(std::string_view code, size_t hash) const;
    // Room for that many text words, at most two thirds full.
    void sizeWordSlots(size_t words);

    // The text words are found through open addressing over their hashes, one walk holding
    // thousands of them, where a node for each would cost more than reading its entry. A walk
    // can meet a million words: their codes grow in blocks that stay where they are, never
    // through a copy of all the codes held.
    std::vector<std::string> m_codeBlocks;  // codes up to a block's size, one after the other
    std::vector<std::string> m_longCodes;   // longer ones, each on its own
    std::vector<int32_t> m_wordSlots;  // a word index, or -1 for a free slot
    size_t m_textWords = 0;
    CodeIndex m_listIndex;
    std::vector<Word> m_words;
    std::vector<List> m_lists;
    // The entries' words, -1 for a null word code; the index gives them list by list, so a run
    // of a list holds many.
    std::vector<int32_t> m_entryWords;
    std::vector<ListRun> m_listRuns;
    int32_t m_lastList = -1;
    std::string_view m_lastListCode;
    QStringList m_unusedWords;
    bool m_broken = false;

    Phase m_phase = Phase::Entries;
    MyCon::OwnStatement m_reading;
    int64_t m_learningRows = 0;
    bool m_scan = false;  // the own words are read by a plain scan of the learning rows
    std::vector<std::string> m_unused;
};
