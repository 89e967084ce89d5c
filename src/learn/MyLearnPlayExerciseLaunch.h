#pragma once

#include "util/MyVector.h"

#include <QString>

#include <memory>
#include <optional>

class MyLearnPanelInputs;
class MyLearnPanelResults;
class MyLearnProperties;

// What Play hands one exercise of a round: the exercise's own settings (its mode's stored ones
// with the token's changes), its questions and its result record.
class MyLearnPlayExerciseLaunch {
public:
    enum class Exercise { Choose, Pair, Write, Tell };

    Exercise exercise = Exercise::Choose;
    std::shared_ptr<MyLearnProperties> properties;
    std::shared_ptr<MyLearnPanelInputs> inputs;
    std::shared_ptr<MyLearnPanelResults> results;

    // The launch of an exercise token ("REPEAT_LEARNPAIR", "RANDOM_LEARNTELL", ...), none for any
    // other item. A REPEAT_ token asks the batch's words, a RANDOM_ token words drawn from the
    // selection. The results record joins the round's list.
    static std::optional<MyLearnPlayExerciseLaunch>
    prepare(const QString &token, const MyLearnProperties &play, const MyVector<QString> &batchWordCodes,
            const MyVector<QString> &sessionWordCodes, MyVector<std::shared_ptr<MyLearnPanelResults>> &round);
};
