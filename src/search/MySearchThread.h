#pragma once

#include "search/MySearchDataStore.h"
#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class MyLearnWordExtFilter;
class MySearchThreadInterface;

// One search job over the learner's own words and the installed modules and dictionaries. The
// query is lower-cased and split into tokens; every token must match a word (by prefix, or whole);
// module hits are ranked by the weights their index carries. With loose on, accents are folded
// and an empty result is retried in the other direction, then without a common English ending.
//
// Nothing in the search waits, so a job runs to its delivery inside the call that starts it. The
// owner stops a job by setting its stop flag; a job also sets it when it ends, whatever the outcome.
class MySearchThread {
public:
    static constexpr int64_t DEFAULT_MAX_HITS = 300;
    // The words of a query that are searched; the rest are ignored. Each word is a condition of
    // the own-word query, and SQLite refuses an expression deeper than 1000.
    static constexpr qsizetype MAX_QUERY_WORDS = 50;

    // The words of a lower-cased, trimmed query that are searched: those of two characters or
    // more, at most MAX_QUERY_WORDS of them. cut is set when words were left out.
    static MyVector<QString> queryWords(const QString &q, bool *cut = nullptr);

    // Maximum above 0 replaces the default; exact also means whole words; loose also turns both
    // retries on. The receiver must outlive the job's run.
    void myInit(const QString &toSearch, bool direction, bool wholeWords, bool exact, bool inExampleSentences,
                bool inExternalDictionaries, bool loose, int64_t maxHits, MySearchThreadInterface *receiver);

    QCoro::Task<> run();
    // Its only outcome is a call of the receiver, or none when the job was stopped or failed.
    QCoro::Task<> doSearch();

    // The English endings the last retry cuts off, first match wins.
    static const QStringList &getEndRagV();

    bool stop = false;
    QString toSearch;
    // true: English texts are searched (English to Hungarian); false: Hungarian texts.
    bool direction = true;
    bool startDirection = true;
    bool inExampleSentences = false;
    bool inExternalDictionaries = false;
    bool wholeWords = false;
    bool exact = false;
    bool loose = true;
    MySearchThreadInterface *mySearchThreadInterface = nullptr;
    bool postToUi = true;
    int64_t maxHits = DEFAULT_MAX_HITS;
    bool retryOtherDirection = false;
    bool retryWithoutEnding = false;

private:
    struct Query;

    // One run over every source; none when the run was stopped or abandoned.
    MySearchDataStorePtr searchOnce(const Query &query);
    void searchOwnWords(const Query &query, MySearchDataStore &results);
    // The codes of the own words the filter takes, in code order, at most the maximum: from memory
    // once the own words are held there, else from the table.
    QStringList ownWordCodes(const MyLearnWordExtFilter &filter) const;
    bool ownWordMatchesExactly(const QString &wordCode, const Query &query) const;
    // Cuts the first matching ending unless that leaves a stem under two characters.
    bool cutEnding();
    void checkStop() const;
    void abandonWithoutIndex();
    // Runs action for the receiver, through the UI post when the post flag is on; an error it
    // raises goes to the error box.
    void toReceiver(const std::function<void()> &action) const;
};
