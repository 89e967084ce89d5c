#include "platform/QtSpeechEngine.h"
#include "platform/SoundModule.h"
#include "util/MyException.h"

#include "support/FakeSpeechBackend.h"
#include "support/SpinUntil.h"
#include "support/VirtualScheduler.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Event = SpeechEngine::Event;

class SpeechEngineThread : public ::testing::Test {
protected:
    // An engine on the library's backends of those names, its events recorded.
    std::unique_ptr<QtSpeechEngine> makeEngine(const QStringList &engineNames)
    {
        auto engine = std::make_unique<QtSpeechEngine>(SoundModule::host(), engineNames, library->opener());
        engine->setListener([this](Event event) {
            events.append(event);
            onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        return engine;
    }
    // Waits until the backends have returned from that many calls, then takes in what they posted.
    bool awaitCalls(qsizetype count)
    {
        const bool done = spinUntil([&] { return library->calls().size() >= count; });
        QCoreApplication::sendPostedEvents();
        return done;
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::shared_ptr<FakeSpeechLibrary> library = std::make_shared<FakeSpeechLibrary>();
    QList<Event> events;
    bool onUiThread = true;
};

// As speech-dispatcher without a sound output: the first text starts and never ends, and the next
// call never returns. The window goes on, the texts end by the bound, and the engine goes at once.
TEST_F(SpeechEngineThread, AHungBackendLeavesTheEventLoopTurningAndTheTextsEndByTheBound)
{
    library->voices[u"speechd"_s] = {QLocale(u"hu_HU"_s)};
    library->endingTexts = 0;
    library->hangs = true;
    auto engine = makeEngine({u"speechd"_s});
    ASSERT_TRUE(spinUntil([&] { return engine->opened(); }));
    engine->setLanguage(u"hu"_s);
    engine->say(u"alma"_s);
    ASSERT_TRUE(spinUntil([&] { return events == QList{Event::Started}; }));
    scheduler.advance(QtSpeechEngine::speakingBoundMs(u"alma"_s) - 1);
    EXPECT_EQ(events, QList{Event::Started}) << "not before the bound";
    scheduler.advance(1);
    EXPECT_EQ(events, (QList{Event::Started, Event::Completed}));

    engine->say(u"körte"_s);
    ASSERT_TRUE(spinUntil([&] { return library->waiting() == 1; })) << "the backend's call never hung";
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(spinUntil([&] { return fired; })) << "the event loop stood still";
    scheduler.advance(QtSpeechEngine::speakingBoundMs(u"körte"_s));
    EXPECT_EQ(events, (QList{Event::Started, Event::Completed, Event::Completed}));
    EXPECT_TRUE(onUiThread);

    QElapsedTimer clock;
    clock.start();
    engine.reset();
    EXPECT_LT(clock.elapsed(), 500) << "the engine waited for its hung thread";
    EXPECT_EQ(library->waiting(), 1);
    library->openGate();
    EXPECT_TRUE(spinUntil([&] { return library->alive() == 0; })) << "the thread never closed its backend";
    EXPECT_EQ(library->calls(), (QStringList{u"speechd stop"_s, u"speechd locale hu_HU"_s, u"speechd say alma"_s,
                                             u"speechd say körte"_s}));
}

// As speech-dispatcher while an earlier one hangs: opening never ends. The engine knows no voice,
// and goes at once.
TEST_F(SpeechEngineThread, AnEngineWhoseBackendNeverOpensHasNoVoiceAndGoesAtOnce)
{
    library->voices[u"speechd"_s] = {QLocale(u"hu_HU"_s)};
    library->openingHangs = true;
    auto engine = makeEngine({u"speechd"_s});
    ASSERT_TRUE(spinUntil([&] { return library->waiting() == 1; })) << "opening never hung";
    EXPECT_FALSE(engine->opened());
    EXPECT_TRUE(engine->languages().isEmpty());
    EXPECT_THROW(engine->setLanguage(u"hu"_s), MyStateError);
    QElapsedTimer clock;
    clock.start();
    engine.reset();
    EXPECT_LT(clock.elapsed(), 500) << "the engine waited for its hung thread";
    library->openGate();
    EXPECT_TRUE(spinUntil([&] { return library->calls().isEmpty() && library->alive() == 0; }));
}

// Events cross from the engine's thread later than the commands go: those of a text said over
// must not start or end the one that replaced it. An end from the backend ends the bound.
TEST_F(SpeechEngineThread, OnlyTheLastTextsEventsReachTheListener)
{
    library->voices[u"speechd"_s] = {QLocale(u"hu_HU"_s)};
    library->endingTexts = 2;
    auto engine = makeEngine({u"speechd"_s});
    ASSERT_TRUE(spinUntil([&] { return engine->opened(); }));
    engine->setLanguage(u"hu"_s);
    engine->say(u"alma"_s);
    ASSERT_TRUE(awaitCalls(3));
    EXPECT_EQ(events, (QList{Event::Started, Event::Completed}));
    scheduler.advance(QtSpeechEngine::speakingBoundMs(u"alma"_s));
    EXPECT_EQ(events.size(), 2) << "the bound ended a text its backend had ended";

    events.clear();
    engine->say(u"körte"_s);
    engine->say(u"szilva"_s);
    ASSERT_TRUE(awaitCalls(5));
    EXPECT_EQ(events, QList{Event::Started}) << "the end of körte ended szilva";
    EXPECT_TRUE(onUiThread);
}

// The backends open one after the other on the thread; one that cannot open is left out.
TEST_F(SpeechEngineThread, ALanguageSpeaksOnTheFirstBackendWithItsVoice)
{
    library->voices[u"speechd"_s] = {QLocale(u"hu_HU"_s)};
    library->voices[u"flite"_s] = {QLocale(u"en_US"_s), QLocale(u"hu_HU"_s)};
    auto engine = makeEngine({u"absent"_s, u"speechd"_s, u"flite"_s});
    EXPECT_FALSE(engine->opened());
    EXPECT_TRUE(engine->languages().isEmpty());
    EXPECT_THROW(engine->setLanguage(u"hu"_s), MyStateError) << "a voice known before the engine opened";
    ASSERT_TRUE(spinUntil([&] { return engine->opened(); }));
    EXPECT_EQ(engine->languages(), (QStringList{u"hu_HU"_s, u"hu"_s, u"en_US"_s, u"en"_s}));
    engine->setLanguage(u"en"_s);
    engine->say(u"apple"_s);
    engine->setLanguage(u"HU-hu"_s);
    engine->say(u"alma"_s);
    EXPECT_THROW(engine->setLanguage(u"de"_s), MyStateError);
    ASSERT_TRUE(awaitCalls(6));
    EXPECT_EQ(library->calls(), (QStringList{u"speechd stop"_s, u"flite locale en_US"_s, u"flite say apple"_s,
                                             u"flite stop"_s, u"speechd locale hu_HU"_s, u"speechd say alma"_s}));
}

TEST_F(SpeechEngineThread, NoEngineNameRaisesTheProgramsError)
{
    EXPECT_THROW(makeEngine({}), MyStateError);
}

} // namespace
