#include "PlayScreenFixture.h"

#include "db/MyWordData.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnPanelInputs.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PlayScreen : public PlayScreenFixture {
protected:
    void SetUp() override
    {
        PlayScreenFixture::SetUp();
        addOwnList({u"cat=macska"_s, u"dog=kutya"_s, u"owl=bagoly"_s});
    }
    // A quiet session: each side voiced once, no examples, no batches.
    std::shared_ptr<MyLearnProperties> quietSession(const QString &mode)
    {
        auto session = newSession(mode);
        session->repeatEnWordCount = session->repeatHuWordCount = 1;
        session->repeatEnExampleCount = session->repeatHuExampleCount = 0;
        session->withRepeat5 = session->withGame5 = false;
        session->displayKnown = session->displayUnknown = true;
        return session;
    }
};

TEST_F(PlayScreen, AnOwnListIsLearntWordByWordWithSpeechOnly)
{
    MyLearnPlaySubPanel &play = openPlay(quietSession(u"LEARN"_s));
    EXPECT_EQ(play.wordCodes().size(), 3);
    run(30'000);
    for (const QString &word : {u"cat"_s, u"dog"_s, u"owl"_s})
        EXPECT_GE(displayedCount(word), 1) << word.toStdString();
    EXPECT_GE(todayStat(u"day_displayed_count_learn"_s), 6) << "each word counts when built and when shown";
    EXPECT_TRUE(audio->log.isEmpty()) << "own words have no recordings";
    EXPECT_TRUE(speech->log.join(u' ').contains(u"say cat"_s)) << speech->log.join(u' ').toStdString();
    EXPECT_TRUE(speech->log.join(u' ').contains(u"say macska"_s));
}

} // namespace
