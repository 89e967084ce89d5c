// What the Play screen shows and how its controls are wired: the status row, the picture, the
// four text cards, and the three discs laid over the scroll area at the bottom (portrait) or at
// the right edge (landscape).
#include "learn/MyLearnPlaySubPanel.h"

#include "MyAppMainPanel.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t sideMargin = 15;
constexpr int64_t landscapeControlStrip = 100;
constexpr int64_t scrollTail = 120;

} // namespace

void MyLearnPlaySubPanel::loadLearnPlayPanel3(bool start)
{
    const QWidget *window = &mainPanel.window();
    addButtonsLayout(SpecUtil::isPortraitScreenOrientation(window));
    for (ImageButton *control : {&startImageButton, &knownImageButton, &nextImageButton})
        control->setVisibility(View::VISIBLE);
    nextImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_play_forward.png"_s));
    wireControls();
    const bool learn = isLearnMode();
    startImageButton.tag = Value(u"START_STOP"_s);
    knownImageButton.tag = Value(learn ? u"KNOWN_WORD"_s : u"CHECKED_WORD"_s);
    nextImageButton.tag = Value(learn ? u"NEXT"_s : u"UNCHECKED_WORD_ONLY_REPEAT"_s);
    panelTitle = learnProperties->moduleCategorySubCategory.getTitle();
    fillStackSubPanelTitleLayout();
    wireCards();
    for (Card *card : {&enWord, &huWord, &enExample, &huExample})
        card->knownImageView.setVisibility(View::GONE);
    const QString langEn = learnProperties->getLangEn();
    const QString langHu = learnProperties->getLangHu();
    enWord.flagImageButton.setImageResource(AppUtil::getEnFlagImageResource(langEn));
    enExample.flagImageButton.setImageResource(AppUtil::getEnFlagImageResource(langEn));
    huWord.flagImageButton.setImageResource(AppUtil::getHuFlagImageResource(langHu));
    huExample.flagImageButton.setImageResource(AppUtil::getHuFlagImageResource(langHu));
    m_sizes.setImageAndTextSize(*learnProperties, window);
    changeOrientation(SpecUtil::isPortraitScreenOrientation(window));
    if (start) {
        MyLearnUtil::reinitSpeakTTSWithErrorMsg();
        playMp3->startAndPlayNext();
    }
    if (playThenGoBack)
        driver.repeat5Game();
    redraw();
}

// A tap runs the command the control's tag names at that moment, so the script may re-target it.
void MyLearnPlaySubPanel::wireControls()
{
    for (ImageButton *control : {&startImageButton, &knownImageButton, &nextImageButton}) {
        control->onClickListener = whileOpen([this, control] { handleMyTag(control->tag.toString()); });
        control->onLongClickListener = whileOpen([this, control] { longClickToast(control->tag.toString()); });
    }
}

void MyLearnPlaySubPanel::wireCards()
{
    using Replay = void (*)(const QString &, MyPlayMp3 &, const std::shared_ptr<MyWordData> &);
    struct Wiring {
        Card *card;
        bool english;
        Replay replay;
    };
    const Wiring wirings[] = {
        {&enWord, true,
         [](const QString &l, MyPlayMp3 &p, const std::shared_ptr<MyWordData> &w) {
             MyLearnUtil::operation_PLAY_EN_WORD(l, p, w, true);
         }},
        {&huWord, false, &MyLearnUtil::operation_PLAY_HU_WORDS},
        {&enExample, true, &MyLearnUtil::operation_PLAY_EN_EXAMPLES},
        {&huExample, false, &MyLearnUtil::operation_PLAY_HU_EXAMPLES},
    };
    for (const Wiring &w : wirings) {
        w.card->flagImageButton.onClickListener = whileOpen([this, w] {
            if (curWordData)
                w.replay(w.english ? learnProperties->getLangEn() : learnProperties->getLangHu(), *playMp3, curWordData);
        });
        w.card->textView.onLongClickListener = whileOpen([this, w] {
            MyLearnUtil::opearation_SEARCH_DIALOG(*playMp3, w.english, w.card->textView.getTextAtCursor1());
        });
    }
}

