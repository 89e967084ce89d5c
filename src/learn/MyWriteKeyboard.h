#pragma once

#include "util/MyCodeString.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <vector>

// The word being typed on the Write screen and its keyboard of at most twelve letter keys. The
// target is the English text; hints, delimiters and letters revealed at random stand filled, the
// rest is typed letter by letter in order. Reveal and filler letters come from the random seam.
class MyWriteKeyboard {
public:
    static constexpr qsizetype keyCount = 12;
    static constexpr qsizetype maxLettersToType = 10;
    // Random filler draws before the free letters are taken in alphabet order.
    static constexpr int maxFillerDraws = 200;

    enum class Typed { Ignored, Right, Finished, Wrong };

    // One cell per character of the target: code = the character shown ("" while blank), text =
    // the target character.
    std::vector<MyCodeString> writeCellV;
    // The characters of the blank cells in cell order, each in its own case.
    QString writeRemainingCharV;
    // Distinct lower-case key letters, sorted.
    MyVector<Value> keyboardCharV;
    // Keys pressed wrongly since the last right key (shown red).
    std::vector<bool> wrongKeyV;

    // The word's English text without its parts in braces and square brackets, trimmed.
    static QString targetOf(const QString &englishText);
    void keyboardTextInit(const QString &englishText);
    QString getDisplayCharStr() const;
    // No letter left to type: the word is done (or, right after set-up, had nothing to type).
    bool isComplete() const { return writeRemainingCharV.isEmpty(); }
    QString keyLabel(qsizetype key) const;
    // The letter expected next, in its own case ("" when none).
    QString expectedChar() const;
    Typed keyboardTypeInChar(qsizetype key);

    // The side of a key: from the shorter screen side in portrait, from half the longer side
    // minus 20 in landscape; at most 50.
    static int keySize(bool portrait, int screenSideMin, int screenSideMax);

private:
    void buildCells(const QString &target, const QString &hint);
    void revealAtRandom();
    void addFillerKeys();
    void addKeyIfNew(const QString &letter);
    void fillEveryCellOf(const QString &key);
};
