#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MyDataStore;
class MyLearnProperties;

// The word lists of the quiz screens: the stand-alone list of a selection (with the picture rule
// of the picture modes) and the wrong answers a round's inputs give a question.
class MyLearnQuizWordList {
public:
    using ImageCounter = std::function<int(const std::optional<QString> &wordCode)>;

    struct Rules {
        // Pictures in place of meanings: words without a picture are dropped from the end.
        bool pictureRule = false;
        // Rows are cut from the front to DISPLAYUNKNOWNCOUNT before the round is ordered.
        bool cutToCount = false;
    };

    // The round's ordered word codes of the session's learning rows, through the rules.
    static MyVector<QString> roundWordCodes(const MyLearnProperties &session, MyDataStore &rows, const Rules &rules);

    // Walking from the last row, drops rows whose word has no picture while more than
    // min(limit, 20) rows are left, then cuts rows from the front to the limit; a limit below 1
    // stands for 100. A list thus keeps at least that many words even when some lack a picture.
    static void applyPictureRule(MyDataStore &rows, int64_t displayUnknownCount, const ImageCounter &imageCount);

    // Appends the wrong answers in order while fewer than maxCount options are there: a code
    // becomes a fully loaded record, an answer without a code always joins, any other joins
    // unless an option of its code is already there.
    static void addWrongAnswers(MyVector<Value> &options, const MyVector<Value> &wrongAnswers, qsizetype maxCount);
};
