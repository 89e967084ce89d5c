#include "mp3/MyPlayMp3.h"

#include "mp3/CheckMediaPlayerCompletedThread.h"
#include "mp3/CheckTTSCompletedThread.h"
#include "mp3/MyPlayMp3Interface.h"
#include "mp3/WaitAndPlayNextThread.h"
#include "platform/AudioPlayer.h"
#include "platform/PlatformRegistry.h"
#include "platform/SpeechEngine.h"
#include "prgutil/MyDbUtil.h"
#include "util/CompatExtensions.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/System.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t loadDelayMs = 100;
// How long speech waits for an engine to open (speech-dispatcher starts in seconds), and its step.
constexpr int64_t openBoundMs = 10'000;
constexpr int64_t openStepMs = 100;

template <typename Watcher> void cancel(std::shared_ptr<Watcher> &watcher)
{
    // Held until its task has seen the cancel.
    if (watcher)
        watcher->cancel();
    watcher.reset();
}

std::shared_ptr<MyPlayMp3::Tts> makeTts()
{
    auto tts = std::make_shared<MyPlayMp3::Tts>();
    tts->engine = PlatformRegistry::createSpeechEngine();
    tts->engine->setListener([weak = std::weak_ptr<MyPlayMp3::Tts>(tts)](SpeechEngine::Event event) {
        const auto tts = weak.lock();
        if (!tts)
            return;
        if (event == SpeechEngine::Event::Started) {
            tts->speaking = true;
        } else if (tts->speaking) {
            tts->speaking = false;
            ++tts->completions;
        }
    });
    return tts;
}

// An engine opens in the background. Speech waits for it once, up to the bound, and then goes on
// without waiting: an engine that never opens leaves the program silent, not slow.
QCoro::Task<> awaitOpening(std::shared_ptr<MyPlayMp3::Tts> tts)
{
    for (int64_t waited = 0; !tts->engine->opened() && !tts->openWaitOver; waited += openStepMs) {
        if (waited >= openBoundMs) {
            tts->openWaitOver = true;
            break;
        }
        co_await delay(openStepMs);
    }
}

} // namespace

MyPlayMp3::MyPlayMp3(MyPlayMp3Interface *listener, QString tempFileName1, QString tempFileName2)
    : tempFileName1(std::move(tempFileName1)), tempFileName2(std::move(tempFileName2)), listener(listener)
{
    try {
        mediaPlayer = PlatformRegistry::createAudioPlayer();
    } catch (...) {
        // Its clips then fail too; they are only logged.
        m_loadErrorShown = true;
        MyUtil::msgError(std::current_exception());
    }
    createTTS();
}

MyPlayMp3::~MyPlayMp3() { cancelWatchers(true); }

void MyPlayMp3::startAndPlayNext()
{
    stopped = false;
    pausedInFile = false;
    if (listener)
        listener->startPlayPlus();
    if (!stopped)
        playNext();
}

void MyPlayMp3::playNext()
{
    if (m_inPlayNext) {
        m_playNextAgain = true;
        return;
    }
    // A step may close the page that owns the player; the loop still ends on a live object.
    const std::shared_ptr<MyPlayMp3> keep = weak_from_this().lock();
    const QScopedValueRollback running(m_inPlayNext, true);
    do {
        m_playNextAgain = false;
        if (!stopped && listener)
            listener->playNextPlus();
    } while (m_playNextAgain);
}

void MyPlayMp3::startOrPausePlay()
{
    if (isPlaying())
        detach(pausePlay());
    else if (pausedInFile)
        startPausedPlay();
    else
        startAndPlayNext();
}

void MyPlayMp3::startPausedPlay()
{
    stopped = false;
    pausedInFile = false;
    if (listener)
        listener->startPlayPlus();
    if (stopped)
        return;
    if (const std::optional<QString> clip = std::exchange(m_pausedClip, std::nullopt))
        loadLater(*clip);
    else
        detach(mediaPlayer_start());
}

QCoro::Task<> MyPlayMp3::pausePlay()
{
    dropWaitingSpeech();
    cancel(waitThread);
    cancel(ttsThread);
    stopped = true;
    pausedInFile = false;
    if (listener)
        listener->pausePlayPlus();
    stopSpeaking();
    if (m_pendingClip) {
        // Paused before it loaded: the delayed load does nothing, and a start plays it; as after
        // a paused clip, no step follows its end.
        cancel(mediaThread);
        ++m_clipNumber;
        m_pausedClip = std::exchange(m_pendingClip, std::nullopt);
        pausedInFile = true;
    } else if (mediaPlayer_isPlaying()) {
        pausedInFile = true;
        mediaPlayer_pause();
    }
    co_return;
}

QCoro::Task<> MyPlayMp3::stopPlay()
{
    dropWaitingSpeech();
    cancelWatchers(true);
    stopped = true;
    pausedInFile = false;
    if (listener)
        listener->stopPlayPlus();
    stopSpeaking();
    if (mediaPlayer_isPlaying())
        mediaPlayer_stop();
    operationV.removeAllElements();
    co_return;
}

