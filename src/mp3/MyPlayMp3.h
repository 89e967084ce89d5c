#pragma once

#include "mp3/MyPlayMp3Queue.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class AudioPlayer;
class CheckMediaPlayerCompletedThread;
class CheckTTSCompletedThread;
class MyPlayMp3Interface;
class SpeechEngine;
class WaitAndPlayNextThread;

// A page's script player. The page fills the queue with recorded clips (bytes), texts to speak
// ("SPEAK:" items), waits ("WAIT:" items), functions and its own display tokens, and starts it.
// At every step the player asks the page to take the head item; the page hands clips, waits and
// texts back, and a watcher of each item that takes time asks for the next step when it ends.
// Players are held by shared pointers: watchers and delayed steps hold them weakly and end when
// the player is gone.
class MyPlayMp3 : public std::enable_shared_from_this<MyPlayMp3> {
public:
    // One of the two speech engines of the program with its own speaking state, so that the
    // events of one never end the text of the other.
    struct Tts {
        std::unique_ptr<SpeechEngine> engine;
        bool speaking = false;
        // Texts ended so far: a watcher sees a text that began and ended between two looks.
        uint64_t completions = 0;
        // Speech has waited its bound for the engine to open: it no longer waits for it.
        bool openWaitOver = false;
    };

    // A new audio player (a failure is reported and leaves none), and the speech engines.
    MyPlayMp3(MyPlayMp3Interface *listener, QString tempFileName1, QString tempFileName2);
    virtual ~MyPlayMp3();
    MyPlayMp3(const MyPlayMp3 &) = delete;
    MyPlayMp3 &operator=(const MyPlayMp3 &) = delete;

    bool isStopped() const { return stopped; }

    // The start command.
    void startAndPlayNext();
    // Unless stopped, asks the page to take the head item. A step asked for while one runs is
    // taken after it, so runs of items that take no time do not grow the stack.
    void playNext();
    // The play/pause control.
    void startOrPausePlay();
    // Resumes a clip a pause interrupted; no next step follows its end.
    void startPausedPlay();
    // Ends waits and speech (their rest is dropped) and pauses a clip.
    virtual QCoro::Task<> pausePlay();
    // Ends every item and empties the queue.
    QCoro::Task<> stopPlay();
    bool isPlaying() const;

    void addOperationVAtStart(const MyVector<Value> &items);
    // Drops the queue up to and with its first "STOP", pauses, and puts items and "STOP" at the
    // head.
    void addOperationVAtStartAndPause(const MyVector<Value> &items);
    bool isLastImportantOperationWait() const;
    // Whether the last clip, text or wait of the items is a wait.
    static bool isLastImportantOperationWait2(const MyVector<Value> &items);

    // Writes the clip to a new temporary file and plays it 100 ms later; completes when its
    // watcher ends.
    QCoro::Task<> playMp3Bytes(QByteArray bytes);
    // Speaks text in language; false when the language has no voice (shown once when asked). An
    // engine still opening is waited for; a pause or stop meanwhile drops the text.
    QCoro::Task<bool> speakTTS(QString language, QString text, bool showError);
    // Selects an engine for the language and sets it.
    QCoro::Task<bool> initTTS(QString language, bool showError);
    static QCoro::Task<bool> isLanguageAvailable(QString language);
    static void createTTS();
    // Forgets the engines and their languages (tests; a new program run).
    static void forgetTTS();

    // Removes the files of both base names from the data folder; never reports an error.
    void deleteTestFiles() const;

    // Thin wrappers of the audio player; without one they do nothing and give false, 0 or no
    // text. A load only asks the player to play: the clip's watcher sees it start or fail.
    void mediaPlayer_load(const QString &path);
    QCoro::Task<> mediaPlayer_start();
    void mediaPlayer_pause();
    void mediaPlayer_stop();
    bool mediaPlayer_isPlaying() const;
    int64_t mediaPlayer_getCurrentPosition() const;
    int64_t mediaPlayer_getDuration() const;
    QString mediaPlayer_getError() const;

    // A clip that cannot be played: the first failure of the player shows a box, the rest go to
    // the error log.
    void reportLoadError(std::exception_ptr error);

    MyPlayMp3Queue operationV;
    std::shared_ptr<AudioPlayer> mediaPlayer;
    bool stopped = false;
    bool pausedInFile = false;
    std::shared_ptr<WaitAndPlayNextThread> waitThread;
    std::shared_ptr<CheckTTSCompletedThread> ttsThread;
    std::shared_ptr<CheckMediaPlayerCompletedThread> mediaThread;
    QString tempFileName1;
    QString tempFileName2;
    MyPlayMp3Interface *listener = nullptr;
    bool loaded = false;
    bool firstFileUsedLast = true;

    inline static std::shared_ptr<Tts> cache1TTS;
    inline static std::shared_ptr<Tts> cache2TTS;
    inline static std::optional<QString> cache1Locale;
    inline static std::optional<QString> cache2Locale;
    inline static std::shared_ptr<Tts> curTTS;
    // Rises by one for every clip of any player; starts from the clock, so no run reuses the
    // file names of an earlier one.
    inline static std::optional<int64_t> testFileCounter;

private:
    void cancelWatchers(bool withClip);
    void dropWaitingSpeech();
    void stopSpeaking();
    QString nextClipPath();
    void recreateMediaPlayer();
    void loadLater(const QString &path);

    // The clip waiting for its delayed load: a pause, a stop or a new clip changes the number,
    // and the load then does nothing. A pause keeps the path, so a start plays it.
    int64_t m_clipNumber = 0;
    std::optional<QString> m_pendingClip;
    std::optional<QString> m_pausedClip;
    bool m_loadErrorShown = false;
    // A text waits for its engine to open; it plays, and a pause or stop drops it. The pauses
    // and stops so far tell the text that it was dropped.
    bool m_speechWaiting = false;
    uint64_t m_interruptions = 0;
    bool m_inPlayNext = false;
    bool m_playNextAgain = false;
};
