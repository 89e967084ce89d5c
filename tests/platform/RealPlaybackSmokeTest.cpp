#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "mp3/MyPlayMp3Interface.h"
#include "platform/QtAudioPlayer.h"
#include "prgutil/MyDbUtil.h"
#include "util/File_.h"
#include "platform/QtSpeechEngine.h"
#include "platform/SoundModule.h"

#include "util/MyException.h"
#include "util/MyTask.h"

#include "support/SpinUntil.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A sound sink for real playback: a PulseAudio server that runs already, or a null sink of our
// own (stopped again at the end). missing() names what is not there.
class SoundSink {
public:
    SoundSink()
    {
        if (run(u"pactl"_s, {u"info"_s}))
            return;
        if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty()) {
            m_missing = u"no PulseAudio server runs and pulseaudio is not installed"_s;
            return;
        }
        m_runtime.emplace();
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toUtf8());
        if (!run(u"pulseaudio"_s, {u"-D"_s, u"--exit-idle-time=-1"_s, u"-n"_s, u"--load=module-null-sink"_s,
                                   u"--load=module-native-protocol-unix"_s}))
            m_missing = u"pulseaudio could not start a null sink"_s;
    }
    ~SoundSink()
    {
        if (!m_runtime)
            return;
        run(u"pulseaudio"_s, {u"-k"_s});
        if (m_oldRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    }
    const QString &missing() const { return m_missing; }

private:
    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10'000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    std::optional<QTemporaryDir> m_runtime;
    QByteArray m_oldRuntime;
    QString m_missing;
};

// Half a second of a 440 Hz tone as 16-bit mono PCM in a WAV file.
void writeTone(const QString &path)
{
    constexpr int rate = 16000, samples = rate / 2;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
}

// One sink for the whole test program, made before its first test: the speech server that the
// first test with a speech engine starts stays for the rest of the program, and plays to the
// sound server it found then. A sink per test left it playing to a server that had gone, and the
// next test that spoke waited for it without end.
class SoundSinkEnvironment : public ::testing::Environment {
public:
    void SetUp() override { s_sink.emplace(); }
    void TearDown() override { s_sink.reset(); }
    static const SoundSink &sink() { return *s_sink; }

private:
    static inline std::optional<SoundSink> s_sink;
};
[[maybe_unused]] ::testing::Environment *const soundSinkEnvironment =
    ::testing::AddGlobalTestEnvironment(new SoundSinkEnvironment);

class RealPlaybackSmokeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString &missing = SoundSinkEnvironment::sink().missing(); !missing.isEmpty())
            GTEST_SKIP() << "no sound sink: " << missing.toStdString();
    }
};

TEST_F(RealPlaybackSmokeTest, PlaysAClipToItsEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tone.wav"_s);
    writeTone(path);
    QtAudioPlayer player;
    player.play(path);
    ASSERT_TRUE(spinUntil([&] { return player.isPlaying() || !player.errorText().isEmpty(); }))
        << "the clip never started";
    ASSERT_TRUE(player.errorText().isEmpty()) << player.errorText().toStdString();
    EXPECT_TRUE(spinUntil([&] { return player.durationMs() > 0; }));
    EXPECT_NEAR(player.durationMs(), 500, 50);
    EXPECT_TRUE(spinUntil([&] { return !player.isPlaying(); })) << "the clip did not end";
    EXPECT_TRUE(player.errorText().isEmpty()) << player.errorText().toStdString();
}

TEST_F(RealPlaybackSmokeTest, SpeaksHungarianAndEnglishEndedByTheEnginesOwnEvent)
{
    std::optional<QtSpeechEngine> made;
    try {
        made.emplace(SoundModule::host());
    } catch (const MyException &e) {
        GTEST_SKIP() << "no speech engine: " << e.message().toStdString();
    }
    QtSpeechEngine &engine = *made;
    ASSERT_TRUE(spinUntil([&] { return engine.opened(); }, 30'000)) << "the speech engine did not open";
    if (!engine.languages().contains(u"hu"_s))
        GTEST_SKIP() << "no Hungarian voice: speech-dispatcher with espeak-ng is missing";
    QList<SpeechEngine::Event> events;
    engine.setListener([&](SpeechEngine::Event event) { events.append(event); });
    for (const auto &[language, text] : {std::pair{u"hu"_s, u"alma"_s}, std::pair{u"en"_s, u"apple"_s}}) {
        events.clear();
        engine.setLanguage(language);
        QElapsedTimer clock;
        clock.start();
        engine.say(text);
        ASSERT_TRUE(spinUntil([&] { return events.size() == 2; }, 20'000)) << text.toStdString();
        EXPECT_EQ(events, (QList{SpeechEngine::Event::Started, SpeechEngine::Event::Completed}));
        EXPECT_LT(clock.elapsed(), QtSpeechEngine::speakingBoundMs(text)) << "ended by the bound, not the engine";
    }
}

// The script player on the program's own seams: a clip, Hungarian and English speech, each
// step asked for by its watcher.
class RealScript : public MyPlayMp3Interface {
public:
    void startPlayPlus() override {}
    void playNextPlus() override
    {
        ++steps;
        MyLearnUtil::interpretNextPlayOperation(*player);
    }
    void pausePlayPlus() override {}
    void stopPlayPlus() override {}

    int steps = 0;
    std::shared_ptr<MyPlayMp3> player = std::make_shared<MyPlayMp3>(this, u".testSmoke1.mp3"_s, u".testSmoke2.mp3"_s);
};

TEST_F(RealPlaybackSmokeTest, AScriptRunsToItsEndOnTheProgramsSeams)
{
    File_::mkdirs(MyDbUtil::getUserHomePath());
    QTemporaryDir dir;
    writeTone(dir.filePath(u"tone.wav"_s));
    QFile tone(dir.filePath(u"tone.wav"_s));
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    RealScript script;
    for (const Value &item : {Value(tone.readAll()), Value(u"SPEAK:HU\talma"_s), Value(u"SPEAK:EN\tapple"_s),
                              Value(u"MARK"_s)})
        script.player->operationV.add(item);
    script.player->startAndPlayNext();
    EXPECT_TRUE(spinUntil([&] { return script.steps == 4; }, 30'000)) << "steps taken: " << script.steps;
    EXPECT_EQ(script.player->operationV.toString(), u"[MARK]"_s);
    detach(script.player->stopPlay());
    script.player->deleteTestFiles();
}

} // namespace