void MyPlayMp3::cancelWatchers(bool withClip)
{
    cancel(waitThread);
    cancel(ttsThread);
    if (withClip) {
        cancel(mediaThread);
        ++m_clipNumber;
        m_pendingClip.reset();
        m_pausedClip.reset();
    }
}

void MyPlayMp3::dropWaitingSpeech()
{
    ++m_interruptions;
    m_speechWaiting = false;
}

void MyPlayMp3::stopSpeaking()
{
    if (!curTTS || !curTTS->speaking)
        return;
    try {
        curTTS->engine->stop();
    } catch (...) {
    }
    // An engine may end a stopped text without telling; it counts as ended.
    curTTS->speaking = false;
    ++curTTS->completions;
}

bool MyPlayMp3::isPlaying() const
{
    if (waitThread || m_speechWaiting || (curTTS && curTTS->speaking) || ttsThread || m_pendingClip)
        return true;
    return mediaPlayer_isPlaying();
}

void MyPlayMp3::addOperationVAtStart(const MyVector<Value> &items)
{
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        operationV.insert(items.elementAt(i));
}

void MyPlayMp3::addOperationVAtStartAndPause(const MyVector<Value> &items)
{
    const Value stop(u"STOP"_s);
    for (qsizetype i = 0; i < operationV.size(); ++i)
        if (operationV.elementAt(i) == stop)
            operationV.removeHead(i + 1);
    detach(pausePlay());
    stopped = false;
    operationV.insert(stop);
    addOperationVAtStart(items);
}

namespace {

template <typename List> bool lastImportantIsWait(const List &items)
{
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const Value &item = items.elementAt(i);
        if (item.kind() == Value::Kind::Bytes)
            return false;
        if (item.isText() && (item.toText().startsWith(u"SPEAK"_s) || item.toText().startsWith(u"WAIT"_s)))
            return item.toText().startsWith(u"WAIT"_s);
    }
    return false;
}

} // namespace

bool MyPlayMp3::isLastImportantOperationWait() const { return lastImportantIsWait(operationV); }

bool MyPlayMp3::isLastImportantOperationWait2(const MyVector<Value> &items) { return lastImportantIsWait(items); }

// --- clips

QCoro::Task<> MyPlayMp3::playMp3Bytes(QByteArray bytes)
{
    std::shared_ptr<CheckMediaPlayerCompletedThread> watcher;
    try {
        if (mediaPlayer_isPlaying())
            mediaPlayer_stop();
        cancel(mediaThread);
        const QString path = nextClipPath();
        MyUtil::saveToFile(bytes, path);
        recreateMediaPlayer();
        loadLater(path);
        watcher = std::make_shared<CheckMediaPlayerCompletedThread>(weak_from_this(), mediaPlayer_getDuration());
        mediaThread = watcher;
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        co_return;
    }
    co_await watcher->start();
}

QString MyPlayMp3::nextClipPath()
{
    if (!testFileCounter)
        testFileCounter = System::currentTimeMillis();
    const int64_t n = ++*testFileCounter;
    const QString &base = firstFileUsedLast ? tempFileName2 : tempFileName1;
    firstFileUsedLast = !firstFileUsedLast;
    return MyDbUtil::getUserHomePath() + u"/"_s + base + u"_"_s + QString::number(n);
}

void MyPlayMp3::recreateMediaPlayer()
{
    try {
        if (mediaPlayer)
            mediaPlayer->release();
        mediaPlayer.reset();
        mediaPlayer = PlatformRegistry::createAudioPlayer();
    } catch (...) {
        // The clip is played on whatever player is then set.
    }
}

void MyPlayMp3::loadLater(const QString &path)
{
    const int64_t number = ++m_clipNumber;
    m_pendingClip = path;
    MyUtil::postDelayed(
        [weak = weak_from_this(), number, path] {
            const auto player = weak.lock();
            if (!player || player->m_clipNumber != number)
                return;
            player->m_pendingClip.reset();
            if (!player->mediaPlayer) {
                player->reportLoadError(std::make_exception_ptr(MyStateError(u"No audio player for "_s + path)));
                return;
            }
            player->mediaPlayer_load(path);
        },
        loadDelayMs);
}

void MyPlayMp3::reportLoadError(std::exception_ptr error)
{
    // Without a sound device every clip fails: one box per player, every failure in the log.
    if (std::exchange(m_loadErrorShown, true))
        MyUtil::errorLog(error);
    else
        MyUtil::msgError(error);
}

void MyPlayMp3::mediaPlayer_load(const QString &path)
{
    if (!mediaPlayer)
        return;
    mediaPlayer->play(path);
    loaded = true;
}

QCoro::Task<> MyPlayMp3::mediaPlayer_start()
{
    if (mediaPlayer)
        co_await SoundPlayer_::start(mediaPlayer);
}

void MyPlayMp3::mediaPlayer_pause()
{
    if (mediaPlayer)
        mediaPlayer->pause();
}

void MyPlayMp3::mediaPlayer_stop()
{
    if (mediaPlayer)
        mediaPlayer->stop();
}

