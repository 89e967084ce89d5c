#include "learn/MyModuleItemLayout.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/CircularProgressWidget.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t cardWidth = 550;
constexpr int64_t pictureHeight = 100;
constexpr int64_t bandHeight = 75;
constexpr int64_t cardHeight = pictureHeight + bandHeight;
constexpr int64_t cardGap = 10;

} // namespace

MyModuleItemLayout::MyModuleItemLayout(WidgetState *state, QString moduleCode, QColor color, QString levelPicture,
                                       QString picture, QString title, QString subtitle)
    : moduleCode(std::move(moduleCode)), state(state), m_color(std::move(color)),
      m_levelPicture(std::move(levelPicture)), m_picture(std::move(picture))
{
    titleView.setText(title);
    subtitleView.setText(subtitle);
    myLayoutInit();
    myValueInit();
}

int64_t MyModuleItemLayout::defaultWordCount(const QString &moduleCode)
{
    static const std::pair<const char16_t *, int64_t> counts[] = {{u"A1", 1400}, {u"A2", 1500}, {u"B1", 1800},
                                                                  {u"B2", 1400}, {u"ECON", 1400}, {u"TOUR", 1100}};
    for (const auto &[code, count] : counts)
        if (moduleCode == QStringView(code))
            return count;
    return 0;
}

double MyModuleItemLayout::knownPercent(int64_t words, int64_t known)
{
    if (known == 0 || words == 0)
        return 0;
    const double p = double(known) / double(words) * 100;
    return p == 100 && known != words ? 99 : p;
}

void MyModuleItemLayout::myLayoutInit()
{
    card.id = u"moduleCard_"_s + moduleCode;
    SpecUtil::setViewRoundedCorner(card, 5);
    card.setOnClickListener([this] { MyUtil::runReportingErrors([this] { doOnModuleClick(); }); });
}

void MyModuleItemLayout::myValueInit() { myInitCount(); }

void MyModuleItemLayout::myInitCount()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    wordCount = defaultWordCount(moduleCode);
    if (moduleCode == u"CUSTOM"_s)
        wordCount = db.getLearnWordCount(moduleCode, std::nullopt, std::nullopt);
    else if (const auto file = MyDbUtil::getWordDb(moduleCode); file && file->englishWordTable())
        wordCount = file->englishWordTable()->getRowCount();
    const int64_t known = db.getLearnKnownOrCheckedWordCount(moduleCode, std::nullopt, std::nullopt);
    percent = knownPercent(wordCount, known);

    progress.value = percent / 100;
    progress.strokeWidth = 10;
    progress.color = MyColor::MyGreen6.rgba();
    progress.backgroundColor = MyColor::MyWhite2.rgba();
    percentView.setText(QString::number(int64_t(std::floor(percent))) + u" %"_s);
    percentView.setTextSize(16);
    percentView.setTextColor(MyColor::MyGreen4.rgba());
    countBadge.setText(QString::number(wordCount) + u" "_s + MyUtil::fordit2(u"_word_s_"_s));
}

void MyModuleItemLayout::doOnModuleClick() { AppUIUtil::openAndLoadModuleCategorySubPanel(moduleCode); }

int64_t MyModuleItemLayout::pitch() { return cardHeight + cardGap; }

Twin MyModuleItemLayout::build(WidgetState &s, bool filled)
{
    FrameLayoutWidget frame(&s);
    frame.frameLayout(card)
        .layout_width(cardWidth)
        .layout_height(cardHeight)
        .layout_marginTop(cardGap)
        .layout_marginLeft(cardGap)
        .layout_marginRight(cardGap)
        .layout_marginBottom(bottomMargin)
        .backgroundColor(0xFFFFFFFF);
    if (filled)
        frame.children(content(s));
    return frame;
}

std::vector<Twin> MyModuleItemLayout::content(WidgetState &s)
{
    const Twin levelBadge = FrameLayoutWidget(&s)
                                .layout_width(bandHeight)
                                .layout_height(bandHeight)
                                .backgroundColor(m_color.rgba())
                                .children({ImageViewWidget(&s)
                                               .image(SpecUtil::getAssetImage(m_levelPicture))
                                               .tint(0xFFFFFFFF)
                                               .fit(ImageViewWidget::Fit::Contain)
                                               .layout_width(40)
                                               .layout_height(40)
                                               .layout_gravity(u"center"_s)});
    const Twin texts = LinearLayoutWidget(&s)
                           .isColumn(true)
                           .layout_width(cardWidth - bandHeight - 110)
                           .layout_marginLeft(10)
                           .layout_gravity(u"center_vertical"_s)
                           .children({TextViewWidget(&s)
                                          .textView(titleView)
                                          .fontSize(19)
                                          .fontWeight(QFont::Bold)
                                          .maxLines(1)
                                          .color(MyColor::MyBlack.rgba())
                                          .layout_width(View::MATCH_PARENT),
                                      TextViewWidget(&s)
                                          .textView(subtitleView)
                                          .fontSize(13)
                                          .maxLines(2)
                                          .color(MyColor::MyGray2.rgba())
                                          .layout_width(View::MATCH_PARENT)});
    const Twin column = LinearLayoutWidget(&s)
                            .isColumn(true)
                            .layout_width(cardWidth)
                            .children({ImageViewWidget(&s)
                                           .image(SpecUtil::getAssetImage(m_picture))
                                           .layout_width(cardWidth)
                                           .layout_height(pictureHeight),
                                       LinearLayoutWidget(&s)
                                           .layout_width(cardWidth)
                                           .layout_height(bandHeight)
                                           .backgroundColor(0xFFFFFFFF)
                                           .children({levelBadge, texts})});
    const Twin badge = TextViewWidget(&s)
                           .textView(countBadge)
                           .fontSize(13)
                           .color(0xFFFFFFFF)
                           .backgroundColor(0xA0000000)
                           .paddingLeft(8)
                           .paddingRight(8)
                           .paddingTop(2)
                           .paddingBottom(2)
                           .layout_gravity(u"top|right"_s)
                           .layout_marginTop(6)
                           .layout_marginRight(6);
    const Twin ring = FrameLayoutWidget(&s)
                          .layout_width(90)
                          .layout_height(90)
                          .layout_gravity(u"bottom|right"_s)
                          .layout_marginRight(10)
                          .layout_marginBottom(8)
                          .children({ImageViewWidget(&s)
                                         .image(SpecUtil::getAssetImage(u"circle.png"_s))
                                         .fit(ImageViewWidget::Fit::Contain)
                                         .layout_width(90)
                                         .layout_height(90),
                                     CircularProgressWidget(progress, &s)
                                         .layout_width(60)
                                         .layout_height(60)
                                         .layout_gravity(u"center"_s),
                                     TextViewWidget(&s).textView(percentView).fontWeight(QFont::Bold)
                                         .layout_gravity(u"center"_s)});
    return {column, badge, ring};
}
