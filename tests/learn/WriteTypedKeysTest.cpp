// Write on the desktop: a letter typed on the keyboard presses the matching letter tile.

#include "QuizPageFixture.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WriteTypedKeys : public QuizPageFixture {
protected:
    void SetUp() override
    {
        QuizPageFixture::SetUp();
        results = std::make_shared<MyLearnPanelResults>(u"LEARNWRITE"_s);
        // Filler keys b, d, e, g, h, i, j, k first, then the alphabet so that draws never run out.
        ScriptedRandom &random = installScriptedRandom();
        random.script({1, 3, 4, 6, 7, 8, 9, 10});
        for (int round = 0; round < 4; ++round)
            for (int64_t letter = 0; letter < 26; ++letter)
                random.script({letter});
    }
};

TEST_F(WriteTypedKeys, TypedLettersPressTheirTilesAndAWrongOneCountsAsAWrongTile)
{
    putModule({{u"200"_s, u"dog"_s, u"kutya"_s, QString(), QString(), false}});
    showWindow();
    auto s = session(u"LEARNWRITE"_s, 0);
    s->dizeWordMode = true;
    const auto page = openWrite(s, inputs({u"200"_s}));
    ASSERT_TRUE(page);
    QWidget *word = widgetOf(page->enWordTextView);
    ASSERT_TRUE(word);
    UserInput::type(word, u"dk"_s);
    advance(0);
    EXPECT_EQ(page->enWordTextView.getText().value_or(QString()).remove(QChar(0x2006)), u"d__"_s);
    EXPECT_EQ(page->wrongCount, 1) << "k is a tile, but not the next letter";
    UserInput::type(word, u"OG"_s);
    advance(0);
    EXPECT_EQ(page->enWordTextView.getText().value_or(QString()).remove(QChar(0x2006)), u"dog"_s)
        << "capitals press the same tiles";
}

TEST_F(WriteTypedKeys, TurningTheScreenMakesAWrongKeyOrangeAgain)
{
    putModule({{u"200"_s, u"dog"_s, u"kutya"_s, QString(), QString(), false}});
    showWindow(QSize(1000, 600));
    auto s = session(u"LEARNWRITE"_s, 0);
    s->dizeWordMode = true;
    const auto page = openWrite(s, inputs({u"200"_s}));
    ASSERT_TRUE(page);
    UserInput::type(widgetOf(page->enWordTextView), u"k"_s);
    advance(0);
    const auto styles = [&] {
        QStringList out;
        for (qsizetype i = 0; i < page->keyboard.keyboardCharV.size(); ++i)
            out << page->keyboardButtonV[size_t(i)].buttonStyle.value_or(QString());
        return out;
    };
    ASSERT_TRUE(styles().contains(u"red"_s));
    resizeWindow(QSize(600, 1000));
    advance(0);
    EXPECT_FALSE(styles().contains(u"red"_s)) << styles().join(u' ').toStdString();
}

} // namespace
