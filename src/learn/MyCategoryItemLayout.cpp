#include "learn/MyCategoryItemLayout.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "learn/MyModuleItemLayout.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t rowHeight = 110;
constexpr int64_t pictureWidth = 150;

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

QString cell(const MyDataStorePtr &rows, const char *column)
{
    return rows->getStringValueAt(0, QString::fromLatin1(column)).value_or(QString());
}

// What a list row of a module file says of the list, in the UI language where it can.
struct FileList {
    bool found = false;
    QString name, description;
    int64_t count = 0;
};

FileList fileList(const QString &moduleCode, const QString &categoryCode)
{
    FileList list;
    const auto file = MyDbUtil::getWordDb(moduleCode);
    const auto table = file ? file->englishCategoryTable() : nullptr;
    if (!table)
        return list;
    const int64_t row = file->getCategoryCodeRowID(categoryCode);
    if (row < 0)
        return list;
    const auto column = [&table](const char *name) { return table->getColumnNumber(QString::fromLatin1(name)); };
    const auto text = [&table, row](int64_t c) { return c < 0 ? QString() : table->getStringValueAt(row, c).value_or(QString()); };
    const int64_t nameEn = column("NAME_EN"), descriptionEn = column("DESCRIPTION_EN");
    const bool english = MyLanguageUtil::getCurLanguageCode() == u"en"_s && nameEn >= 0 && descriptionEn >= 0;
    list.found = true;
    list.name = text(english ? nameEn : column("NAME"));
    list.description = text(english ? descriptionEn : column("DESCRIPTION"));
    if (const int64_t count = column("COUNT"); count >= 0)
        list.count = table->getLongValueAt(row, count).value_or(0);
    return list;
}

void setShown(View &view, bool shown) { view.setVisibility(shown ? View::VISIBLE : View::GONE); }

MyTextSpan italic(const QString &text) { return MyDocument::fromHtml(u"<i>"_s + text.toHtmlEscaped() + u"</i>"_s); }

} // namespace

MyCategoryItemLayout::MyCategoryItemLayout(WidgetState *state, MyCategorySubPanel *page, QString moduleCode,
                                           QString categoryCode, Text subCategoryCode)
    : categorySubPanel(page), moduleCode(std::move(moduleCode)), categoryCode(std::move(categoryCode)),
      subCategoryCode(std::move(subCategoryCode)), state(state)
{
    picture.image = SpecUtil::getAssetImage(u"category_all.jpg"_s);
    flag1.image = SpecUtil::getAssetImage(u"flag_en_us.png"_s);
    flag2.image = SpecUtil::getAssetImage(u"flag_hu.png"_s);
    myLayoutInit();
    myValueInit();
}

QString MyCategoryItemLayout::countText(int64_t words, int64_t known)
{
    const double p = MyModuleItemLayout::knownPercent(words, known);
    QString text = QString::number(words) + u" "_s + MyUtil::fordit2(u"_word_s_"_s);
    if (p > 0)
        text += u" / "_s + QString::number(int64_t(std::floor(p))) + u"%"_s;
    return text;
}

QString MyCategoryItemLayout::makeRowKey(const QString &moduleCode, const QString &categoryCode,
                                         const Text &subCategoryCode, const QString &isQuiz)
{
    return moduleCode + u'\t' + categoryCode + u'\t' + subCategoryCode.value_or(QString()) + u'\t' + isQuiz;
}

void MyCategoryItemLayout::myLayoutInit()
{
    SpecUtil::setViewRoundedCorner(row, 5);
    picture.cornerRadiusTopLeft = 5;
    picture.cornerRadiusBottomLeft = 5;
}

