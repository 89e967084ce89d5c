#pragma once

#include "util/MyHashMap.h"
#include "util/MyVector.h"

#include <QString>

#include <cstdint>
#include <optional>

class MyLearnPanelInputs;

// What a learner did in one exercise round: per answered question the number of answer options,
// the time limit, the time used and the faults (five parallel lists, one entry per word code),
// the first answer given, and the score each result earns.
class MyLearnPanelResults {
public:
    explicit MyLearnPanelResults(const QString &learnMode);

    QString learnMode;
    MyVector<QString> wordCodeV;
    MyVector<int64_t> answerCountV;
    MyVector<int64_t> maxTimeMillisecV;
    MyVector<int64_t> timeMillisecV;
    MyVector<int64_t> faultCountV;
    // First-answer key (word code, "|" and a paired code) -> the code of the first answer.
    MyHashMap<QString, QString> firstAnswerHashMap;

    // Records the result, replacing an earlier one of the same code; returns its score.
    int64_t addResult(const std::optional<QString> &wordCode, int64_t answerCount, int64_t maxTimeMillisec,
                      int64_t timeMillisec, int64_t faultCount);
    int64_t getScore() const;
    int64_t getScore(qsizetype index) const;
    // Base points by faults plus a share of the time bonus. A limit of 0 or less takes the mode's
    // default and the time used is held within [0, limit], so remote values cannot break the sum.
    static int64_t getScore2(const QString &mode, int64_t answerCount, int64_t maxTimeMillisec, int64_t timeMillisec,
                             int64_t faultCount);
    // The index of the code's result, -1 when it has none.
    qsizetype indexOf(const std::optional<QString> &wordCode) const;
    // Stored values, or the defaults for index -1: time 100000, the mode's limit, 4 answers.
    int64_t getTimeMillisec(qsizetype index) const;
    int64_t getMaxTimeMillisec(qsizetype index) const;
    int64_t getAnswerCount(qsizetype index) const;
    static int64_t getDefaultMaxTimeMillisec(const QString &mode);

    // The first answer for the key stays.
    void setFirstAnswerWordCode(const std::optional<QString> &wordCode, const std::optional<QString> &pairedCode,
                                const QString &answerCode);
    std::optional<QString> getFirstAnswerWordCode(const std::optional<QString> &wordCode,
                                                  const std::optional<QString> &pairedCode) const;

    // Results of a computer opponent for every question of the round.
    void addRandomResults(const MyLearnPanelInputs &inputs);

    // The gameresultrow elements of the round's questions (not yet Base64-encoded).
    QString getXML(const QString &mode, const MyLearnPanelInputs &inputs) const;
    // Adds the results of a Base64-encoded result text. An element with a value that does not
    // decode is logged and skipped; the others are read.
    void setXML(const std::optional<QString> &base64Text, const QString &mode);

    static QString firstAnswerKey(const std::optional<QString> &wordCode, const std::optional<QString> &pairedCode);
};
