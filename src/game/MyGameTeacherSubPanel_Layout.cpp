// The layouts of the game page: the teacher's setup and the waiting layout that the invitation,
// the wait for players and the later waiting windows share.

#include "game/MyGameTeacherSubPanel.h"

#include "MyAppMainPanel.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/RadioButtonWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr double textSize = 16;
constexpr double headerSize = 18;
constexpr int64_t countBoxSide = 80;
// The players' row keeps its count boxes beside the list, as the setup's column is wide.
constexpr int64_t columnWidth = 550;
// Room under the last setup item, so it scrolls clear of the button lying over the list.
constexpr int64_t roomUnderSetup = 100;
constexpr int64_t loginColumnWidth = 420;

Twin label(WidgetState &state, const QString &key, double size = textSize)
{
    return TextViewWidget(&state).text(tr(key)).fontSize(size).color(MyColor::MyGray1.rgba());
}

Twin heading(WidgetState &state, const QString &key)
{
    return TextViewWidget(&state)
        .text(tr(key))
        .fontSize(headerSize)
        .fontWeight(QFont::Bold)
        .color(MyColor::MyBlack.rgba())
        .layout_width(View::MATCH_PARENT);
}

// A rounded light card holding a column of rows.
Twin card(WidgetState &state, std::vector<Twin> children, LinearLayout *model = nullptr)
{
    LinearLayoutWidget twin(&state);
    if (model)
        twin.linearLayout(*model);
    return twin.isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite4.rgba())
        .roundedCornerRadius(8)
        .padding(12)
        .layout_marginTop(6)
        .layout_marginBottom(6)
        .children(std::move(children));
}

Twin row(WidgetState &state, std::vector<Twin> children, LinearLayout *model = nullptr)
{
    LinearLayoutWidget twin(&state);
    if (model)
        twin.linearLayout(*model);
    return twin.isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_vertical"_s)
        .layout_marginTop(6)
        .children(std::move(children));
}

Twin stretch(WidgetState &state) { return SpaceWidget(1, &state).layout_width(View::MATCH_PARENT); }

// The room between two buttons side by side.
Twin gap(WidgetState &state) { return LinearLayoutWidget(&state).layout_width(12).layout_height(1); }

// A centred column that scrolls over the dark background, with one control lying over it.
Twin darkScrollingPage(WidgetState &state, std::vector<Twin> column, Twin overlay)
{
    return FrameLayoutWidget(&state)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundImage(u"images/learnstart_background_dark.svg"_s)
        .children({ScrollViewWidget({LinearLayoutWidget(&state)
                                         .isColumn(true)
                                         .layout_width(View::MATCH_PARENT)
                                         .gravity(u"center_horizontal"_s)
                                         .children(std::move(column))},
                                    &state)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT),
                   std::move(overlay)});
}

Twin smallButton(WidgetState &state, Button &model)
{
    return ButtonWidget(&state).button(model).buttonStyle(u"white"_s).fontSize(textSize).color(
        MyColor::MyGray1.rgba());
}

Twin mainButton(WidgetState &state, Button &model)
{
    return ButtonWidget(&state)
        .button(model)
        .buttonStyle(u"orange"_s)
        .color(MyColor::MyWhite4.rgba())
        .fontSize(17)
        .layout_gravity(u"bottom|center_horizontal"_s)
        .layout_marginBottom(10);
}

// The scoreboard's and the analysis's window: an optional header over a scrolled centred column,
// and two main buttons under it.
Twin scrolledWindow(WidgetState &state, std::optional<Twin> header, std::vector<Twin> rows, Button &left,
                    Button &right)
{
    std::vector<Twin> parts;
    if (header)
        parts.push_back(std::move(*header));
    parts.push_back(ScrollViewWidget({LinearLayoutWidget(&state)
                                          .isColumn(true)
                                          .layout_width(View::MATCH_PARENT)
                                          .gravity(u"center_horizontal"_s)
                                          .children({LinearLayoutWidget(&state)
                                                         .isColumn(true)
                                                         .layout_width(columnWidth)
                                                         .padding(10)
                                                         .children(std::move(rows))})},
                                     &state)
                        .layout_width(View::MATCH_PARENT)
                        .layout_height(View::MATCH_PARENT));
    parts.push_back(LinearLayoutWidget(&state)
                        .isColumn(false)
                        .layout_width(columnWidth)
                        .layout_gravity(u"center_horizontal"_s)
                        .gravity(u"center"_s)
                        .children({mainButton(state, left), gap(state), mainButton(state, right)}));
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundImage(u"images/search_background_dark.svg"_s)
        .children(std::move(parts));
}

} // namespace

