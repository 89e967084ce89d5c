#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class MyPlayMp3Queue;
class MyWordData;

// The Pair screen's board: up to five words in two columns (study-language texts left, meanings
// right, in another order) and the clicks that match them. Boxes are named 10 x row + column
// (11, 12, ... 52); the last digit alone decides the column, and pairs match by word code.
class MyPairBoard {
public:
    static constexpr int rowCount = 5;
    static constexpr std::array<int, 10> boxCodes{11, 12, 21, 22, 31, 32, 41, 42, 51, 52};

    // What a click does, decided on the board before the page plays the matching script.
    enum class Click { Ignored, Deselect, Select, Match, Mismatch, Deferred };

    static QRgb selectedColor();
    static QRgb matchedColor();
    static QRgb mismatchedColor();
    static QRgb neutralColor() { return qRgba(0, 0, 0, 0); }

    MyVector<Value> last5MyWordDataV;
    MyVector<Value> last5MyWordData2V;
    int selectedObjectPos = -1;
    bool waitingForPair = false;
    int foundPairCount = 0;
    int wrongCount = 0;

    static bool isLeftBox(int boxCode) { return boxCode % 10 == 1; }
    // 0 to 9 for a box code, -1 for anything else.
    static int boxIndex(int boxCode);

    std::shared_ptr<MyWordData> getLast5MyWordData(qsizetype i) const;
    std::shared_ptr<MyWordData> getLast5MyWordData2(qsizetype i) const;
    int getLast5MyWordDataIndex(const std::optional<QString> &wordCode) const;
    std::shared_ptr<MyWordData> getObjectPosWordData(int boxCode) const;
    int getPairObjectPos(int boxCode) const;
    qsizetype wordCount() const { return last5MyWordDataV.size(); }

    // A new round: waiting, no pair found, no fault, nothing selected, every box shown.
    void startRound();
    // "CHECK_WAIT_PAIR" and "CHECK_PAIR": waiting again, nothing selected, every box neutral.
    void resetSelection();
    QRgb innerColor(int boxCode) const { return m_innerColor[size_t(boxIndex(boxCode))]; }
    int64_t outerVisibility(int boxCode) const { return m_outerVisibility[size_t(boxIndex(boxCode))]; }
    void setOuterVisibility(int boxCode, int64_t visibility);
    bool isShown(int boxCode) const;

    // Takes a click: selects, deselects, matches or mismatches while waiting (colours and counts
    // follow), and while a script runs tells whether the click waits for it (Deferred) or is
    // ignored (the selected box or its partner).
    Click click(int boxCode);
    bool isRoundComplete() const { return foundPairCount >= wordCount(); }

    // A click during a running script: the rest of the script runs at once, without its waits and
    // voices and without stopping to wait, and the click follows as a first click. A second
    // deferred click of the same script is dropped.
    static void deferClick(MyPlayMp3Queue &queue, int boxCode);

private:
    std::array<QRgb, 10> m_innerColor{};
    std::array<int64_t, 10> m_outerVisibility{};
};