void MyLearnPlaySubPanel::addButtonsLayout(bool portrait)
{
    m_portrait = portrait;
    controlLinearLayout.orientation = portrait ? 0 : 1;
    controlLinearLayout.setGravity(portrait ? u"center_vertical"_s : u"center_horizontal"_s);
    buttonsLinearLayout.setLayoutGravity(portrait ? u"bottom|center_horizontal"_s : u"right|center_vertical"_s);
    const int64_t width = portrait ? View::MATCH_PARENT : View::WRAP_CONTENT;
    for (LinearLayout *layout : {&buttonsLinearLayout, &controlLinearLayout0, &controlLinearLayout1})
        layout->layout_width = width;
    topLinearLayout.layout_marginRight = sideMargin + (portrait ? 0 : landscapeControlStrip);
}

void MyLearnPlaySubPanel::changeOrientation(bool portrait)
{
    addButtonsLayout(portrait);
    redraw();
}

Twin MyLearnPlaySubPanel::buildDisc(WidgetState &state, ImageButton &button, int64_t size, const QString &id)
{
    return FrameLayoutWidget(&state)
        .id(id)
        .layout_width(size)
        .layout_height(size)
        // The disc goes with its control: a disc without a picture on it reads as a blank button.
        .children({ImageViewWidget(&state)
                       .image(SpecUtil::getAssetImage(u"circle_blue.png"_s))
                       .visibility(button.visibility.value_or(View::VISIBLE))
                       .fit(ImageViewWidget::Fit::Contain)
                       .layout_width(size)
                       .layout_height(size),
                   ImageButtonWidget(&state)
                       .imageButton(button)
                       .layout_width(size * 3 / 5)
                       .layout_height(size * 3 / 5)
                       .layout_gravity(u"center"_s)});
}

Twin MyLearnPlaySubPanel::getButtonsPortraitLayout(WidgetState &state)
{
    const Twin discs = LinearLayoutWidget(&state)
                           .linearLayout(controlLinearLayout)
                           .isColumn(false)
                           .children({buildDisc(state, startImageButton, 70, u"controlStartLinearLayout"_s),
                                      LinearLayoutWidget(&state)
                                          .layout_marginLeft(5)
                                          .layout_marginRight(5)
                                          .layout_marginTop(5)
                                          .layout_marginBottom(5)
                                          .children({buildDisc(state, knownImageButton, 100,
                                                               u"controlKnownLinearLayout"_s)}),
                                      buildDisc(state, nextImageButton, 70, u"controlNextLinearLayout"_s)});
    return LinearLayoutWidget(&state)
        .linearLayout(controlLinearLayout0)
        .id(u"controlLinearLayout0"_s)
        .isColumn(true)
        .gravity(u"center_horizontal"_s)
        .children({LinearLayoutWidget(&state)
                       .linearLayout(controlLinearLayout1)
                       .id(u"controlLinearLayout1"_s)
                       .isColumn(false)
                       .gravity(u"center"_s)
                       .children({discs})});
}

Twin MyLearnPlaySubPanel::buildCard(WidgetState &state, Card &card, const QString &id)
{
    return LinearLayoutWidget(&state)
        .linearLayout(card.layout)
        .id(id)
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .layout_marginTop(6)
        .padding(8)
        .backgroundColor(MyColor::MyWhite2.rgba())
        .roundedCornerRadius(6)
        .children({ImageViewWidget(&state)
                       .imageView(card.knownImageView)
                       .image(SpecUtil::getAssetImage(u"icon_learn_known.png"_s))
                       .tint(MyColor::MyGreen3.rgba())
                       .layout_width(25)
                       .layout_height(25)
                       .layout_marginRight(6)
                       .layout_gravity(u"center_vertical"_s),
                   TextViewWidget(&state)
                       .textView(card.textView)
                       .fontSize(20)
                       .color(MyColor::MyGray1.rgba())
                       .layout_width(View::MATCH_PARENT)
                       .layout_gravity(u"center_vertical"_s),
                   ImageButtonWidget(&state)
                       .imageButton(card.flagImageButton)
                       .layout_width(32)
                       .layout_height(32)
                       .layout_marginLeft(6)
                       .layout_gravity(u"center_vertical"_s)});
}

