#pragma once

#include "db/MyLearnWordStates.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "util/Date.h"
#include "util/MyVector.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

class MyDataStore;

// One learning session: the chosen word lists, the learn mode and every setting of that mode.
// Each mode keeps its settings in the settings store under the mode code followed by a suffix
// ("LEARN_ENHUMODE"); only values that differ from the mode's default are stored, so saving a
// default deletes its row. Defaults depend on the mode and, for a few settings, on the module of
// the selection. The session is handed by reference from the start screen to the exercise
// screens, which read it for the whole session.
class MyLearnProperties {
public:
    using Text = std::optional<QString>;

    MyLearnProperties();

    MyModuleCategorySubCategory moduleCategorySubCategory;
    // Cached languages of the first list; empty means not read yet.
    Text langEn;
    Text langHu;
    QString learnMode = QStringLiteral("LEARN");
    bool dizeWordMode = true;
    bool dizeExampleMode = true;
    bool isExampleCheck = false;
    bool displayUnknown = true;
    bool displayKnown = false;
    bool displayChecked = true;
    // Never stored: a session never leaves out words or examples not yet checked.
    bool displayUnchecked = true;
    bool displayCheckedExample = true;
    bool displayUncheckedExample = true;
    // Words of a round; 0 takes all.
    int64_t displayUnknownCount = 0;
    // "ABC", "RANDOM" or "TIME".
    QString order;
    bool withRepeat5 = true;
    bool withGame5 = true;
    bool hideEnText = false;
    bool hideHuText = false;
    int64_t repeatEnWordCount = 2;
    int64_t repeatHuWordCount = 2;
    int64_t repeatEnExampleCount = 2;
    int64_t repeatHuExampleCount = 2;
    bool withEnWordInHu = false;
    bool withStepToNextWord = true;
    // "0" (no pictures), "XS", "S", "M", "L" or "XL".
    QString imageSize = QStringLiteral("0");
    QString textSize = QStringLiteral("S");
    // Sleep mode: minutes of learning after which the session stops; 0 never.
    int64_t repeatMinutes = 0;
    std::optional<Date> startTime;
    // Waits in milliseconds; -1 until a load fills them.
    int64_t waitBeforeWordRepeats = -1;
    int64_t firstWaitBetweenDiZeWords = -1;
    int64_t waitBetweenDiZeWords = -1;
    int64_t waitBeforeExampleRepeats = -1;
    int64_t firstWaitBetweenDiZeExamples = -1;
    int64_t waitBetweenDiZeExamples = -1;
    // Set by the teacher game only.
    bool gameMode = false;
    bool againstComputerOpponents = false;
    bool practiceMode = false;

    // Switches the session to the mode and loads its settings: the stored ones, or with
    // defaultsOnly every default. A module code of none means the selection's first module.
    void fillParametersFromSavedParameters(const QString &mode, const Text &moduleCode = std::nullopt,
                                           bool defaultsOnly = false);
    QString getPropertyValue(const QString &key, const Text &moduleCode, bool defaultsOnly);
    // The default of a setting key of the current mode; "" for any other key.
    QString getDefault(const QString &key, const Text &moduleCode = std::nullopt) const;
    // Deletes the row when the value is the key's default for the first module, else stores it.
    void setPropertyValue(const QString &key, const QString &value);
    // Stores every setting of the current mode, in one transaction.
    void saveParameters();
    // Deletes every stored row of the current mode, old versions' rows included, in one
    // transaction. The fields stay as they are.
    void resetParameters();

    QString getLangEn();
    QString getLangHu();

    Text firstModuleCode() const { return moduleCategorySubCategory.firstModuleCode(); }
    Text firstCategoryCode() const { return moduleCategorySubCategory.firstCategoryCode(); }
    Text firstSubCategoryCode() const { return moduleCategorySubCategory.subCategoryCode(); }
    Text firstCategoryName() const { return moduleCategorySubCategory.categoryName(); }

    bool isLearn() const;
    bool isCheck() const;
    bool isGame() const;
    // The word states the display settings let a round show, as the word queries take them.
    MyLearnWordStates displayFilters() const;

    // Whether the mode is one of the codes; the check modes are CHECK, CHECKWRITE and CHECKEXAMPLE.
    static bool isOneOf(const QString &mode, std::initializer_list<const char16_t *> modes);
    static bool isCheckMode(const QString &mode);

    // The learn modes whose settings the start-up migrations go through, a new list each call.
    static MyVector<QString> getLearnModeV();

    // The word codes of a round in playing order, from learning rows (word_code, displayed,
    // displayed_datetime) in the order of the caller's query. The rows left out are removed from
    // the table. With thin, rarely shown words are dropped first when the round's size is small
    // against the words most shown.
    MyVector<QString> makePlayItemWordCodeV(MyDataStore &learnRows, bool thin = false) const;
};