bool MyPlayMp3::mediaPlayer_isPlaying() const { return loaded && SoundPlayer_::isPlaying(mediaPlayer.get()); }

int64_t MyPlayMp3::mediaPlayer_getCurrentPosition() const { return mediaPlayer ? mediaPlayer->positionMs() : 0; }

int64_t MyPlayMp3::mediaPlayer_getDuration() const
{
    return mediaPlayer ? std::max<int64_t>(0, mediaPlayer->durationMs()) : 0;
}

QString MyPlayMp3::mediaPlayer_getError() const { return mediaPlayer ? mediaPlayer->errorText() : QString(); }

// --- speech

void MyPlayMp3::createTTS()
{
    // The engines are toolkit objects: they go with the application, not with the statics.
    static const bool forgottenAtExit = (qAddPostRoutine(forgetTTS), true);
    Q_UNUSED(forgottenAtExit);
    try {
        if (!cache1TTS)
            cache1TTS = makeTts();
        if (!cache2TTS)
            cache2TTS = makeTts();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

void MyPlayMp3::forgetTTS()
{
    cache1TTS.reset();
    cache2TTS.reset();
    curTTS.reset();
    cache1Locale.reset();
    cache2Locale.reset();
}

QCoro::Task<bool> MyPlayMp3::isLanguageAvailable(QString language)
{
    const std::shared_ptr<Tts> tts = cache1TTS;
    if (!tts)
        co_return false;
    co_await awaitOpening(tts);
    for (QString name : tts->engine->languages()) {
        if (name.compare(language, Qt::CaseInsensitive) == 0)
            co_return true;
        name.replace(u'-', u'_');
        if (name.compare(language, Qt::CaseInsensitive) == 0)
            co_return true;
        name.replace(u'_', u'-');
        if (name.compare(language, Qt::CaseInsensitive) == 0)
            co_return true;
    }
    co_return false;
}

QCoro::Task<bool> MyPlayMp3::initTTS(QString language, bool showError)
{
    if (language.compare(u"en"_s, Qt::CaseInsensitive) == 0) {
        for (const QString &candidate : {u"en-US"_s, u"en-UK"_s, u"EN"_s}) {
            // Awaited apart from the condition: g++ 12 never frees the awaited task of a
            // co_await inside a condition.
            const bool available = co_await isLanguageAvailable(candidate);
            if (available) {
                language = candidate;
                break;
            }
        }
    }
    if (cache1Locale == language) {
        curTTS = cache1TTS;
        co_return true;
    }
    if (cache2Locale == language) {
        curTTS = cache2TTS;
        co_return true;
    }
    const bool first = !cache1Locale;
    const std::shared_ptr<Tts> tts = first ? cache1TTS : cache2TTS;
    curTTS = tts;
    bool available = false;
    if (tts) {
        const bool known = co_await isLanguageAvailable(language);
        // The second engine opens apart from the first.
        co_await awaitOpening(tts);
        available = known && tts->engine->opened();
    }
    if (!available) {
        if (showError) {
            const auto T = [](const QString &text) { return MyUtil::fordit2(text); };
            MyUtil::myToast(u"<html>"_s + T(u"Language_data_is_missing_or_the_language_is_not_supported_"_s) + u"<br>"_s
                                + T(u"Language"_s) + u": "_s + language + u"<br><br>"_s + u"("_s
                                + T(u"Speech_generator"_s) + u")"_s + u"<br>"_s + u"</html>"_s,
                            false);
        }
        co_return false;
    }
    tts->engine->setLanguage(language);
    curTTS = tts;
    (first ? cache1Locale : cache2Locale) = language;
    co_return true;
}

QCoro::Task<bool> MyPlayMp3::speakTTS(QString language, QString text, bool showError)
{
    if (language.isEmpty())
        co_return false;
    const uint64_t interruptions = m_interruptions;
    m_speechWaiting = true;
    const bool ready = co_await initTTS(language, showError);
    if (m_interruptions != interruptions)
        co_return true;
    m_speechWaiting = false;
    if (!ready)
        co_return false;
    if (text.contains(u'<'))
        text = MyUtil::htmlToPlain(text).value_or(QString());
    curTTS->engine->say(text);
    ttsThread = std::make_shared<CheckTTSCompletedThread>(weak_from_this(), curTTS);
    detach(ttsThread->start());
    co_return true;
}

// --- temporary files

void MyPlayMp3::deleteTestFiles() const
{
    try {
        const QString folder = MyDbUtil::getUserHomePath() + u"/"_s;
        for (const QString &base : {tempFileName1, tempFileName2})
            if (File_::existsCompat(folder + base))
                File_::deleteCompat(folder + base);
        for (const QString &name : File_::list(folder))
            if (name.startsWith(tempFileName1) || name.startsWith(tempFileName2)) {
                try {
                    File_::deleteCompat(folder + name);
                } catch (...) {
                    // the next entry is tried
                }
            }
    } catch (...) {
        // removing temporary files never reports an error
    }
}