Twin MyLearnPlaySubPanel::build(WidgetState &state)
{
    // The window may have been turned (resized) since the last build.
    if (const bool portrait = SpecUtil::isPortraitScreenOrientation(&mainPanel.window()); portrait != m_portrait)
        addButtonsLayout(portrait);
    const Twin statusRow = FrameLayoutWidget(&state)
                               .layout_width(View::MATCH_PARENT)
                               .layout_height(25)
                               .layout_marginTop(8)
                               .children({ProgressBarWidget(&state)
                                              .progressBar(playCountProgressBar)
                                              .layout_width(View::MATCH_PARENT)
                                              .layout_height(25),
                                          TextViewWidget(&state)
                                              .textView(playCountTextView)
                                              .fontSize(14)
                                              .fontWeight(QFont::Bold)
                                              .color(MyColor::MyGray1.rgba())
                                              .layout_marginRight(8)
                                              .layout_gravity(u"right|center_vertical"_s)});
    const Twin column = LinearLayoutWidget(&state)
                            .id(u"containerLinearLayout"_s)
                            .isColumn(true)
                            .layout_width(View::MATCH_PARENT)
                            .children({statusRow,
                                       TextViewWidget(&state)
                                           .textView(messageTextView)
                                           .fontSize(11)
                                           .fontWeight(QFont::Bold)
                                           .color(MyColor::MyRed3.rgba())
                                           .layout_width(View::MATCH_PARENT)
                                           .layout_marginTop(4),
                                       LinearLayoutWidget(&state)
                                           .linearLayout(imageLinearLayout)
                                           .isColumn(true)
                                           .layout_width(View::MATCH_PARENT)
                                           .gravity(u"center_horizontal"_s)
                                           .children({ImageViewWidget(&state)
                                                          .imageView(imageImageView)
                                                          .fit(ImageViewWidget::Fit::Contain)
                                                          .layout_width(50)
                                                          .layout_height(50)}),
                                       buildCard(state, enWord, u"enWordLinearLayout"_s),
                                       buildCard(state, huWord, u"huWordLinearLayout"_s),
                                       buildCard(state, enExample, u"enExampleLinearLayout"_s),
                                       buildCard(state, huExample, u"huExampleLinearLayout"_s),
                                       SpaceWidget(scrollTail, &state)});
    const Twin lower = LinearLayoutWidget(&state)
                           .linearLayout(topLinearLayout)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .layout_height(View::MATCH_PARENT)
                           .layout_marginLeft(sideMargin)
                           .children({ScrollViewWidget({column}, &state)
                                          .scrollView(playScrollView)
                                          .layout_width(View::MATCH_PARENT)
                                          .layout_height(View::MATCH_PARENT)});
    const Twin upper = LinearLayoutWidget(&state)
                           .linearLayout(buttonsLinearLayout)
                           .isColumn(true)
                           .gravity(u"center"_s)
                           .layout_marginBottom(8)
                           .layout_marginRight(8)
                           .children({getButtonsPortraitLayout(state)});
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(this->state(), mainPanel.title, mainPanel.actionBarColor,
                                  mainPanel.actionBarVisible, mainPanel.getActionIcons(state)),
                   FrameLayoutWidget(&state)
                       .id(u"playLinearLayout"_s)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .children({lower, upper})});
}
