#include "search/MySearchItemLayout.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchSubPanel.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t markerSize = 15;
constexpr int64_t iconSize = 32;
constexpr int64_t flagWidth = 27;
constexpr int64_t flagHeight = 18;
constexpr int64_t pictureSize = 70;
constexpr double wordTextSize = 15;
constexpr double dictionaryTextSize = 8;
constexpr QRgb cardColor = 0xF2FFFFFF;
constexpr QRgb wordColor = 0xFF202020;
constexpr QRgb dictionaryColor = 0xFF606060;

const QString &custom() { return MySearchDataStore::CUSTOM; }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

ImageSource asset(const QString &name) { return SpecUtil::getAssetImage(name); }

// The badge of the six built-in modules, by code.
std::optional<QString> builtInBadge(const std::optional<QString> &moduleCode)
{
    static const std::pair<const char16_t *, const char16_t *> badges[] = {
        {u"A1", u"image_a1"}, {u"A2", u"image_a2"},     {u"B1", u"image_b1"},
        {u"B2", u"image_b2"}, {u"TOUR", u"image_tour"}, {u"ECON", u"image_econ"}};
    for (const auto &[code, badge] : badges)
        if (moduleCode == QString::fromUtf16(code))
            return QString::fromUtf16(badge);
    return std::nullopt;
}

// The code the add action toggles: the word's own code, or for a dictionary word the own-word
// code its two texts give.
std::optional<QString> generatedCodeOf(const MyWordData &word)
{
    if (MyLearnUtil::isNumericWordCode(Value(word.wordCode)) || MyLearnUtil::isCustomGeneratedCode(word.wordCode))
        return std::nullopt;
    return MyLearnUtil::generateWordCode(word.enWord, word.huWord);
}

} // namespace

MySearchItemLayout::MySearchItemLayout(WidgetState *widgetState) : state(widgetState)
{
    ImageSource::registerAssets();
    colorImageView.id = u"colorImageView"_s;
    searchModuleImageView.id = u"searchModuleImageView"_s;
    searchKnownImageView.id = u"searchKnownImageView"_s;
    searchAddImageButton.id = u"searchAddImageButton"_s;
    enSearchWordFlagImageButton.id = u"enSearchWordFlagImageButton"_s;
    enSearchWordTextView.id = u"enSearchWordTextView"_s;
    huSearchWordFlagImageButton.id = u"huSearchWordFlagImageButton"_s;
    huSearchWordTextView.id = u"huSearchWordTextView"_s;
    searchWordLinearLayout.id = u"searchWordLinearLayout"_s;
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageImageView.id = u"imageImageView"_s;
    dictionaryTextView.id = u"dictionaryTextView"_s;

    searchModuleImageView.image = asset(u"image_a1"_s);
    searchKnownImageView.image = asset(u"icon_learn_known"_s);
    searchAddImageButton.image = asset(u"icon_search_add_small"_s);
    imageImageView.image = asset(u"icon_empty"_s);
    enSearchWordTextView.setText(u"(English word)"_s);
    huSearchWordTextView.setText(u"(non-English word)"_s);
    dictionaryTextView.setText(u"Dictionary"_s);
    myLayoutInit();
}

void MySearchItemLayout::act(void (MySearchSubPanel::*action)(int64_t row)) const
{
    MyUtil::runReportingErrors([this, action] {
        MySearchSubPanel *page = MySearchSubPanel::mySearchSubPanel;
        if (page && rowIndex)
            (page->*action)(*rowIndex);
    });
}

