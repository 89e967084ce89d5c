#pragma once

#include <cstdint>

// Which learning rows a word selection takes by the words' state. Each pair says whether the words
// that have the state and those that lack it are taken; both true, or both false, add no condition.
// The shown and quiz pairs apply to the row query only; the count ignores them.
struct MyLearnWordStates {
    bool shown = true;
    bool notShown = true;
    bool known = true;
    bool notKnown = true;
    bool checked = true;
    bool notChecked = true;
    // -1: no bound. Equal bounds select that count; otherwise a given lowest bound wins.
    int64_t lowestCheckedCount = -1;
    int64_t highestCheckedCount = -1;
    bool exampleDone = true;
    bool exampleNotDone = true;
    // A quiz item is a word that some quiz list holds.
    bool quizItems = true;
    bool plainWords = true;

    bool operator==(const MyLearnWordStates &) const = default;
};
