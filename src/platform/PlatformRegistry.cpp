#include "platform/PlatformRegistry.h"

#include "platform/DesktopUrlLauncher.h"
#include "platform/MailLinkShare.h"
#include "platform/QtClipboard.h"
#include "platform/QtDateTimePicker.h"
#include "platform/QtFilePicker.h"
#include "platform/QtProcessExit.h"
#include "platform/QtScheduler.h"
#include "platform/QtWindowManager.h"
#include "platform/SeededRandomSource.h"
#include "platform/SoundModule.h"
#include "platform/SystemClock.h"
#include "platform/SystemEnvironment.h"

namespace {

template <typename Program, typename Seam> Seam &orProgram(std::unique_ptr<Seam> &slot)
{
    if (!slot)
        slot = std::make_unique<Program>();
    return *slot;
}

} // namespace

struct PlatformRegistry::Seams {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Environment> environment;
    std::unique_ptr<UrlLauncher> urlLauncher;
    std::unique_ptr<Share> share;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<ProcessExit> processExit;
    std::unique_ptr<FilePicker> filePicker;
    std::unique_ptr<DateTimePicker> dateTimePicker;
    std::unique_ptr<WindowManager> windowManager;
    AudioPlayerFactory audioPlayers;
    SpeechEngineFactory speechEngines;
};

PlatformRegistry::Seams &PlatformRegistry::seams()
{
    static Seams s;
    return s;
}

Clock &PlatformRegistry::clock() { return orProgram<SystemClock>(seams().clock); }

void PlatformRegistry::setClock(std::unique_ptr<Clock> clock) { seams().clock = std::move(clock); }

RandomSource &PlatformRegistry::random() { return orProgram<SeededRandomSource>(seams().random); }

void PlatformRegistry::setRandom(std::unique_ptr<RandomSource> random) { seams().random = std::move(random); }

Scheduler &PlatformRegistry::scheduler() { return orProgram<QtScheduler>(seams().scheduler); }

void PlatformRegistry::setScheduler(std::unique_ptr<Scheduler> scheduler) { seams().scheduler = std::move(scheduler); }

Environment &PlatformRegistry::environment() { return orProgram<SystemEnvironment>(seams().environment); }

void PlatformRegistry::setEnvironment(std::unique_ptr<Environment> environment)
{
    seams().environment = std::move(environment);
}

UrlLauncher &PlatformRegistry::urlLauncher() { return orProgram<DesktopUrlLauncher>(seams().urlLauncher); }

void PlatformRegistry::setUrlLauncher(std::unique_ptr<UrlLauncher> launcher) { seams().urlLauncher = std::move(launcher); }

Share &PlatformRegistry::share() { return orProgram<MailLinkShare>(seams().share); }

void PlatformRegistry::setShare(std::unique_ptr<Share> share) { seams().share = std::move(share); }

Clipboard &PlatformRegistry::clipboard() { return orProgram<QtClipboard>(seams().clipboard); }

void PlatformRegistry::setClipboard(std::unique_ptr<Clipboard> clipboard) { seams().clipboard = std::move(clipboard); }

ProcessExit &PlatformRegistry::processExit() { return orProgram<QtProcessExit>(seams().processExit); }

void PlatformRegistry::setProcessExit(std::unique_ptr<ProcessExit> processExit)
{
    seams().processExit = std::move(processExit);
}

FilePicker &PlatformRegistry::filePicker() { return orProgram<QtFilePicker>(seams().filePicker); }

void PlatformRegistry::setFilePicker(std::unique_ptr<FilePicker> picker) { seams().filePicker = std::move(picker); }

DateTimePicker &PlatformRegistry::dateTimePicker() { return orProgram<QtDateTimePicker>(seams().dateTimePicker); }

void PlatformRegistry::setDateTimePicker(std::unique_ptr<DateTimePicker> picker)
{
    seams().dateTimePicker = std::move(picker);
}

WindowManager &PlatformRegistry::windowManager() { return orProgram<QtWindowManager>(seams().windowManager); }

void PlatformRegistry::setWindowManager(std::unique_ptr<WindowManager> windowManager)
{
    seams().windowManager = std::move(windowManager);
}

std::unique_ptr<AudioPlayer> PlatformRegistry::createAudioPlayer()
{
    const AudioPlayerFactory &factory = seams().audioPlayers;
    return factory ? factory() : SoundModule::newAudioPlayer();
}

void PlatformRegistry::setAudioPlayerFactory(AudioPlayerFactory factory) { seams().audioPlayers = std::move(factory); }

std::unique_ptr<SpeechEngine> PlatformRegistry::createSpeechEngine()
{
    const SpeechEngineFactory &factory = seams().speechEngines;
    return factory ? factory() : SoundModule::newSpeechEngine();
}

void PlatformRegistry::setSpeechEngineFactory(SpeechEngineFactory factory)
{
    seams().speechEngines = std::move(factory);
}

void PlatformRegistry::reset() { seams() = Seams{}; }
