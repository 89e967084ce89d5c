#include "search/MySearchItemStartLayout.h"

#include "learn/MyLearnUtil.h"
#include "prgutil/AppUtil.h"
#include "search/MySearchItemLayout.h"
#include "search/MySearchItemStartLayout_headerCategoryCustomChooser_MyCategoryChooserInterface.h"
#include "search/MySearchSubPanel.h"
#include "db/MySysDataDbSQL.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double optionTextSize = 16;
constexpr double countTextSize = 10;

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// The page's handler for a box; the box without a value counts as off.
void onToggle(CheckBox &box, void (MySearchSubPanel::*handler)(bool))
{
    box.setOnCheckedChangeListener([&box, handler] {
        MyUtil::runReportingErrors([&box, handler] {
            if (MySearchSubPanel *page = MySearchSubPanel::mySearchSubPanel)
                (page->*handler)(box.isChecked());
        });
    });
}

} // namespace

MySearchItemStartLayout::MySearchItemStartLayout(WidgetState *widgetState) : state(widgetState)
{
    searchCountTextView.id = u"searchCountTextView"_s;
    searchCategoryLinearLayout.id = u"searchCategoryLinearLayout"_s;
    searchCategoryToAddButton.id = u"searchCategoryToAddButton"_s;
    searchInExampleSentencesCheckBox.id = u"searchInExampleSentencesCheckBox"_s;
    searchInExternalDictionariesCheckBox.id = u"searchInExternalDictionariesCheckBox"_s;
    searchWholeWordsOnlyCheckBox.id = u"searchWholeWordsOnlyCheckBox"_s;
    searchCategoryToAddButton.buttonStyle = u"blue"_s;
}

void MySearchItemStartLayout::myValueInit()
{
    searchWholeWordsOnlyCheckBox.setText(tr(u"Search_whole_words_only"_s));
    searchInExampleSentencesCheckBox.setText(tr(u"Search_also_in_example_sentences"_s));
    searchInExternalDictionariesCheckBox.setText(tr(u"Search_also_in_external_dictionaries"_s));
    searchWholeWordsOnlyCheckBox.setChecked(MySearchSubPanel::searchWholeWordsOnly);
    searchInExampleSentencesCheckBox.setChecked(MySearchSubPanel::searchInExampleSentences);
    searchInExternalDictionariesCheckBox.setChecked(MySearchSubPanel::searchInExternalDictionaries);
    onToggle(searchWholeWordsOnlyCheckBox, &MySearchSubPanel::searchWholeWordsOnlyCheckBoxChanged);
    onToggle(searchInExampleSentencesCheckBox, &MySearchSubPanel::searchInExampleSentencesCheckBoxChanged);
    onToggle(searchInExternalDictionariesCheckBox, &MySearchSubPanel::searchInExternalDictionariesCheckBoxChanged);

    searchCountTextView.setText(MySearchSubPanel::searchCountText.value_or(QString()));
    searchCountTextView.setVisibility(searchCountTextView_visibility);
    searchCategoryLinearLayout.setVisibility(searchCategoryLinearLayout_visibility);
    searchCategoryToAddButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { headerCategoryCustomChooser(); }); });
    refreshSearchCategoryToAddButtonText();
}

QString MySearchItemStartLayout::getCategoryToAddButtonText()
{
    const QString caption = tr(u"Own_word_list_"_s);
    const auto &code = MySearchSubPanel::searchCategoryToAdd;
    const auto name = MyUtilString::isEmptyText(code)
                          ? std::nullopt
                          : AppUtil::getSysDataDb().getLearnCategoryName(MySearchDataStore::CUSTOM, code);
    if (MyUtilString::isEmptyText(name))
        return u"  "_s + QString(caption).remove(u':') + u"  "_s;
    return u"  "_s + caption + u' ' + *name + u"  "_s;
}

void MySearchItemStartLayout::refreshSearchCategoryToAddButtonText()
{
    searchCategoryToAddButton.setText(getCategoryToAddButtonText());
}

void MySearchItemStartLayout::headerCategoryCustomChooser()
{
    MyLearnUtil::categoryCustomChooser(
        std::nullopt, std::nullopt, std::nullopt,
        std::make_shared<MySearchItemStartLayout_headerCategoryCustomChooser_MyCategoryChooserInterface>(
            shared_from_this()));
}

void MySearchItemStartLayout::headerCategoryCustomChooser2(const std::optional<QString> &categoryCode)
{
    AppUtil::getSysDataDb().setDbParameter(MySearchSubPanel::LAST_SEARCH_CATEGORY_TO_ADD, categoryCode);
    if (MySearchSubPanel *page = MySearchSubPanel::mySearchSubPanel) {
        page->operation_set_searchCategoryToAdd_value(categoryCode);
        page->redraw();
    } else {
        MySearchSubPanel::searchCategoryToAdd = categoryCode;
        refreshSearchCategoryToAddButtonText();
    }
}

Twin MySearchItemStartLayout::build()
{
    const auto box = [this](CheckBox &model) { return CheckBoxWidget(model, state).fontSize(optionTextSize); };
    return MySearchItemLayout::card(state).children({LinearLayoutWidget(state)
                       .linearLayout(searchCategoryLinearLayout)
                       .layout_width(View::MATCH_PARENT)
                       .gravity(u"center_horizontal"_s)
                       .paddingBottom(4)
                       .children({ButtonWidget(state).button(searchCategoryToAddButton).color(0xFFFFFFFF)}),
                   box(searchWholeWordsOnlyCheckBox), box(searchInExampleSentencesCheckBox),
                   box(searchInExternalDictionariesCheckBox),
                   TextViewWidget(state)
                       .textView(searchCountTextView)
                       .fontSize(countTextSize)
                       .maxLines(1)
                       .layout_width(View::MATCH_PARENT)
                       .gravity(u"right"_s)});
}
