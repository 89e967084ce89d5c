#pragma once

#include "util/Date.h"
#include "util/MyVector.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyLearnPanelResults;
class MyLearnProperties;
class MyPlayMp3;

// The Play session's stepping: one word after the other, the batch of the last five words with
// its replay, the exercise round after each batch and the exercise of the minute clock, and the
// sleep after the session's minutes. The screen answers for what it shows and closes.
class MyLearnPlayDriver {
public:
    class Host {
    public:
        virtual ~Host() = default;
        virtual MyLearnProperties &session() = 0;
        virtual MyPlayMp3 &player() = 0;
        virtual int64_t &curPlayItemIndex() = 0;
        virtual bool &previousRequested() = 0;
        virtual const MyVector<QString> &wordCodes() = 0;
        // WITHSTEPTONEXTWORD, or a Next waiting to move on (taken once).
        virtual bool takeStepToNextWord() = 0;
        // Builds the word's script; false when the session fell asleep.
        virtual bool fillCurPlayList(int64_t index) = 0;
        virtual void rePlay() = 0;
        // A word built to nothing: the screen says so and closes.
        virtual void noMoreWords() = 0;
        virtual void fillCurProgressBar() = 0;
    };

    explicit MyLearnPlayDriver(Host &host);

    // One step of the session; the screen calls it whenever the player's queue is empty.
    void loadNext();
    // Puts the closed batch's exercise round at the head of the queue and plays on.
    void repeat5Game();
    // Puts the minute clock's next exercise at the head of the queue and plays on.
    void variedGame();
    // True (after the sleep notice, with the start time moved to now) when the session has run
    // its minutes.
    bool fallAsleep();
    // A fresh start: no batch, no replay.
    void reset();
    // The word leaves the batch unless a replay runs.
    void leaveBatch(int64_t index);

    MyVector<int64_t> repeat5IndexV;
    bool repeat5Running = false;
    MyVector<QString> repeat5WordCodeV;
    MyVector<QString> variedGameV;
    std::optional<Date> variedGameStartTime = Date();
    // The results of the current round's exercises, shared with each of them.
    using Results = MyVector<std::shared_ptr<MyLearnPanelResults>>;
    std::shared_ptr<Results> allLearnPanelResultsV = std::make_shared<Results>();

    // The minute clock's rotation, before shuffling.
    static MyVector<QString> variedGameTokens();

private:
    bool closeBatch();
    void stepToWord();
    void addToBatch(int64_t index);
    void advance(int64_t index);

    Host &m_host;
};
