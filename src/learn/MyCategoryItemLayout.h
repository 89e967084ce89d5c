#pragma once

#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QString>

#include <cstdint>
#include <optional>

class MyCategorySubPanel;
class WidgetState;

// One row of the category browser: a word list, the all-words row (empty category code) or one
// sub-category of a list, with its picture, name, description, word count and progress, learning
// time, marks and languages. Its values are read from the system database and the module file
// whenever it is made. A tap starts learning the list; a long press selects it.
class MyCategoryItemLayout {
public:
    using Text = std::optional<QString>;

    MyCategoryItemLayout(WidgetState *state, MyCategorySubPanel *page, QString moduleCode, QString categoryCode,
                         Text subCategoryCode);

    // The badge text: the word count and, with a share above 0, " / " and the whole percent.
    static QString countText(int64_t words, int64_t known);
    // The row key: module, category and sub-category code and the quiz flag joined by TABs.
    static QString makeRowKey(const QString &moduleCode, const QString &categoryCode, const Text &subCategoryCode,
                              const QString &isQuiz);

    // The dark badge at the top-left corner of a row's picture; the game history's cards wear it too.
    static Twin pictureBadge(WidgetState &state, TextView &badge);

    void myLayoutInit();
    void myValueInit();
    void myInitCount(int64_t words, int64_t known);
    void colorizeBackground();
    void doOnCategoryClick();
    void operation_select();
    Twin build(WidgetState &state);

    MyCategorySubPanel *categorySubPanel = nullptr;
    QString moduleCode;
    QString categoryCode;
    Text subCategoryCode;
    QString categoryName;
    QString isQuiz = QStringLiteral("N");
    QString rowKey;
    WidgetState *state = nullptr;

    LinearLayout row;
    ImageView picture;
    TextView countBadge;
    ImageView sharedMark;
    ImageView downloadedMark;
    ImageView quizMark;
    TextView nameView;
    TextView descriptionView;
    ImageView clock;
    TextView timeView;
    ImageView flag1;
    ImageView flag2;

private:
    bool isSubCategoryRow() const { return subCategoryCode && !subCategoryCode->isEmpty(); }
    void showSubCategory();
};
