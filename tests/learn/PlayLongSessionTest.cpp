// A long session in which no word plays anything: each word is one step of the event loop, so
// the stack stays flat and the window keeps answering, and the session ends instead of starting
// over for ever.
#include "PlayScreenFixture.h"

#include "support/AlertDriver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PlayLongSession : public PlayScreenFixture {};

TEST_F(PlayLongSession, TwentyThousandSilentWordsRunToTheirEndOneStepEach)
{
    constexpr int words = 20'000;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setLearnCategory(u"CUSTOM"_s, u"L1"_s, nullptr);
    db.updateLearnCategoryName(u"CUSTOM"_s, u"L1"_s, u"Animals"_s, QString());
    db.runInTransaction([&] {
        for (int i = 0; i < words; ++i) {
            const QString word = u"w%1"_s.arg(i);
            MyLearnUtil::saveCustomCategoryItem(u"L1"_s, i, {}, MyLearnUtil::generateWordCode(word, u"m"_s), word,
                                                u"m"_s, {}, {}, {});
        }
    });
    showWindow();
    // The example self-check of own words without English examples: nothing to show or play.
    auto session = newSession(u"CHECKEXAMPLE"_s);
    session->displayKnown = session->displayUnknown = true;
    session->withGame5 = session->withRepeat5 = false;
    session->gameMode = true; // no statistics rows to write
    MyLearnExerciseStart start{session, session->moduleCategorySubCategory, false, false};
    AppUIUtil::openLearnPlaySubPanel([start] {
        MyLearnExerciseHandOver::current(u"/play"_s)->startFromLearnStart(start);
    });
    std::weak_ptr<MyLearnPlaySubPanel> play;
    int64_t lastIndex = -1, mostWordsInOneStep = 0, steps = 0, furthest = -1;
    while (scheduler.runOne()) {
        ++steps;
        if (play.expired())
            play = MyLearnPlaySubPanel::instance();
        if (const auto page = play.lock()) {
            const int64_t index = page->curPlayItemIndex();
            mostWordsInOneStep = std::max(mostWordsInOneStep, index - lastIndex);
            lastIndex = index;
            furthest = std::max(furthest, index);
        }
        if (steps % 500 == 0)
            QCoreApplication::processEvents();
        ASSERT_LT(steps, 3 * words) << "the session does not end";
    }
    for (int round = 0; round < 5; ++round) {
        UserInput::settle();
        while (scheduler.runOne())
            ;
    }
    EXPECT_EQ(furthest, words) << "every word was stepped through, then the end of the list";
    EXPECT_LE(mostWordsInOneStep, 3) << "each word returns to the event loop";
    EXPECT_FALSE(MyLearnPlaySubPanel::instance()) << "the page closed at the end";
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()),
              u"No__more__suitable_words_in_this_word_list_for_the_selected_terms_"_s);
}

} // namespace
