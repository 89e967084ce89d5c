#include "learn/MyWriteKeyboard.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString keysOf(const MyWriteKeyboard &keyboard)
{
    QString keys;
    for (qsizetype i = 0; i < keyboard.keyboardCharV.size(); ++i)
        keys += keyboard.keyLabel(i);
    return keys;
}

// The display with the blank mark written as "_".
QString shownOf(const MyWriteKeyboard &keyboard)
{
    return keyboard.getDisplayCharStr().replace(QStringLiteral("_\u2006"), QStringLiteral("_"));
}

QString letterDraws(const QString &letters, ScriptedRandom &random)
{
    for (const QChar c : letters)
        random.script({int64_t(c.unicode() - u'a')});
    return letters;
}

TEST(WriteKeyboardTest, HintsFillSmallWordsAndFirstLettersAndFillersCompleteTwelveSortedKeys)
{
    ScriptedRandom &random = installScriptedRandom();
    letterDraws(QStringLiteral("zexyqwv"), random); // "e" is a key already and is drawn again
    MyWriteKeyboard keyboard;
    keyboard.keyboardTextInit(QStringLiteral("to be afraid of"));
    EXPECT_EQ(shownOf(keyboard), u"to b_ a_____ of");
    EXPECT_EQ(keyboard.writeRemainingCharV, u"efraid");
    EXPECT_EQ(keysOf(keyboard), u"adefiqrvwxyz");
}

TEST(WriteKeyboardTest, ATargetOfFourCharactersOrFewerGetsNoHints)
{
    ScriptedRandom &random = installScriptedRandom();
    letterDraws(QStringLiteral("abcefhijklmn"), random);
    MyWriteKeyboard keyboard;
    keyboard.keyboardTextInit(QStringLiteral("dog."));
    EXPECT_EQ(shownOf(keyboard), u"___.");
    EXPECT_EQ(keyboard.writeRemainingCharV, u"dog");
    EXPECT_EQ(keysOf(keyboard), u"abcdefghijko") << "nine fillers join the three keys";
}

TEST(WriteKeyboardTest, ASourceThatKeepsDrawingAKeyLetterEndsWithTheFirstFreeLetters)
{
    ScriptedRandom &random = installScriptedRandom();
    letterDraws(QStringLiteral("z"), random); // then "a" for ever, which "cat" has already
    MyWriteKeyboard keyboard;
    keyboard.keyboardTextInit(QStringLiteral("cat"));
    EXPECT_EQ(keysOf(keyboard), u"abcdefghijtz");
    EXPECT_EQ(keyboard.writeRemainingCharV, u"cat");
}

TEST(WriteKeyboardTest, TooManyMissingLettersAreRevealedAtRandomEverywhereInTheWord)
{
    ScriptedRandom &random = installScriptedRandom();
    random.script({0, 0, 0, 0, 0}); // reveals the first key each time: b, c, d, e, f
    letterDraws(QStringLiteral("ab"), random);
    MyWriteKeyboard keyboard;
    keyboard.keyboardTextInit(QStringLiteral("xqabcdefghijklmnopb"));
    EXPECT_EQ(shownOf(keyboard), u"xqabcdef__________b");
    EXPECT_EQ(keyboard.writeRemainingCharV, u"ghijklmnop");
    EXPECT_LE(keyboard.keyboardCharV.size(), MyWriteKeyboard::keyCount);
    EXPECT_EQ(keysOf(keyboard), u"abghijklmnop");
}

TEST(WriteKeyboardTest, TargetsOfOnlySmallWordsAreTypedWithoutTheHint)
{
    const char16_t *targets[] = {u"it is", u"to the"};
    for (const char16_t *target : targets) {
        ScriptedRandom &random = installScriptedRandom();
        letterDraws(QStringLiteral("abcdfgjklmnpqruvwxyz"), random);
        MyWriteKeyboard keyboard;
        keyboard.keyboardTextInit(QString::fromUtf16(target));
        EXPECT_FALSE(keyboard.isComplete()) << QString::fromUtf16(target).toStdString();
        EXPECT_EQ(keyboard.writeRemainingCharV, QString::fromUtf16(target).remove(u' '));
    }
    ScriptedRandom &random = installScriptedRandom();
    letterDraws(QStringLiteral("abcdefghijkl"), random);
    MyWriteKeyboard nothingToType;
    nothingToType.keyboardTextInit(QStringLiteral("... - !"));
    EXPECT_TRUE(nothingToType.isComplete());
}

TEST(WriteKeyboardTest, TypingFollowsTheCellsIgnoringCaseButNotAccents)
{
    ScriptedRandom &random = installScriptedRandom();
    letterDraws(QStringLiteral("bdeghijk"), random);
    MyWriteKeyboard keyboard;
    keyboard.keyboardTextInit(QStringLiteral("Café"));
    ASSERT_EQ(keysOf(keyboard), u"abcdefghijké");
    const auto press = [&keyboard](QChar letter) {
        return keyboard.keyboardTypeInChar(keysOf(keyboard).indexOf(letter));
    };

    EXPECT_EQ(press(u'c'), MyWriteKeyboard::Typed::Right);
    EXPECT_EQ(shownOf(keyboard), u"C___") << "the upper-case letter is typed with its lower-case key";
    EXPECT_EQ(press(u'a'), MyWriteKeyboard::Typed::Right);
    EXPECT_EQ(press(u'f'), MyWriteKeyboard::Typed::Right);

    EXPECT_EQ(press(u'e'), MyWriteKeyboard::Typed::Wrong);
    EXPECT_EQ(keyboard.expectedChar(), u"é");
    EXPECT_EQ(press(u'k'), MyWriteKeyboard::Typed::Wrong);
    EXPECT_TRUE(keyboard.wrongKeyV[size_t(keysOf(keyboard).indexOf(u'e'))]);
    EXPECT_TRUE(keyboard.wrongKeyV[size_t(keysOf(keyboard).indexOf(u'k'))]);

    EXPECT_EQ(press(u'é'), MyWriteKeyboard::Typed::Finished);
    EXPECT_EQ(shownOf(keyboard), u"Café");
    EXPECT_EQ(std::count(keyboard.wrongKeyV.begin(), keyboard.wrongKeyV.end(), true), 0);
    EXPECT_EQ(press(u'a'), MyWriteKeyboard::Typed::Ignored) << "no letter remains";
}

TEST(WriteKeyboardTest, KeySizeComesFromTheShorterSideOrHalfTheLongerSide)
{
    EXPECT_EQ(MyWriteKeyboard::keySize(true, 320, 480), 40);
    EXPECT_EQ(MyWriteKeyboard::keySize(true, 600, 800), 50);
    EXPECT_EQ(MyWriteKeyboard::keySize(false, 600, 700), 41);
    EXPECT_EQ(MyWriteKeyboard::keySize(false, 1080, 1920), 50);
}

} // namespace
