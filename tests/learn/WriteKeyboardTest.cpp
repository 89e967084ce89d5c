#include "learn/MyWriteKeyboard.h"
#include "support/ScriptedRandom.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A target with its draws (raw draws first, then letters as their draws): what the display shows
// ("_" a cell to type), the letters left to type and the keys; null is not checked.
struct KeyboardCase {
    const char *name;
    std::vector<int64_t> rawDraws;
    const char16_t *letters;
    const char16_t *target;
    const char16_t *shown;
    const char16_t *remaining;
    const char16_t *keys;
    bool complete = false;
};

class WriteKeyboardStart : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(WriteKeyboardStart, ShowsHintsAndOffersTheKeys)
{
    const KeyboardCase &c = GetParam();
    ScriptedRandom &random = installScriptedRandom();
    for (const int64_t draw : c.rawDraws)
        random.script({draw});
    letterDraws(QString::fromUtf16(c.letters), random);
    MyWriteKeyboard keyboard;
    keyboard.keyboardTextInit(QString::fromUtf16(c.target));
    if (c.shown)
        EXPECT_EQ(shownOf(keyboard), QString::fromUtf16(c.shown));
    if (c.remaining)
        EXPECT_EQ(keyboard.writeRemainingCharV, QString::fromUtf16(c.remaining));
    if (c.keys)
        EXPECT_EQ(keysOf(keyboard), QString::fromUtf16(c.keys));
    EXPECT_LE(keyboard.keyboardCharV.size(), MyWriteKeyboard::keyCount);
    EXPECT_EQ(keyboard.isComplete(), c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WriteKeyboardStart,
    ::testing::Values(
        // "e" is a key already and is drawn again.
        KeyboardCase{"hints fill small words and first letters, fillers complete twelve sorted keys", {}, u"zexyqwv",
                     u"to be afraid of", u"to b_ a_____ of", u"efraid", u"adefiqrvwxyz"},
        KeyboardCase{"four characters or fewer get no hints, nine fillers join three keys", {}, u"abcefhijklmn", u"dog.",
                     u"___.", u"dog", u"abcdefghijko"},
        // Then "a" for ever, which "cat" has already.
        KeyboardCase{"a source that keeps drawing a key letter ends with the first free letters", {}, u"z", u"cat",
                     nullptr, u"cat", u"abcdefghijtz"},
        // Each raw draw reveals the first missing key: b, c, d, e, f.
        KeyboardCase{"too many missing letters are revealed at random", {0, 0, 0, 0, 0}, u"ab", u"xqabcdefghijklmnopb",
                     u"xqabcdef__________b", u"ghijklmnop", u"abghijklmnop"},
        KeyboardCase{"two small words are typed without the hint", {}, u"abcdfgjklmnpqruvwxyz", u"it is", nullptr,
                     u"itis", nullptr},
        KeyboardCase{"small words alone are typed without the hint", {}, u"abcdfgjklmnpqruvwxyz", u"to the", nullptr,
                     u"tothe", nullptr},
        KeyboardCase{"no letter to type is complete at once", {}, u"abcdefghijkl", u"... - !", nullptr, nullptr, nullptr,
                     true}),
    [](const auto &info) { return testName(info.param.name); });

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