Twin MyGameTeacherSubPanel::build(WidgetState &widgetState)
{
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), curTitle, m_mainPanel.actionBarColor, m_mainPanel.actionBarVisible,
                                  m_mainPanel.getActionIcons(widgetState)),
                   getWindowTypeLayout(widgetState)});
}

Twin MyGameTeacherSubPanel::getWindowTypeLayout(WidgetState &state)
{
    if (windowType == u"MAIN"_s)
        return isStudent ? layout_game_student_login(state) : buildMainLayout(state);
    if (windowType == u"SCORE"_s)
        return layout_game_teacher_scoreboard(state);
    if (windowType == u"ANALYZER"_s)
        return layout_game_analyzer(state);
    return buildWaitingLayout(state);
}

Twin MyGameTeacherSubPanel::buildPictureHeader(WidgetState &state, bool withSubtitle)
{
    std::vector<Twin> texts{TextViewWidget(&state)
                                .textView(categoryItemTitleTextView)
                                .fontSize(20)
                                .fontWeight(QFont::Bold)
                                .color(MyColor::MyWhite4.rgba())
                                .maxLines(2)
                                .gravity(u"center"_s)};
    if (withSubtitle)
        texts.push_back(TextViewWidget(&state)
                            .textView(categoryItemSubtitleTextView)
                            .fontSize(15)
                            .color(MyColor::MyWhite4.rgba())
                            .gravity(u"center"_s));
    return FrameLayoutWidget(&state)
        .layout_width(View::MATCH_PARENT)
        .layout_height(imageLinearLayout.layout_height.value_or(View::WRAP_CONTENT))
        .children({LinearLayoutWidget(&state)
                       .linearLayout(imageLinearLayout)
                       .layout_gravity(u"center_horizontal"_s)
                       .gravity(u"center"_s)
                       .children({ImageViewWidget(&state).imageView(imageImageView)}),
                   LinearLayoutWidget(&state)
                       .isColumn(true)
                       .backgroundColor(0x99000000)
                       .padding(6)
                       .layout_marginBottom(8)
                       .layout_gravity(u"bottom|center_horizontal"_s)
                       .children(std::move(texts))});
}

Twin MyGameTeacherSubPanel::buildMainLayout(WidgetState &state)
{
    const Twin taskCountCard = card(
        state,
        {row(state, {LinearLayoutWidget(&state)
                         .isColumn(true)
                         .layout_width(View::MATCH_PARENT)
                         .children({TextViewWidget(&state)
                                        .textView(taskCountMessageTextView)
                                        .fontSize(headerSize)
                                        .fontWeight(QFont::Bold)
                                        .color(MyColor::MyBlack.rgba()),
                                    TextViewWidget(&state).textView(taskTimeTextView).fontSize(textSize).color(
                                        MyColor::MyGray1.rgba())}),
                     smallButton(state, taskCountMinusButton),
                     TextViewWidget(&state)
                         .textView(taskCountTextView)
                         .fontSize(22)
                         .fontWeight(QFont::Bold)
                         .gravity(u"center"_s)
                         .layout_width(60),
                     smallButton(state, taskCountPlusButton)}),
         row(state,
             {label(state, u"End_date_"_s), stretch(state), smallButton(state, expirationDateButton),
              smallButton(state, expirationTimeButton)},
             &expirationDateTimeLinearLayout),
         row(state,
             {label(state, u"Players_max__number_"_s), stretch(state),
              TextViewWidget(&state).textView(maxPlayerCountTextView).fontSize(textSize).fontWeight(QFont::Bold)},
             &maxPlayerCountLinearLayout)});
    const Twin taskTypeCard = card(
        state,
        {heading(state, u"Task_"_s), RadioButtonWidget(learnChooseDizeRadioButton, &state).fontSize(textSize),
         RadioButtonWidget(learnChooseHuenRadioButton, &state).fontSize(textSize),
         RadioButtonWidget(learnPairRadioButton, &state).fontSize(textSize),
         RadioButtonWidget(learnWriteRadioButton, &state).fontSize(textSize),
         CheckBoxWidget(imageRecognitionCheckBox, &state).fontSize(textSize).layout_marginTop(6),
         CheckBoxWidget(recognizingHeardWordsCheckBox, &state).fontSize(textSize)},
        &taskTypeLinearLayout);
    const Twin optionsCard =
        card(state, {heading(state, u"Options"_s), CheckBoxWidget(needStudentLoginCheckBox, &state).fontSize(textSize)},
             &optionsLinearLayout);
    const Twin content = LinearLayoutWidget(&state)
                             .linearLayout(contentLinearLayout)
                             .isColumn(true)
                             .padding(10)
                             .layout_gravity(u"center_horizontal"_s)
                             .children({taskCountCard, taskTypeCard, optionsCard, SpaceWidget(roomUnderSetup, &state)});
    return darkScrollingPage(state, {buildPictureHeader(state, true), content}, mainButton(state, createGameButton));
}

