#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyCategoryChooserInterface;
class MyWordData;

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


    // --- list counters
    // Recounts the known, checked, example and word counters of the lists of one module (for
    // "CUSTOM" the own lists; for another module the lists of its open file, none when it is not
    // installed), writing only the lists whose counters changed, then drops broken own-list
    // entries and unused own words. Opens no transaction; a failure reaches the caller.
    static void recalculateCategories(const std::optional<QString> &moduleCode);
    // recalculateCategories for the module, or without one for every module that has lists and
    // "CUSTOM"; with transactions each module in an exclusive transaction of its own, a failure
    // reported (its transaction rolled back) and ending the run. Without, inside the caller's
    // transaction, and a failure reaches the caller, who rolls back.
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
    // --- own lists and word codes
    using Text = std::optional<QString>;

    // The list's name in its open module file, else in its list row; the translated "All_words"
    // for an empty list code; null when neither has one.
    static Text getCategoryName(const Text &moduleCode, const Text &categoryCode);
    // "CUSTOM" gives the translated "Own"; a module without an open file gives its code.
    static QString getModuleName(const Text &moduleCode, bool withExternalPrefix = false);
    // Gives the selection type these two lookups for its names and titles.
    static void installNameLookups();

    static QString getStartStringOfGeneratedWordCode() { return QStringLiteral("W=="); }
    static bool isCustomGeneratedCode(const Text &wordCode);
    static bool isCustomGeneratedQuizCode(const Text &wordCode);
    // "W==" word "==" meaning (quiz: "W==Q==" device "-" random "==" word "==" meaning), each text
    // trimmed, lower-cased and converted; "|", "%", "_" become "-"; a code over 100 characters is
    // cut to 90 and a random number follows. Null when both texts are empty.
    static Text generateWordCode(const Text &word, const Text &meaning, bool quiz = false);
    // The text up to its first character outside the plain ranges, the rest as Base64; the whole
    // text as Base64 when that character comes within the first nine.
    static QString getConvertedGeneratedWord(const QString &text);
    // "CODE" device "_" and one more than the highest serial among the own lists of this device.
    static QString getNewCategoryCode();
    // The code of the module word whose meaning is the given one, else the own word of the two
    // texts when it exists; null otherwise.
    static Text getMatchingWordCode(const Text &word, const Text &meaning);
    // The first word found for the word text whose meaning holds the given meaning; null for none.
    static std::shared_ptr<MyWordData> getSourceWordData(const Text &word, const Text &meaning);

    // The longest "CUSTOM|list|word" key the synchronisation can store.
    static constexpr qsizetype syncKeyMaxLength = 130;
    // Puts the word into the own list inside the caller's transaction: an empty learning row when
    // it has none, the text row of an own word (only where it changed), then the entry.
    static void saveCustomCategoryItem(const Text &categoryCode, int64_t orderNum, const Text &subCategoryCode,
                                       const Text &wordCode, const Text &word, const Text &meaning,
                                       const Text &imageUrl, const Text &imageAuthor, const Text &quizXml);
    // Adds the word at the end of the own list, or removes it when the list holds it, with the
    // list counters, in one transaction; a failure rolls all of it back and reaches the caller.
    static void saveOrRemoveCustomCategoryItem(const Text &categoryCode, const Text &categoryName,
                                               const Text &wordCode, const Text &word, const Text &meaning,
                                               const Text &imageUrl, const Text &imageAuthor, const Text &quizXml);
    // The toggle for a word given by its code alone (its texts are loaded) or by its texts; then
    // every kept page reloads.
    static void addToCustomCategory(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                    const Text &word, const Text &meaning, const Text &imageUrl,
                                    const Text &imageAuthor, const Value &unused = Value());
    // The alert that lets the learner pick an own list (" (-)" marks those holding the word) or
    // make a new one; the listener gets the choice.
    static void categoryCustomChooser(const Text &wordCode, const Text &word, const Text &meaning,
                                      std::shared_ptr<MyCategoryChooserInterface> listener);
    // The chooser whose choice toggles the word in that list.
    static void operation_ADD_TO_LIST(const Text &wordCode);
    // The list with its entries (tombstones written) and the own words left in no list, then the
    // own lists' counters.
    static void deleteCategory(const Text &categoryCode);
    // Only the collapsed state is stored ("N"); expanding deletes the setting.
    static void setCategoryFolderExpanded(const QString &groupKey, bool expanded);

    // --- list learning times
    // Rebuilds the learning times of every list from the daily statistics when their total fell
    // below half of the one stored in "MIN_LEARN_TIME" (or, with none stored, from the second day
    // on while it is at most an hour), else stores the total. Failures are reported.
    static void recalculateCategoriesTimes();

    // --- module progress reconciliation
    // Whether the learning rows, list rows and entries of the module are out of line with its
    // open file (row counts, or the version last rebuilt). With update, rebuilds them when they
    // are, keeping the progress and sync marks of what the file still holds, and returns false.
    // Failures are reported and give false.
    static bool checkAndUpdateCurrentDb(const Text &moduleCode, bool update);
};
