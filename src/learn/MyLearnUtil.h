#pragma once

#include "util/MyHashSet.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MyLearnProperties;
class MyPlayMp3;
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
