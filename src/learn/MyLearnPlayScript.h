#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <optional>

class MyLearnProperties;
class MyPlayMp3;
class MyWordData;

// The script of one word on the Play screen: screen tokens, waits and the expansions of the
// voice and wait placeholders. Items marked guarded in the comments are left out when the last
// sound or wait before them is already a wait, so pauses never stack up.
class MyLearnPlayScript {
public:
    MyLearnPlayScript(MyLearnProperties &session, MyWordData &word);

    // The learn modes' script, appended to the player's queue; a batch replay plays fewer passes.
    void appendLearnScript(MyPlayMp3 &player, bool replay);
    // The word self-check, appended to the player's queue.
    void appendCheckScript(MyPlayMp3 &player);
    // The example self-check; empty when the examples need no check or there are no English ones.
    MyVector<Value> exampleCheckItems(bool examplesToCheck);

    // The examples are due when their best check count is below half the word's.
    static bool needCheckExamples(const MyLearnProperties &session, const std::optional<QString> &wordCode,
                                  qsizetype meaningCount);
    // "3/30+" for the third of a list cut at 30 words; " (Repeat: 2/5)" in a batch replay.
    static QString progressText(bool replay, qsizetype batchLeft, qsizetype index, qsizetype wordCount,
                                int64_t displayUnknownCount);

private:
    void add(const QString &item);
    void addReplace(const QString &placeholder);
    bool endsInWait() const;
    void guarded(const QString &placeholder);
    void guardedWait(const QString &item);
    void addLine(bool english, const QString &text);
    void addHintLine(bool english);
    void addVoice(bool english, bool firstPass, bool withInHu);
    void addExampleVoices(qsizetype k, int64_t pass);
    void addExampleCheck(qsizetype k);
    QString hint(const QString &text, bool english) const;

    MyLearnProperties &m_session;
    MyWordData &m_word;
    MyPlayMp3 *m_player = nullptr;
    MyVector<Value> *m_list = nullptr;
};
