#include "learn/MyPairBoard.h"

#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "mp3/MyPlayMp3Queue.h"
#include "uiutilandroid/View.h"
#include "util/MyColor.h"

#include <algorithm>

namespace {

const QString markPairPrefix = QStringLiteral("operation_MARK_PAIR:");

QRgb withAlpha150(const QColor &color) { return qRgba(color.red(), color.green(), color.blue(), 150); }

int findByCode(const MyVector<Value> &list, const std::optional<QString> &code)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (MyLearnPanelInputs::codeOf(list.get(i)) == code)
            return int(i);
    return -1;
}

} // namespace

QRgb MyPairBoard::selectedColor() { return qRgba(0xcc, 0xcc, 0xcc, 0x99); }
QRgb MyPairBoard::matchedColor() { return withAlpha150(MyColor::MyGreen3); }
QRgb MyPairBoard::mismatchedColor() { return withAlpha150(MyColor::MyRed3); }

int MyPairBoard::boxIndex(int boxCode)
{
    const auto found = std::find(boxCodes.begin(), boxCodes.end(), boxCode);
    return found == boxCodes.end() ? -1 : int(found - boxCodes.begin());
}

std::shared_ptr<MyWordData> MyPairBoard::getLast5MyWordData(qsizetype i) const
{
    return i >= 0 && i < last5MyWordDataV.size() ? last5MyWordDataV.get(i).as<MyWordData>() : nullptr;
}

std::shared_ptr<MyWordData> MyPairBoard::getLast5MyWordData2(qsizetype i) const
{
    return i >= 0 && i < last5MyWordData2V.size() ? last5MyWordData2V.get(i).as<MyWordData>() : nullptr;
}

int MyPairBoard::getLast5MyWordDataIndex(const std::optional<QString> &wordCode) const
{
    return findByCode(last5MyWordDataV, wordCode);
}

std::shared_ptr<MyWordData> MyPairBoard::getObjectPosWordData(int boxCode) const
{
    if (boxIndex(boxCode) < 0)
        return nullptr;
    const qsizetype row = boxCode / 10 - 1;
    return isLeftBox(boxCode) ? getLast5MyWordData(row) : getLast5MyWordData2(row);
}

int MyPairBoard::getPairObjectPos(int boxCode) const
{
    const auto word = boxCode < 0 ? nullptr : getObjectPosWordData(boxCode);
    if (!word)
        return -1;
    const bool left = isLeftBox(boxCode);
    const int row = findByCode(left ? last5MyWordData2V : last5MyWordDataV, word->wordCode);
    return row < 0 ? -1 : (row + 1) * 10 + (left ? 2 : 1);
}

void MyPairBoard::startRound()
{
    waitingForPair = true;
    foundPairCount = 0;
    wrongCount = 0;
    selectedObjectPos = -1;
    m_outerVisibility.fill(View::VISIBLE);
    m_innerColor.fill(neutralColor());
}

void MyPairBoard::resetSelection()
{
    waitingForPair = true;
    selectedObjectPos = -1;
    m_innerColor.fill(neutralColor());
}

void MyPairBoard::setOuterVisibility(int boxCode, int64_t visibility)
{
    if (const int index = boxIndex(boxCode); index >= 0)
        m_outerVisibility[size_t(index)] = visibility;
}

bool MyPairBoard::isShown(int boxCode) const
{
    return boxIndex(boxCode) >= 0 && outerVisibility(boxCode) == View::VISIBLE;
}

MyPairBoard::Click MyPairBoard::click(int boxCode)
{
    if (!isShown(boxCode))
        return Click::Ignored;
    if (!waitingForPair) {
        const bool selectedOrPartner =
            selectedObjectPos >= 0 && (boxCode == selectedObjectPos || boxCode == getPairObjectPos(selectedObjectPos));
        return selectedOrPartner ? Click::Ignored : Click::Deferred;
    }
    if (boxCode == selectedObjectPos) {
        selectedObjectPos = -1;
        m_innerColor[size_t(boxIndex(boxCode))] = neutralColor();
        return Click::Deselect;
    }
    if (selectedObjectPos < 0) {
        selectedObjectPos = boxCode;
        m_innerColor[size_t(boxIndex(boxCode))] = selectedColor();
        return Click::Select;
    }
    waitingForPair = false;
    const bool match = boxCode == getPairObjectPos(selectedObjectPos);
    const QRgb color = match ? matchedColor() : mismatchedColor();
    m_innerColor[size_t(boxIndex(boxCode))] = color;
    m_innerColor[size_t(boxIndex(selectedObjectPos))] = color;
    if (match)
        ++foundPairCount;
    else
        ++wrongCount;
    return match ? Click::Match : Click::Mismatch;
}

void MyPairBoard::deferClick(MyPlayMp3Queue &queue, int boxCode)
{
    bool clickQueued = false;
    for (qsizetype i = queue.size() - 1; i >= 0; --i) {
        const Value &item = queue.elementAt(i);
        if (item.kind() == Value::Kind::Bytes || (item.isText() && item.toString().startsWith(u"WAIT:"))) {
            queue.removeAt(i);
            continue;
        }
        if (!item.isText())
            continue;
        const QString text = item.toString();
        if (text == u"CHECK_WAIT_PAIR") {
            queue.removeAt(i);
            queue.insertElementAt(Value(QStringLiteral("CHECK_PAIR")), i);
        } else if (text.startsWith(markPairPrefix)) {
            clickQueued = true;
        }
    }
    if (!clickQueued)
        queue.add(Value(markPairPrefix + QString::number(boxCode)));
}
