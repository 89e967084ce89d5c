#include "learn/MyQuizScorePopup.h"

#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

namespace {
const QString scorePrefix = QStringLiteral("SHOWSCORE:");
}

MyQuizScorePopup::MyQuizScorePopup()
{
    scorePopupWindowLinearLayout.id = QStringLiteral("scorePopupWindowLinearLayout");
    scorePopupWindowLinearLayout.setVisibility(View::GONE);
    scoreTextView.id = QStringLiteral("scoreTextView");
    scoreTextView.setText(QStringLiteral("+500"));
}

void MyQuizScorePopup::showScorePopupWindow(int64_t score)
{
    scoreTextView.setText(u'+' + QString::number(score));
    scorePopupWindowLinearLayout.setVisibility(View::VISIBLE);
}

void MyQuizScorePopup::hideScorePopupWindow() { scorePopupWindowLinearLayout.setVisibility(View::GONE); }

Twin MyQuizScorePopup::layout_game_score(WidgetState &state)
{
    const Twin message = TextViewWidget(&state)
                             .text(MyUtil::fordit2(QStringLiteral("Score_")))
                             .color(MyColor::MyWhite6.rgba())
                             .fontSize(18)
                             .fontWeight(QFont::Bold)
                             .layout_marginTop(5);
    const Twin points = LinearLayoutWidget(&state)
                            .isColumn(true)
                            .gravity(QStringLiteral("center"))
                            .backgroundColor(MyColor::MyGreen3.rgba())
                            .layout_marginTop(8)
                            .layout_marginBottom(9)
                            .children({TextViewWidget(&state)
                                           .textView(scoreTextView)
                                           .color(MyColor::MyWhite6.rgba())
                                           .fontSize(22)
                                           .fontWeight(QFont::Bold)
                                           .layout_marginTop(2)
                                           .layout_marginBottom(2)
                                           .layout_marginLeft(15)
                                           .layout_marginRight(15)});
    return LinearLayoutWidget(&state)
        .linearLayout(scorePopupWindowLinearLayout)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_marginLeft(10)
        .gravity(QStringLiteral("center_horizontal"))
        .children({LinearLayoutWidget(&state)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .gravity(QStringLiteral("center_horizontal"))
                       .backgroundColor(MyColor::MyGreen4.rgba())
                       .children({message, points})});
}

bool MyQuizScorePopup::isScoreToken(const QString &item) { return item.startsWith(scorePrefix); }

int64_t MyQuizScorePopup::scoreOfToken(const QString &item)
{
    return MyUtil::stringToInt(Value(item.mid(scorePrefix.size())));
}

QString MyQuizScorePopup::scoreToken(int64_t score) { return scorePrefix + QString::number(score); }
