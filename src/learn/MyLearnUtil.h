#pragma once

#include "util/MyHashSet.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MyCategoryChooserInterface;
class MyLearnProperties;
class MyPlayMp3;
class MyStopInterface;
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
    // recalculateCategories of "CUSTOM" in steps, with a turn of the event loop between them, for
    // a caller that holds the transaction; false when the owner stopped it.
    static QCoro::Task<bool> recalculateOwnListsInSteps(MyStopInterface &owner);
    // Rows a save of an own list writes between two turns of the event loop.
    static constexpr int64_t saveStepRows = 5'000;
    // The turn of the event loop after a step of a save in the caller's transaction: tells the
    // progress and lets the system start writing the step's pages to disk, so the commit has
    // little left to wait for; false when the owner stopped the save.
    static QCoro::Task<bool> saveStep(MyStopInterface &owner, int64_t done, int64_t total);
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
    // Word records the completions have made for their lists so far (read, or copied from one
    // kept); measurements read it.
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
    // it has none, the text row of an own word (only where it changed), then the entry (only where
    // it changed; newEntry: the caller knows the list has no entry of the word as it is).
    static void saveCustomCategoryItem(const Text &categoryCode, int64_t orderNum, const Text &subCategoryCode,
                                       const Text &wordCode, const Text &word, const Text &meaning,
                                       const Text &imageUrl, const Text &imageAuthor, const Text &quizXml,
                                       bool newEntry = false);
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
    // --- script operations, voice replays and example hints of the script player

    // Runs the head item of the player's queue for pages without an interpreter of their own:
    // clips, functions, waits, texts to speak and "STOP". True when the item was taken or the
    // player is stopped; false for an empty queue or a head that is no item of the player.
    static bool interpretNextPlayOperation(MyPlayMp3 &player);
    // A "WAIT:" item: its number from the sixth character on (bad text waits 0 ms).
    static void operation_PLAY_WAIT(MyPlayMp3 &player, const QString &item);
    static void operation_PLAY_WAIT_millis(MyPlayMp3 &player, int64_t ms);
    // A "SPEAK:" item. A missing language is shown once until reinitSpeakTTSWithErrorMsg; the
    // script then goes on after one second. An item without a tab is skipped.
    static void operation_speakTTS(MyPlayMp3 &player, const QString &item);
    static void reinitSpeakTTSWithErrorMsg() { speakTTSWithErrorMsg.clear(); }
    // The languages whose missing-language message was shown.
    inline static MyHashSet speakTTSWithErrorMsg;

    // "SPEAK:", the language in upper case and a tab.
    static QString getSpeakStr(const QString &language);
    static QString get_ENGB_SpeakStr() { return getSpeakStr(QStringLiteral("en-GB")); }
    static QString get_EN_DefStudyLanguage_SpeakStr() { return getSpeakStr(QStringLiteral("en")); }

    // Replays: interrupt the script, put the word's voices (or their texts to speak) and "STOP"
    // at the head of the queue and play them. An index outside the texts is shown as an error and
    // leaves the queue as it was.
    static void operation_PLAY_EN_WORD(const QString &language, MyPlayMp3 &player,
                                       const std::shared_ptr<MyWordData> &word, bool withBr);
    static void operation_PLAY_HU_WORD(const QString &language, MyPlayMp3 &player,
                                       const std::shared_ptr<MyWordData> &word, qsizetype index);
    static void operation_PLAY_HU_WORDS(const QString &language, MyPlayMp3 &player,
                                        const std::shared_ptr<MyWordData> &word);
    static void operation_PLAY_EN_EXAMPLES(const QString &language, MyPlayMp3 &player,
                                           const std::shared_ptr<MyWordData> &word);
    static void operation_PLAY_HU_EXAMPLES(const QString &language, MyPlayMp3 &player,
                                           const std::shared_ptr<MyWordData> &word);
    static void operation_PLAY_EN_EXAMPLE(const QString &language, MyPlayMp3 &player,
                                          const std::shared_ptr<MyWordData> &word, qsizetype index);
    static void operation_PLAY_HU_EXAMPLE(const QString &language, MyPlayMp3 &player,
                                          const std::shared_ptr<MyWordData> &word, qsizetype index);

    // The queue items a placeholder ("ADD_OPERATION_...") of a word's script stands for: waits of
    // the session's settings (none for 0 or less), the word's voices, or its texts to speak. An
    // index outside the word's texts raises a range error.
    static MyVector<Value> getReplaceOperationV(MyLearnProperties &settings, MyWordData &word,
                                                const QString &placeholder);

    // A hint of a sentence that shows only the first letters of its words; tags stay as they are.
    // With commonWords the short common words stay whole; moreHints shows more of long words.
    static QString getExampleWithOnlyStartCharacters(const QString &text, bool commonWords, bool moreHints);
    static QString getExampleWithOnlyStartCharacters2(const QString &text, bool commonWords, bool moreHints);
    // Pauses the player and offers a search button for each searchable part of the text.
    static void opearation_SEARCH_DIALOG(MyPlayMp3 &player, bool enToHu, const QString &text);
    // Opens the search page and runs searchSubPanelSearch on it.
    static void opearation_SEARCH(bool enToHu, const QString &text);
    // The steps on the open search page; empty until the search page is built.
    inline static std::function<void(bool enToHu, const QString &text)> searchSubPanelSearch;
};