Twin MyGameTeacherSubPanel::buildCountBox(WidgetState &state, LinearLayout &box, TextView &count, TextView &caption)
{
    return LinearLayoutWidget(&state)
        .linearLayout(box)
        .isColumn(true)
        .layout_width(countBoxSide)
        .layout_height(countBoxSide)
        .gravity(u"center"_s)
        .backgroundColor(MyColor::MyBlue4.rgba())
        .roundedCornerRadius(8)
        .layout_marginBottom(8)
        .children({TextViewWidget(&state)
                       .textView(count)
                       .fontSize(26)
                       .fontWeight(QFont::Bold)
                       .color(MyColor::MyWhite4.rgba())
                       .gravity(u"center"_s),
                   TextViewWidget(&state).textView(caption).fontSize(13).color(MyColor::MyWhite4.rgba()).gravity(
                       u"center"_s)});
}

Twin MyGameTeacherSubPanel::layout_game_teacher_waiting_item(WidgetState &state, TextView &item)
{
    return TextViewWidget(&state)
        .textView(item)
        .fontSize(18)
        .fontWeight(QFont::Bold)
        .maxLines(2)
        .gravity(u"center"_s)
        .color(MyColor::MyWhite4.rgba())
        .layout_width(View::MATCH_PARENT)
        .padding(4);
}

Twin MyGameTeacherSubPanel::layout_game_teacher_waiting_score(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_horizontal"_s)
        .children({TextViewWidget(&state).textView(gameScoreMessageTextView).fontSize(22).color(
                       MyColor::MyWhite4.rgba()),
                   TextViewWidget(&state)
                       .textView(gameScoreTextView)
                       .fontSize(60)
                       .fontWeight(QFont::Bold)
                       .color(MyColor::MyWhite4.rgba()),
                   TextViewWidget(&state).textView(gameScoreTextTextView).fontSize(18).color(
                       MyColor::MyWhite4.rgba())});
}

Twin MyGameTeacherSubPanel::layout_game_teacher_waiting_invite(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_horizontal"_s)
        .padding(10)
        .children({TextViewWidget(&state)
                       .textView(gameInviteMessageTextView)
                       .fontSize(textSize)
                       .maxLines(6)
                       .gravity(u"center"_s)
                       .color(MyColor::MyWhite4.rgba())
                       .layout_width(View::MATCH_PARENT),
                   ButtonWidget(&state)
                       .button(gameInviteShareButton)
                       .buttonStyle(u"white"_s)
                       .fontSize(17)
                       .color(MyColor::MyGray1.rgba())
                       .layout_marginTop(12)});
}

Twin MyGameTeacherSubPanel::buildListArea(WidgetState &state)
{
    std::vector<Twin> children;
    if (listArea == ListArea::Invite)
        children.push_back(layout_game_teacher_waiting_invite(state));
    else if (listArea == ListArea::Score)
        children.push_back(layout_game_teacher_waiting_score(state));
    else
        for (const auto &item : playerItemTextViews)
            children.push_back(layout_game_teacher_waiting_item(state, *item));
    return ScrollViewWidget({LinearLayoutWidget(&state)
                                 .linearLayout(gamePlayersLinearLayout)
                                 .isColumn(true)
                                 .layout_width(View::MATCH_PARENT)
                                 .children(std::move(children))},
                            &state)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT);
}