void MySearchItemLayout::myLayoutInit()
{
    const auto addOrRemove = [this] { act(&MySearchSubPanel::searchAddImageButtonClicked); };
    searchAddImageButton.setOnClickListener(addOrRemove);
    searchWordLinearLayout.setOnClickListener(addOrRemove);
    imageLinearLayout.setOnClickListener(addOrRemove);
    searchWordLinearLayout.onLongClickListener = [this] {
        MyUtil::runReportingErrors([this] {
            if (MySearchSubPanel *page = MySearchSubPanel::mySearchSubPanel; page && myWordData)
                page->operationChooser(myWordData->wordCode, isExample);
        });
    };
    enSearchWordFlagImageButton.setOnClickListener([this] { act(&MySearchSubPanel::enSearchWordTextViewClicked); });
    huSearchWordFlagImageButton.setOnClickListener([this] { act(&MySearchSubPanel::huSearchWordTextViewClicked); });
    // Half the marker's side makes it a circle.
    SpecUtil::setViewRoundedCorner(colorImageView, markerSize / 2);
}

void MySearchItemLayout::myValueInit(const MySearchDataStorePtr &table, int64_t row, const MyWordData::Texts &enTokens,
                                     const MyWordData::Texts &huTokens)
{
    rowIndex = row;
    if (!table || row < 0 || row >= table->getRowCount())
        return;
    enSearchWordFlagImageButton.image = AppUtil::getEnFlagImageResource(std::nullopt);
    huSearchWordFlagImageButton.image = AppUtil::getHuFlagImageResource(std::nullopt);
    isExample = table->getValueAt2(row, MySearchDataStore::IS_EXAMPLE).toBool();

    myWordData = table->getWordData(row);
    myWordData->initSearch(enTokens, huTokens);
    const auto html = [](const std::optional<QString> &text) { return MyDocument::fromHtml(text.value_or(QString())); };
    huSearchWordTextView.setTextSpanned(html(isExample ? myWordData->huExample : myWordData->huWord));
    enSearchWordTextView.setTextSpanned(html(isExample ? myWordData->enExample : myWordData->enWord));

    const std::optional<QString> moduleCode = myWordData->wordDb ? myWordData->wordDb->getDbModuleCode() : std::nullopt;
    showModuleBadge(moduleCode);
    searchAddImageButton.image =
        asset(isInTargetList(*myWordData) ? u"icon_search_remove_small"_s : u"icon_search_add_small"_s);
    showDictionaryLine(moduleCode);
    showKnownIcon();
    showPicture();
    colorImageView.backgroundColor = SpecUtil::getColorForIndex(row).rgba();
}

bool MySearchItemLayout::isOwnWordListModule(const std::optional<QString> &moduleCode)
{
    const auto file = MyDbUtil::getWordDb(moduleCode);
    return file && file->getFilePath().endsWith(u".wl"_s, Qt::CaseInsensitive);
}

bool MySearchItemLayout::isInTargetList(const MyWordData &word)
{
    const auto &target = MySearchSubPanel::searchCategoryToAdd;
    if (db().getLearnCategoryDetailCount(custom(), target, word.wordCode) > 0)
        return true;
    const auto generated = generatedCodeOf(word);
    return generated && db().getLearnCategoryDetailCount(custom(), target, generated) > 0;
}

void MySearchItemLayout::showModuleBadge(const std::optional<QString> &moduleCode)
{
    std::optional<QString> badge = builtInBadge(moduleCode);
    if (!badge && moduleCode && isOwnWordListModule(moduleCode))
        badge = u"image_custom"_s;
    searchModuleImageView.setVisibility(badge ? View::VISIBLE : View::GONE);
    if (badge)
        searchModuleImageView.image = asset(*badge);
}

void MySearchItemLayout::showDictionaryLine(const std::optional<QString> &moduleCode)
{
    std::optional<QString> line;
    if (!moduleCode) {
        if (MyLearnUtil::isCustomGeneratedCode(myWordData->wordCode)) {
            const auto entries = db().getLearnCategoryDetails(custom(), std::nullopt, myWordData->wordCode, true);
            const int64_t lists = entries->getRowCount();
            line = QString();
            if (lists > 0) {
                const auto listCode = entries->getStringValueAt(0, u"category_code"_s);
                line = db().getLearnCategoryName(custom(), listCode).value_or(QString());
                if (lists > 1)
                    *line += u'+' + QString::number(lists - 1);
            }
        }
    } else if (!MyDbUtil::isA1A2B1B2TOURECON(moduleCode)) {
        const QString name = myWordData->wordDb->getModuleName();
        line = isOwnWordListModule(moduleCode) ? name : MyUtil::fordit2(u"External_dictionary"_s) + u": "_s + name;
    }
    dictionaryTextView.setVisibility(line ? View::VISIBLE : View::GONE);
    if (line)
        dictionaryTextView.setText(*line);
}

