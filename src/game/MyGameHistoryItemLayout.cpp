#include "game/MyGameHistoryItemLayout.h"

#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "game/MyGameHistorySubPanel.h"
#include "game/MyGameTeacherSubPanel.h"
#include "learn/MyCategoryItemLayout.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int64_t cardHeight = 110;
constexpr int64_t pictureWidth = 150;
constexpr int64_t iconSide = 16;

QString dateText(const std::optional<QString> &stored)
{
    const auto date = MyUtilDate::covertStringToInstallDateTime(stored);
    return date ? MyUtilDate::getLocalSystemDateTimeString(*date) : QString();
}

} // namespace

MyGameHistoryItemLayout::MyGameHistoryItemLayout(WidgetState *state, std::weak_ptr<MyGameHistorySubPanel> page)
    : m_state(state), m_page(std::move(page))
{
    cardLinearLayout.id = u"gameHistoryCard"_s;
    imageImageView.image = SpecUtil::getAssetImage(u"category_all.jpg"_s);
    playersImageView.image = SpecUtil::getAssetImage(u"icon_game_players"_s);
}

void MyGameHistoryItemLayout::myLayoutInit()
{
    SpecUtil::setViewRoundedCorner(cardLinearLayout, 5);
    imageImageView.cornerRadiusTopLeft = 5;
    imageImageView.cornerRadiusBottomLeft = 5;
}

void MyGameHistoryItemLayout::myValueInit(const MyVector<int64_t> &gameIds, int64_t position)
{
    const int64_t gameId = gameIds.get(position);
    const auto rows = AppUtil::getSysDataDb().getLearnGames(gameId, false);
    if (rows->getRowCount() == 0) {
        dateTextView.setText(u"ERROR"_s);
        nameTextView.setText(u"ERROR"_s);
        return;
    }
    const auto cell = [&rows](const char16_t *column) { return rows->getStringValueAt(0, QString::fromUtf16(column)); };
    const bool homework = !cell(u"expirationdatetime").value_or(QString()).isEmpty();
    QString date = dateText(cell(u"modify_date"));
    if (homework)
        date += u" - \n"_s + dateText(cell(u"expirationdatetime"));
    dateTextView.setText(date);
    const QString name = cell(u"name").value_or(QString());
    nameTextView.setText(name);
    pinTextView.setText(u'<' + MyGameTeacherSubPanel::getGamePinText2(cell(u"game_pin")) + u'>');

    const bool teachersGame = cell(u"student_nickname").value_or(QString()).isEmpty();
    modeImageView.setVisibility(homework || teachersGame ? View::VISIBLE : View::GONE);
    modeImageView.image = SpecUtil::getAssetImage(homework ? u"icon_homework"_s : u"icon_hosted_game"_s);

    MyImageDownload::downloadAndFillImage(&imageImageView, cell(u"image_url"),
                                          AppUIUtil::getCategoryResId(cell(u"orig_category_code")), 0, 0, m_state);
    taskCountTextView.setText(MyUtil::getNumberStr(rows->getLongValueAt(0, u"task_count"_s).value_or(0),
                                                   tr(u"_1_task"_s).toLower(), tr(u"_2_tasks"_s).toLower()));
    playerCountTextView.setText(QString::number(rows->getLongValueAt(0, u"player_count"_s).value_or(0)));

    cardLinearLayout.setOnClickListener([gameId] {
        MyUtil::runReportingErrors([gameId] { AppUIUtil::openAndLoadGameStudentSubPanel(gameId); });
    });
    cardLinearLayout.onLongClickListener = [page = m_page, position, gameId, name] {
        if (const auto shown = page.lock())
            MyUtil::runReportingErrors([&] { shown->itemOperatorChooser(position, gameId, name); });
    };
}

Twin MyGameHistoryItemLayout::build(WidgetState &s)
{
    const auto icon = [&s](ImageView &view) -> Twin {
        return ImageViewWidget(&s)
            .imageView(view)
            .fit(ImageViewWidget::Fit::Contain)
            .layout_width(iconSide)
            .layout_height(iconSide)
            .layout_marginRight(4);
    };
    const Twin picture =
        FrameLayoutWidget(&s)
            .layout_width(pictureWidth)
            .layout_height(cardHeight)
            .children({ImageViewWidget(&s).imageView(imageImageView).layout_width(pictureWidth).layout_height(cardHeight),
                       MyCategoryItemLayout::pictureBadge(s, taskCountTextView)});
    const Twin pill = LinearLayoutWidget(&s)
                          .gravity(u"center_vertical"_s)
                          .backgroundColor(MyColor::MyGray1.rgba())
                          .roundedCornerRadius(10)
                          .paddingLeft(8)
                          .paddingRight(8)
                          .paddingTop(2)
                          .paddingBottom(2)
                          .children({icon(modeImageView), icon(playersImageView),
                                     TextViewWidget(&s)
                                         .textView(playerCountTextView)
                                         .fontSize(12)
                                         .fontWeight(QFont::Bold)
                                         .color(0xFFFFFFFF)
                                         .maxLines(1)});
    const Twin bottomLine = LinearLayoutWidget(&s)
                                .layout_width(View::MATCH_PARENT)
                                .gravity(u"center_vertical"_s)
                                .layout_marginTop(4)
                                .children({pill, TextViewWidget(&s)
                                                     .textView(pinTextView)
                                                     .fontSize(12)
                                                     .color(MyColor::MyGray2.rgba())
                                                     .maxLines(1)
                                                     .layout_marginLeft(8)});
    const Twin texts = LinearLayoutWidget(&s)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .layout_height(View::MATCH_PARENT)
                           .paddingLeft(10)
                           .paddingRight(8)
                           .paddingTop(6)
                           .paddingBottom(6)
                           .children({TextViewWidget(&s)
                                          .textView(dateTextView)
                                          .fontSize(12)
                                          .maxLines(3)
                                          .color(MyColor::MyGray2.rgba())
                                          .layout_width(View::MATCH_PARENT),
                                      TextViewWidget(&s)
                                          .textView(nameTextView)
                                          .fontSize(15)
                                          .fontWeight(QFont::Bold)
                                          .maxLines(3)
                                          .color(MyColor::MyBlack.rgba())
                                          .layout_width(View::MATCH_PARENT),
                                      SpaceWidget(0, &s).layout_height(View::MATCH_PARENT), bottomLine});
    return LinearLayoutWidget(&s)
        .linearLayout(cardLinearLayout)
        .layout_width(View::MATCH_PARENT)
        .minHeight(cardHeight)
        .backgroundColor(MyColor::MyWhite6.rgba())
        .layout_marginTop(5)
        .layout_marginBottom(5)
        .children({picture, texts});
}