Twin MyGameTeacherSubPanel::buildWaitingLayout(WidgetState &state)
{
    const Twin pinBox = LinearLayoutWidget(&state)
                            .linearLayout(gamePinLinearLayout)
                            .isColumn(true)
                            .gravity(u"center_horizontal"_s)
                            .layout_width(View::MATCH_PARENT)
                            .padding(6)
                            .children({TextViewWidget(&state)
                                           .textView(gamePinMessageTextView)
                                           .fontSize(textSize)
                                           .color(MyColor::MyWhite4.rgba()),
                                       TextViewWidget(&state)
                                           .textView(gamePinTextView)
                                           .fontSize(44)
                                           .fontWeight(QFont::Bold)
                                           .color(MyColor::MyWhite4.rgba())});
    const Twin players = LinearLayoutWidget(&state)
                             .isColumn(false)
                             .layout_width(columnWidth)
                             .layout_gravity(u"center_horizontal"_s)
                             .layout_height(View::MATCH_PARENT)
                             .padding(10)
                             .children({LinearLayoutWidget(&state)
                                            .linearLayout(gamePlayers0LinearLayout)
                                            .isColumn(true)
                                            .layout_marginRight(10)
                                            .children({buildCountBox(state, gamePlayerCountLinearLayout,
                                                                     gamePlayerCountTextView,
                                                                     gamePlayerCountTextTextView),
                                                       buildCountBox(state, gameResultCountLinearLayout,
                                                                     gameResultCountTextView,
                                                                     gameResultCountTextTextView)}),
                                        buildListArea(state)});
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundImage(u"images/search_background_dark.svg"_s)
        .children({buildPictureHeader(state, true), pinBox, players,
                   ButtonWidget(&state)
                       .button(gameStartButton)
                       .buttonStyle(u"orange"_s)
                       .color(MyColor::MyWhite4.rgba())
                       .fontSize(17)
                       .layout_gravity(u"center_horizontal"_s)
                       .layout_marginBottom(10)});
}

// --- the student's login

Twin MyGameTeacherSubPanel::layout_game_student_login(WidgetState &state)
{
    const auto field = [&state](EditText &model) {
        return EditTextWidget(model, &state)
            .fontSize(22)
            .maxLines(1)
            .gravity(u"center"_s)
            .enableSuggestions(false)
            .layout_width(View::MATCH_PARENT);
    };
    const auto caption = [&state](const QString &key) {
        return TextViewWidget(&state).text(tr(key)).fontSize(textSize).color(MyColor::MyWhite4.rgba()).layout_marginTop(
            12);
    };
    const Twin column =
        LinearLayoutWidget(&state)
            .isColumn(true)
            .layout_width(loginColumnWidth)
            .gravity(u"center_horizontal"_s)
            .layout_gravity(u"center"_s)
            .padding(16)
            .children({TextViewWidget(&state)
                           .text(u"Lexora"_s)
                           .fontSize(52)
                           .fontWeight(QFont::Bold)
                           .color(MyColor::MyWhite4.rgba())
                           .layout_marginBottom(12),
                       caption(u"Name_in_the_game"_s), field(gameNickNameEditText),
                       LinearLayoutWidget(&state)
                           .linearLayout(loginPinLinearLayout)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .gravity(u"center_horizontal"_s)
                           .children({caption(u"Game_ID"_s), field(gamePINEditText)
                                                                 .keyboardType(EditText::KeyboardType::Number)
                                                                 .fontWeight(QFont::Bold)
                                                                 .hint(gamePINEditText.hint.value_or(QString()))}),
                       ButtonWidget(&state)
                           .button(gameJoinButton)
                           .buttonStyle(u"orange"_s)
                           .color(MyColor::MyWhite4.rgba())
                           .fontSize(18)
                           .layout_marginTop(20),
                       ButtonWidget(&state)
                           .button(gameHistoryButton)
                           .buttonStyle(u"white"_s)
                           .color(MyColor::MyGray1.rgba())
                           .fontSize(textSize)
                           .layout_marginTop(12)});
    return darkScrollingPage(state, {column},
                             ImageButtonWidget(&state)
                                 .imageButton(gameInfoImageButton)
                                 .image(SpecUtil::getAssetImage(u"icon_menu_about.svg"_s))
                                 .layout_width(36)
                                 .layout_height(36)
                                 .layout_gravity(u"top|right"_s));
}

// --- the scoreboard

Twin MyGameTeacherSubPanel::layout_game_teacher_scoreboard_item(WidgetState &state, const ScoreRow &row)
{
    const QRgb text = row.own ? MyColor::MyBlue4.rgba() : MyColor::MyWhite4.rgba();
    return LinearLayoutWidget(&state)
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_vertical"_s)
        .padding(8)
        .layout_marginTop(4)
        .roundedCornerRadius(8)
        .backgroundColor(row.own ? MyColor::MyWhite4.rgba() : 0x33FFFFFF)
        .children({TextViewWidget(&state).text(row.place).fontSize(20).fontWeight(QFont::Bold).color(text).layout_width(
                       50),
                   TextViewWidget(&state).text(row.name).fontSize(20).maxLines(1).color(text).layout_width(
                       View::MATCH_PARENT),
                   stretch(state),
                   TextViewWidget(&state)
                       .text(row.score)
                       .fontSize(20)
                       .fontWeight(QFont::Bold)
                       .color(MyColor::MyWhite4.rgba())
                       .gravity(u"right"_s)
                       .backgroundColor(MyColor::MyOrange1.rgba())
                       .roundedCornerRadius(12)
                       .padding(6)});
}

