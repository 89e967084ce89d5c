#pragma once

#include "util/MyHashMap.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyHtmlElement;
class MyWordData;

// The questions of an exercise round: word codes or word records in round order, and, from the
// teacher game only, wrong answers and time limits per question.
class MyLearnPanelInputs {
public:
    using Answers = MyVectorPtr<Value>;

    MyLearnPanelInputs();

    // Screens assign the list directly.
    MyVectorPtr<Value> wordCodeV;
    // Word code -> wrong answers of that question (codes or records).
    std::shared_ptr<MyHashMap<QString, Answers>> wrongAnswerHashMap;
    // Word code -> time limit of that question in milliseconds.
    MyHashMap<QString, int64_t> maxTimeMillisecHashMap;

    // New empty questions and wrong answers; the time limits stay, the old lists are not touched.
    void clear();
    // The question as a record: the record itself, or a new fully loaded one of its code.
    std::shared_ptr<MyWordData> getMyWordData(qsizetype index) const;
    bool isFirstWordDataQuiz() const;
    // Null when the question has none.
    Answers getWrongAnswerV(const QString &wordCode) const;
    int64_t getMaxTimeMillisec(const QString &mode, const QString &wordCode) const;
    // A record given back as it is; a code found among the questions or their wrong answers gives
    // that entry, any other a new loaded record; null gives null.
    std::shared_ptr<MyWordData> getMyWordDataForWordCode(const Value &value) const;

    // The gamerow element of a question with its wrong answers.
    QString getWordCodeXML(MyWordData &question) const;
    // Appends the question of a gamerow element and stores its wrong answers (at most 19, up to
    // the first missing number).
    void setWordCodeXML(const MyHtmlElement &element);

    // The word code of a question or answer held as a code or a record; null for none.
    static std::optional<QString> codeOf(const Value &entry);
};
