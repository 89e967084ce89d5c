// A long session in which no word plays anything: each word is one step of the event loop, so
// the stack stays flat and the window keeps answering, and the session ends instead of starting
// over for ever.
#include "PlayScreenFixture.h"

#include "platform/PlatformRegistry.h"
#include "platform/Scheduler.h"
#include "support/AlertDriver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Runs its timers one at a time when the test asks, in due order.
class StepScheduler : public Scheduler {
public:
    TimerId postDelayed(std::function<void()> action, int64_t delayMs) override
    {
        m_queue.emplace(std::make_pair(m_now + delayMs, m_next), Entry{m_next, std::move(action)});
        return m_next++;
    }
    TimerId schedulePeriodic(std::function<void()>, int64_t) override { return m_next++; }
    void cancel(TimerId id) override
    {
        std::erase_if(m_queue, [id](const auto &entry) { return entry.second.id == id; });
    }
    bool runOne()
    {
        if (m_queue.empty())
            return false;
        auto first = m_queue.begin();
        m_now = first->first.first;
        const std::function<void()> action = std::move(first->second.action);
        m_queue.erase(first);
        action();
        return true;
    }

private:
    struct Entry {
        TimerId id;
        std::function<void()> action;
    };
    int64_t m_now = 0;
    TimerId m_next = 1;
    std::map<std::pair<int64_t, TimerId>, Entry> m_queue;
};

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
    auto stepper = std::make_unique<StepScheduler>();
    StepScheduler &scheduler = *stepper;
    PlatformRegistry::setScheduler(std::move(stepper));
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
