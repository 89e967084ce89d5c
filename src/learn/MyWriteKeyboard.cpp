#include "learn/MyWriteKeyboard.h"

#include "db/MyWordData.h"
#include "learn/MyLearnUtil.h"
#include "search/MySearchSubPanel.h"
#include "util/CompatExtensions.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <algorithm>

namespace {

const QString blankMark = QStringLiteral("_\u2006");

bool isKey(const MyVector<Value> &keys, const QString &key)
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys.get(i).toString() == key)
            return true;
    return false;
}

QString hintOf(const QString &target)
{
    QString hint = MyLearnUtil::getExampleWithOnlyStartCharacters(target, true, false);
    hint.replace(QChar(0x00A0), u' ');
    return MyUtil::replaceAll(hint, QStringLiteral("  "), QStringLiteral(" "));
}

} // namespace

QString MyWriteKeyboard::targetOf(const QString &englishText)
{
    return MyWordData::getWordWithoutSquareBrackets(
        MyWordData::getWordWithoutBraces(MyUtilString::trim(englishText)));
}

void MyWriteKeyboard::keyboardTextInit(const QString &englishText)
{
    const QString target = targetOf(englishText);
    buildCells(target, hintOf(target));
    // A target of small words and delimiters alone ("it is") is all hint: nothing would be left to
    // type and the word could never be finished, so it is typed without the hint.
    if (isComplete())
        buildCells(target, QString());
    revealAtRandom();
    addFillerKeys();
    MyUtil::sortVectorOneDimension(keyboardCharV);
    wrongKeyV.assign(size_t(keyboardCharV.size()), false);
}

void MyWriteKeyboard::buildCells(const QString &target, const QString &hint)
{
    writeCellV.clear();
    writeRemainingCharV.clear();
    keyboardCharV = MyVector<Value>();
    const bool withHint = target.size() >= 5 && hint.size() == target.size();
    const QString &delimiters = MySearchSubPanel::initSearchDelimsStr();
    for (qsizetype i = 0; i < target.size(); ++i) {
        const QChar c = target.at(i);
        const bool hinted = withHint && hint.at(i) != u'_';
        if (delimiters.contains(c) || hinted) {
            writeCellV.emplace_back(Value(QString(c)), QString(c));
            continue;
        }
        writeCellV.emplace_back(Value(QString()), QString(c));
        addKeyIfNew(QString(c).toLower());
        writeRemainingCharV += c;
    }
}

void MyWriteKeyboard::fillEveryCellOf(const QString &key)
{
    for (MyCodeString &cell : writeCellV)
        if (cell.text->toLower() == key)
            cell.code = Value(*cell.text);
    QString remaining;
    for (const QChar c : std::as_const(writeRemainingCharV))
        if (QString(c).toLower() != key)
            remaining += c;
    writeRemainingCharV = remaining;
}

void MyWriteKeyboard::revealAtRandom()
{
    while (keyboardCharV.size() > keyCount || writeRemainingCharV.size() > maxLettersToType) {
        const qsizetype drawn = qsizetype(MyUtil::getRandomInt(keyboardCharV.size()));
        fillEveryCellOf(keyboardCharV.get(drawn).toString());
        keyboardCharV.removeAt(drawn);
    }
}

void MyWriteKeyboard::addFillerKeys()
{
    // A drawn letter already on a key is drawn again; a source that keeps repeating itself would
    // never finish, so after enough draws the first free letters of the alphabet fill up.
    for (int draw = 0; draw < maxFillerDraws && keyboardCharV.size() < keyCount; ++draw)
        addKeyIfNew(QString(QChar(char16_t(u'a' + MyUtil::getRandomInt(26)))));
    for (char16_t letter = u'a'; letter <= u'z' && keyboardCharV.size() < keyCount; ++letter)
        addKeyIfNew(QString(QChar(letter)));
}

void MyWriteKeyboard::addKeyIfNew(const QString &letter)
{
    if (!isKey(keyboardCharV, letter))
        keyboardCharV.add(Value(letter));
}

QString MyWriteKeyboard::getDisplayCharStr() const
{
    QString shown;
    for (const MyCodeString &cell : writeCellV) {
        const QString code = cell.code.toString();
        shown += code.isEmpty() ? blankMark : code;
    }
    return shown;
}

QString MyWriteKeyboard::keyLabel(qsizetype key) const
{
    return key < keyboardCharV.size() ? keyboardCharV.get(key).toString() : QString();
}

QString MyWriteKeyboard::expectedChar() const
{
    return isComplete() ? QString() : QString(writeRemainingCharV.front());
}

MyWriteKeyboard::Typed MyWriteKeyboard::keyboardTypeInChar(qsizetype key)
{
    if (isComplete() || key < 0 || key >= keyboardCharV.size())
        return Typed::Ignored;
    if (!String_::equalsIgnoreCase(keyLabel(key), expectedChar())) {
        wrongKeyV[size_t(key)] = true;
        return Typed::Wrong;
    }
    const auto blank = std::find_if(writeCellV.begin(), writeCellV.end(),
                                    [](const MyCodeString &cell) { return cell.code.toString().isEmpty(); });
    blank->code = Value(*blank->text);
    writeRemainingCharV.remove(0, 1);
    std::fill(wrongKeyV.begin(), wrongKeyV.end(), false);
    return isComplete() ? Typed::Finished : Typed::Right;
}

int MyWriteKeyboard::keySize(bool portrait, int screenSideMin, int screenSideMax)
{
    const int side = portrait ? screenSideMin : screenSideMax / 2 - 20;
    return std::clamp((side - 30 - 50) / 6, 0, 50);
}
