#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <optional>

// Helpers of the learning engine.
class MyLearnUtil {
public:
    // Words of downloaded modules have codes of the digits 0 to 9 only; own words have generated
    // codes. Null and "" are not numeric; any other value is read by its text form.
    static bool isNumericWordCode(const Value &wordCode);

    // The module code of the first registered file whose word table holds the word code: the
    // word-list modules in registry order, then the dictionaries when asked for; null when none
    // does or the code is null. A registered file without a word table raises an error.
    static std::optional<QString> getDbFileWordModuleCode(const std::optional<QString> &wordCode,
                                                          bool withDictionaries);

    // Whether the learning rows of the module must be brought in line with its installed file;
    // with update, brings them in line. No module file format yet changes the rows a learner
    // has, so there is never anything to do.
    static bool checkAndUpdateCurrentDb(const QString &moduleCode, bool update);

    // --- list counters
    // Recounts the known, checked, example and word counters of the lists of one module (for
    // "CUSTOM" the own lists; for another module the lists of its open file, none when it is not
    // installed), writing only the lists whose counters changed, then drops broken own-list
    // entries and unused own words. Opens no transaction; a failure reaches the caller.
    static void recalculateCategories(const std::optional<QString> &moduleCode);
    // recalculateCategories for the module, or without one for every module that has lists and
    // "CUSTOM"; with transactions each module in an exclusive transaction of its own, else inside
    // the caller's. A failure is reported (its transaction rolled back) and ends the run; it
    // never reaches the caller.
    static void recalculateAllCategories(const std::optional<QString> &moduleCode, bool withTransactions);

    // --- wrong answers of a round
    // Appends word records to the list (records or codes; it may hold the right answer) until it
    // holds the wanted count, in up to eight passes that widen from the selection to its module
    // and, last, to the round's own questions, which are otherwise avoided. The secondary module
    // (empty: chosen from the list and the questions) stands in for the module of an own list. A
    // quiz item takes quiz items of the selection only; a game also avoids the questions' texts.
    static void completeMyWordDataV(int64_t wantedCount, MyVector<Value> &list,
                                    const std::optional<QString> &moduleCode,
                                    const std::optional<QString> &categoryCode,
                                    const std::optional<QString> &subCategoryCode,
                                    const std::optional<QString> &secondaryModuleCode,
                                    const MyVector<Value> &questions, bool picturesOnly, bool game, bool quiz);
    // The first of "A1", "A2", "B1" and "B2" that holds six of the listed module words; null when none.
    static std::optional<QString> getSecondaryModulesCode(const MyVector<Value> &list);
    // The word codes that completion finds for an empty list, in the order found.
    static MyVector<QString> completeMyWordDataAndGetWordCodeV(int64_t wantedCount,
                                                               const std::optional<QString> &moduleCode,
                                                               const std::optional<QString> &categoryCode,
                                                               const std::optional<QString> &subCategoryCode,
                                                               const MyVector<Value> &questions);
    // Word records the completions have loaded so far; measurements read it.
    inline static int64_t completionRecordsLoaded = 0;
};