void MyCategoryItemLayout::myValueInit()
{
    QString name, description, lang1, lang2, shared, imageUrl;
    int64_t words = 0, known = 0, timeSec = 0, origin = 0;
    if (categoryCode.isEmpty()) {
        name = MyUtil::fordit2(u"All_words"_s);
        description = MyUtil::fordit2(u"All_words_of_all_word_lists"_s);
        if (moduleCode == u"CUSTOM"_s) {
            words = db().getLearnWordCount(moduleCode, std::nullopt, std::nullopt);
        } else if (const auto file = MyDbUtil::getWordDb(moduleCode); file && file->englishWordTable()) {
            words = file->englishWordTable()->getRowCount();
        }
        known = db().getLearnKnownOrCheckedWordCount(moduleCode, categoryCode, subCategoryCode);
        timeSec = db().getLearnCategoryTimeSum(moduleCode)->getLongValueAt(0, 0).value_or(0);
    } else {
        const auto rows = db().getLearnCategories(moduleCode, categoryCode, 1);
        if (rows->getRowCount() > 0) {
            name = cell(rows, "name");
            description = cell(rows, "description");
            if (const qsizetype cut = description.indexOf(u"***"_s); cut >= 0)
                description = description.left(cut);
            known = rows->getLongValueAt(0, u"known"_s).value_or(0);
            timeSec = rows->getLongValueAt(0, u"time_sec"_s).value_or(0);
            lang1 = cell(rows, "lang1");
            lang2 = cell(rows, "lang2");
            shared = cell(rows, "shared");
            imageUrl = cell(rows, "image_url");
            isQuiz = rows->getStringValueAt(0, u"is_quiz"_s).value_or(u"N"_s);
            origin = rows->getLongValueAt(0, u"orig_reg_email_id"_s).value_or(0);
        }
        if (moduleCode == u"CUSTOM"_s) {
            words = db().getLearnWordCount(moduleCode, categoryCode, subCategoryCode);
        } else if (const FileList list = fileList(moduleCode, categoryCode); list.found) {
            name = list.name;
            description = list.description;
            words = list.count;
        }
    }
    categoryName = name;
    rowKey = makeRowKey(moduleCode, categoryCode, subCategoryCode, isQuiz);
    row.setOnClickListener([this] { MyUtil::runReportingErrors([this] { doOnCategoryClick(); }); });
    row.onLongClickListener = [this] { MyUtil::runReportingErrors([this] { operation_select(); }); };
    colorizeBackground();
    nameView.setText(name);
    descriptionView.setText(description);

    MyImageDownload::downloadAndFillImage(&picture, imageUrl.isEmpty() ? Text() : Text(imageUrl),
                                          AppUIUtil::getCategoryResId(categoryCode), 0, 0, state);
    setShown(clock, timeSec > 1);
    setShown(timeView, timeSec > 1);
    timeView.setText(MyCategorySubPanel::getTimeStr(timeSec));
    setShown(sharedMark, shared == u"Y"_s);
    setShown(downloadedMark, origin != 0);
    setShown(quizMark, MyUtilConvert::stringToBoolean(isQuiz));
    const bool plainPair = (lang1.isEmpty() && lang2.isEmpty())
                           || (lang1.compare(u"en"_s, Qt::CaseInsensitive) == 0
                               && lang2.compare(u"hu"_s, Qt::CaseInsensitive) == 0);
    setShown(flag1, !plainPair);
    setShown(flag2, !plainPair);
    if (!plainPair) {
        flag1.image = AppUtil::getEnFlagImageResource(lang1);
        flag2.image = AppUtil::getHuFlagImageResource(lang2);
    }
    if (isSubCategoryRow()) {
        words = db().getLearnWordCount(moduleCode, categoryCode, subCategoryCode);
        known = db().getLearnKnownOrCheckedWordCount(moduleCode, categoryCode, subCategoryCode);
    }
    myInitCount(words, known);
    if (isSubCategoryRow())
        showSubCategory();
}

void MyCategoryItemLayout::showSubCategory()
{
    nameView.setTextSpanned(italic(*subCategoryCode));
    descriptionView.setTextSpanned(italic(categoryName));
    picture.image = SpecUtil::getAssetImage(u"cactegory_subcategory"_s);
    for (View *view : std::initializer_list<View *>{&clock, &timeView, &sharedMark, &downloadedMark, &quizMark})
        setShown(*view, false);
}

void MyCategoryItemLayout::myInitCount(int64_t words, int64_t known) { countBadge.setText(countText(words, known)); }

void MyCategoryItemLayout::colorizeBackground()
{
    const bool selected = categorySubPanel && categorySubPanel->selectedKeyV.contains(rowKey);
    row.backgroundColor = (selected ? MyColor::MyBlue6 : MyColor::MyWhite6).rgba();
}

void MyCategoryItemLayout::doOnCategoryClick()
{
    if (categorySubPanel && categorySubPanel->selectMode) {
        operation_select();
        return;
    }
    AppUIUtil::startLearnStartSubPanel(MyModuleCategorySubCategory(moduleCode, categoryCode, categoryName,
                                                                   subCategoryCode));
}

