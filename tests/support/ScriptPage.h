#pragma once

#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "mp3/MyPlayMp3Interface.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/MyDbUtil.h"
#include "util/File_.h"
#include "util/MyRunnable.h"

#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/VirtualScheduler.h"

#include <QStringList>

#include <gtest/gtest.h>

// A page without an interpreter of its own: it records the player's calls and the virtual time of
// each step, and runs the head item with the generic interpreter.
class ScriptPage : public MyPlayMp3Interface {
public:
    ScriptPage(VirtualScheduler &scheduler, const QString &name1, const QString &name2)
        : m_scheduler(scheduler), player(std::make_shared<MyPlayMp3>(this, name1, name2))
    {
    }
    // As a page's close does.
    ~ScriptPage() override
    {
        player->listener = nullptr;
        player->deleteTestFiles();
    }

    void startPlayPlus() override { calls.append(QStringLiteral("start")); }
    void playNextPlus() override
    {
        calls.append(QStringLiteral("next"));
        stepTimes.append(m_scheduler.nowMs());
        MyLearnUtil::interpretNextPlayOperation(*player);
    }
    void pausePlayPlus() override { calls.append(QStringLiteral("pause")); }
    void stopPlayPlus() override { calls.append(QStringLiteral("stop")); }

    void queue(std::initializer_list<Value> items)
    {
        for (const Value &item : items)
            player->operationV.add(item);
    }
    // A display token the generic interpreter leaves at the head: the script halts there.
    static Value mark() { return Value(QStringLiteral("MARK")); }
    bool headIsMark() const { return !player->operationV.empty() && player->operationV.elementAt(0) == mark(); }

    QStringList calls;
    QList<int64_t> stepTimes;

private:
    VirtualScheduler &m_scheduler;

public:
    std::shared_ptr<MyPlayMp3> player;
};

// Virtual time with fake players and engines, and a data folder for the clip files.
class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        File_::mkdirs(MyDbUtil::getUserHomePath());
        MyLearnUtil::reinitSpeakTTSWithErrorMsg();
    }
    void TearDown() override { MyLearnUtil::reinitSpeakTTSWithErrorMsg(); }

    VirtualScheduler &scheduler = installVirtualScheduler();
    FakeAudio &audio = installFakeAudio(scheduler);
    FakeSpeech &speech = installFakeSpeech(scheduler);
};
