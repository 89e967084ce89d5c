#pragma once

#include "platform/AudioPlayer.h"
#include "platform/SpeechEngine.h"

#include <memory>

class Clipboard;
class Clock;
class DateTimePicker;
class Environment;
class FilePicker;
class ProcessExit;
class RandomSource;
class Scheduler;
class Share;
class UrlLauncher;
class WindowManager;

// Holds the platform seams. Program start-up installs the real ones; a test installs doubles.
// A seam that nobody installed gets its program implementation on first use.
class PlatformRegistry {
public:
    static Clock &clock();
    static void setClock(std::unique_ptr<Clock> clock);

    static RandomSource &random();
    static void setRandom(std::unique_ptr<RandomSource> random);

    static Scheduler &scheduler();
    static void setScheduler(std::unique_ptr<Scheduler> scheduler);

    static Environment &environment();
    static void setEnvironment(std::unique_ptr<Environment> environment);

    static UrlLauncher &urlLauncher();
    static void setUrlLauncher(std::unique_ptr<UrlLauncher> launcher);

    static Share &share();
    static void setShare(std::unique_ptr<Share> share);

    static Clipboard &clipboard();
    static void setClipboard(std::unique_ptr<Clipboard> clipboard);

    static ProcessExit &processExit();
    static void setProcessExit(std::unique_ptr<ProcessExit> processExit);

    static FilePicker &filePicker();
    static void setFilePicker(std::unique_ptr<FilePicker> picker);

    static DateTimePicker &dateTimePicker();
    static void setDateTimePicker(std::unique_ptr<DateTimePicker> picker);

    static WindowManager &windowManager();
    static void setWindowManager(std::unique_ptr<WindowManager> windowManager);

    // A new audio player for one clip, and a speech engine; each raises an error when none can be
    // made.
    static std::unique_ptr<AudioPlayer> createAudioPlayer();
    static void setAudioPlayerFactory(AudioPlayerFactory factory);
    static std::unique_ptr<SpeechEngine> createSpeechEngine();
    static void setSpeechEngineFactory(SpeechEngineFactory factory);

    // Drops every installed seam (tests call it between cases).
    static void reset();

private:
    struct Seams;
    static Seams &seams();
};