void MyCategoryItemLayout::operation_select()
{
    if (MyUtilConvert::stringToBoolean(isQuiz)) {
        MyUtil::myToast(MyUtil::fordit2(u"Quiz"_s));
        return;
    }
    if (!categorySubPanel)
        return;
    MyCategorySubPanel &page = *categorySubPanel;
    page.operation_selectMode(true);
    if (const qsizetype at = page.selectedKeyV.indexOf(rowKey); at >= 0)
        page.selectedKeyV.removeAt(at);
    else
        page.selectedKeyV.add(rowKey);
    if (page.selectedKeyV.empty())
        page.operation_selectMode(false);
    colorizeBackground();
}

Twin MyCategoryItemLayout::pictureBadge(WidgetState &s, TextView &badge)
{
    return TextViewWidget(&s)
        .textView(badge)
        .fontSize(12)
        .color(0xFFFFFFFF)
        .backgroundColor(0xA0000000)
        .paddingLeft(5)
        .paddingRight(5)
        .paddingTop(1)
        .paddingBottom(1)
        .maxLines(1)
        .layout_gravity(u"top|left"_s)
        .layout_marginTop(4)
        .layout_marginLeft(4);
}

Twin MyCategoryItemLayout::build(WidgetState &s)
{
    const auto mark = [&s](ImageView &view, const char16_t *name) -> Twin {
        return ImageViewWidget(&s)
            .imageView(view)
            .image(SpecUtil::getAssetImage(QString::fromUtf16(name)))
            .fit(ImageViewWidget::Fit::Contain)
            .layout_width(22)
            .layout_height(22)
            .layout_marginTop(3);
    };
    const Twin pictureFrame =
        FrameLayoutWidget(&s)
            .layout_width(pictureWidth)
            .layout_height(rowHeight)
            .children({ImageViewWidget(&s).imageView(picture).layout_width(pictureWidth).layout_height(rowHeight),
                       pictureBadge(s, countBadge),
                       LinearLayoutWidget(&s)
                           .isColumn(true)
                           .layout_gravity(u"top|right"_s)
                           .layout_marginRight(4)
                           .children({mark(sharedMark, u"icon_category_shared.png"),
                                      mark(downloadedMark, u"icon_category_downloaded.png"),
                                      mark(quizMark, u"start_learn_choose.png")})});
    const auto flag = [&s](ImageView &view) -> Twin {
        return ImageViewWidget(&s).imageView(view).fit(ImageViewWidget::Fit::Contain).layout_width(20).layout_height(20)
            .layout_marginLeft(4);
    };
    const Twin bottomLine = LinearLayoutWidget(&s)
                                .layout_width(View::MATCH_PARENT)
                                .gravity(u"center_vertical"_s)
                                .children({ImageViewWidget(&s)
                                               .imageView(clock)
                                               .image(SpecUtil::getAssetImage(u"icon_category_clock.png"_s))
                                               .fit(ImageViewWidget::Fit::Contain)
                                               .layout_width(16)
                                               .layout_height(16),
                                           TextViewWidget(&s).textView(timeView).fontSize(12).color(MyColor::MyGray2.rgba())
                                               .layout_marginLeft(4),
                                           SpaceWidget(0, &s).layout_width(View::MATCH_PARENT),
                                           flag(flag1), flag(flag2)});
    const Twin texts = LinearLayoutWidget(&s)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .layout_height(rowHeight)
                           .paddingLeft(10)
                           .paddingRight(8)
                           .paddingTop(6)
                           .paddingBottom(6)
                           .children({TextViewWidget(&s)
                                          .textView(nameView)
                                          .fontSize(16)
                                          .fontWeight(QFont::Bold)
                                          .maxLines(2)
                                          .color(MyColor::MyBlack.rgba())
                                          .layout_width(View::MATCH_PARENT),
                                      TextViewWidget(&s)
                                          .textView(descriptionView)
                                          .fontSize(13)
                                          .maxLines(3)
                                          .color(MyColor::MyGray2.rgba())
                                          .layout_width(View::MATCH_PARENT),
                                      SpaceWidget(0, &s).layout_height(View::MATCH_PARENT),
                                      bottomLine});
    return LinearLayoutWidget(&s)
        .linearLayout(row)
        .id(u"categoryRow"_s)
        // As wide as the list, as its group header is, on either side of the scroll bar.
        .layout_width(View::MATCH_PARENT)
        .layout_height(rowHeight)
        .layout_marginTop(5)
        .layout_marginBottom(5)
        .layout_gravity(u"center_horizontal"_s)
        .children({pictureFrame, texts});
}