Twin MyGameTeacherSubPanel::layout_game_teacher_scoreboard(WidgetState &state)
{
    std::vector<Twin> rows{TextViewWidget(&state)
                               .textView(scoreHeaderTextView)
                               .fontSize(34)
                               .fontWeight(QFont::Bold)
                               .color(MyColor::MyWhite4.rgba())
                               .gravity(u"center"_s)
                               .layout_width(View::MATCH_PARENT),
                           LinearLayoutWidget(&state)
                               .layout_width(View::MATCH_PARENT)
                               .layout_height(2)
                               .backgroundColor(MyColor::MyWhite4.rgba())
                               .layout_marginTop(6)
                               .layout_marginBottom(6)};
    for (const ScoreRow &row : scoreRows)
        rows.push_back(layout_game_teacher_scoreboard_item(state, row));
    return scrolledWindow(state, {}, std::move(rows), scoreCloseButton, scoreEvaluateButton);
}

// --- the answer analysis

Twin MyGameTeacherSubPanel::layout_game_analyzer_item_wronganswers(WidgetState &state, AnalyzerOption &option)
{
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_marginTop(4)
        .children({TextViewWidget(&state).textView(option.text).fontSize(textSize).color(MyColor::MyBlack.rgba()),
                   FrameLayoutWidget(&state)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(20)
                       .children({ProgressBarWidget(&state)
                                      .progressBar(option.bar)
                                      .layout_width(View::MATCH_PARENT)
                                      .layout_height(20),
                                  TextViewWidget(&state)
                                      .textView(option.share)
                                      .fontSize(13)
                                      .color(MyColor::MyBlack.rgba())
                                      .layout_gravity(u"center"_s)})});
}

Twin MyGameTeacherSubPanel::layout_game_analyzer_item(WidgetState &state, AnalyzerCard &item)
{
    std::vector<Twin> options;
    for (const auto &option : item.options)
        options.push_back(layout_game_analyzer_item_wronganswers(state, *option));
    return card(state,
                {row(state, {ImageViewWidget(&state).imageView(item.image).layout_width(110).layout_height(90),
                             TextViewWidget(&state)
                                 .textView(item.question)
                                 .fontSize(headerSize)
                                 .fontWeight(QFont::Bold)
                                 .color(MyColor::MyBlack.rgba())
                                 .layout_marginLeft(10)
                                 .layout_width(View::MATCH_PARENT)}),
                 LinearLayoutWidget(&state)
                     .linearLayout(item.ownAnswer)
                     .isColumn(false)
                     .layout_width(View::MATCH_PARENT)
                     .gravity(u"center_vertical"_s)
                     .backgroundColor(MyColor::MyGreen1.rgba())
                     .roundedCornerRadius(8)
                     .padding(6)
                     .layout_marginTop(6)
                     .children({TextViewWidget(&state)
                                    .textView(item.ownAnswerText)
                                    .fontSize(textSize)
                                    .color(MyColor::MyWhite4.rgba())
                                    .layout_width(View::MATCH_PARENT),
                                ImageViewWidget(&state).imageView(item.ownAnswerImage).layout_width(28).layout_height(
                                    28)}),
                 label(state, u"Rate_of_good_answers_"_s),
                 FrameLayoutWidget(&state)
                     .layout_width(View::MATCH_PARENT)
                     .layout_height(24)
                     .children({ProgressBarWidget(&state)
                                    .progressBar(item.goodBar)
                                    .layout_width(View::MATCH_PARENT)
                                    .layout_height(24),
                                TextViewWidget(&state)
                                    .textView(item.goodShare)
                                    .fontSize(14)
                                    .fontWeight(QFont::Bold)
                                    .color(MyColor::MyWhite4.rgba())
                                    .layout_gravity(u"center"_s)}),
                 LinearLayoutWidget(&state)
                     .linearLayout(item.answerPanel)
                     .isColumn(true)
                     .layout_width(View::MATCH_PARENT)
                     .backgroundColor(MyColor::MyWhite2.rgba())
                     .roundedCornerRadius(8)
                     .padding(8)
                     .layout_marginTop(6)
                     .children(std::move(options))},
                &item.card);
}

Twin MyGameTeacherSubPanel::layout_game_analyzer(WidgetState &state)
{
    std::vector<Twin> cards;
    for (const auto &analyzerCard : analyzerCards)
        cards.push_back(layout_game_analyzer_item(state, *analyzerCard));
    return scrolledWindow(state, buildPictureHeader(state, true), std::move(cards), analyzerCloseButton,
                          analyzerPracticeButton);
}