void MySearchItemLayout::showKnownIcon()
{
    const bool known = db().isLearnWordKnown(myWordData->wordCode);
    searchKnownImageView.setVisibility(known ? View::VISIBLE : View::GONE);
    if (known)
        searchKnownImageView.image =
            AppUIUtil::getKnownCheckedImageId(db().getLearnWordCheckedCount(myWordData->wordCode));
}

void MySearchItemLayout::showPicture()
{
    myWordData->initImg();
    const bool withPicture = myWordData->hasImage(0);
    imageLinearLayout.setVisibility(withPicture ? View::VISIBLE : View::GONE);
    if (withPicture)
        MyImageDownload::displayImageFromWorddata(*myWordData, 0, &imageImageView, state);
}

LinearLayoutWidget MySearchItemLayout::card(WidgetState *state)
{
    return LinearLayoutWidget(state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_marginLeft(4)
        .layout_marginRight(4)
        .layout_marginBottom(4)
        .padding(6)
        .backgroundColor(cardColor)
        .roundedCornerRadius(10);
}

Twin MySearchItemLayout::build()
{
    const auto icon = [this](ImageView &model) {
        return ImageViewWidget(state).imageView(model).layout_width(iconSize).layout_height(iconSize);
    };
    const auto flag = [this](ImageButton &model) {
        return ImageButtonWidget(state).imageButton(model).layout_width(flagWidth).layout_height(flagHeight)
            .layout_marginRight(6);
    };
    const auto line = [this, &flag](ImageButton &flagModel, TextView &text) {
        return LinearLayoutWidget(state)
            .layout_width(View::MATCH_PARENT)
            .gravity(u"center_vertical"_s)
            .paddingTop(2)
            .paddingBottom(2)
            .children({flag(flagModel), TextViewWidget(state).textView(text).fontSize(wordTextSize).color(wordColor)
                                            .layout_width(View::MATCH_PARENT)});
    };
    const Twin icons = LinearLayoutWidget(state)
                           .isColumn(true)
                           .layout_marginRight(8)
                           .children({icon(searchModuleImageView), icon(searchKnownImageView).tint(MyColor::MyGreen3.rgba()),
                                      ImageButtonWidget(state)
                                          .imageButton(searchAddImageButton)
                                          .layout_width(iconSize)
                                          .layout_height(iconSize)});
    const Twin texts = LinearLayoutWidget(state)
                           .linearLayout(searchWordLinearLayout)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .children({line(enSearchWordFlagImageButton, enSearchWordTextView),
                                      line(huSearchWordFlagImageButton, huSearchWordTextView)});
    const Twin picture = LinearLayoutWidget(state)
                             .linearLayout(imageLinearLayout)
                             .layout_marginLeft(6)
                             .children({ImageViewWidget(state)
                                            .imageView(imageImageView)
                                            .layout_width(pictureSize)
                                            .layout_height(pictureSize)});
    return MySearchItemLayout::card(state).children({LinearLayoutWidget(state)
                       .layout_width(View::MATCH_PARENT)
                       .gravity(u"center_vertical"_s)
                       .children({ImageViewWidget(state)
                                      .imageView(colorImageView)
                                      .layout_width(markerSize)
                                      .layout_height(markerSize)
                                      .layout_marginRight(6),
                                  icons, texts, picture}),
                   TextViewWidget(state)
                       .textView(dictionaryTextView)
                       .fontSize(dictionaryTextSize)
                       .color(dictionaryColor)
                       .layout_width(View::MATCH_PARENT)
                       .gravity(u"right"_s)});
}
