#include "learn/MyLearnCountDownSubPanel.h"

#include "MyAppMainPanel.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

MyLearnCountDownSubPanel::MyLearnCountDownSubPanel(MyAppMainPanel &mainPanel)
    : MyLearnInterludeSubPanel(mainPanel, MyColor::MyOrange2)
{
    countDownTextView.id = u"countDownTextView"_s;
    countDownTextView.setText(u"3"_s);
    countDownTextView.setTextSize(200);
    try {
        m_player = std::make_shared<MyPlayMp3>(this, u".testCD.mp3"_s, u".testCD.mp3"_s);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

MyLearnCountDownSubPanel::~MyLearnCountDownSubPanel()
{
    if (m_player)
        m_player->listener = nullptr;
}

void MyLearnCountDownSubPanel::loadLearnCountDownMainLayout()
{
    fillStackSubPanelTitleLayout();
    if (!m_player)
        return;
    const auto step = [this](const QString &text) { return MyRunnable::of([this, text] { setCoundDown(text); }); };
    const Value wait(u"WAIT:1000"_s);
    for (const Value &item : {step(u"3"_s), wait, step(u"2"_s), wait, step(u"1"_s), wait, step(u"GO"_s), wait,
                              MyRunnable::of([this] { close(); })})
        m_player->operationV.add(item);
    m_player->startAndPlayNext();
}

void MyLearnCountDownSubPanel::setCoundDown(const QString &text)
{
    MyUtil::post([this, text] {
        countDownTextView.setTextSize(150.0 / double(text.size()));
        countDownTextView.setText(text);
        state().setState();
        m_player->playNext();
    });
}

void MyLearnCountDownSubPanel::playNextPlus()
{
    state().setState([this] { MyLearnUtil::interpretNextPlayOperation(*m_player); });
}

QCoro::Task<> MyLearnCountDownSubPanel::deactivateSubPanel()
{
    if (m_player && m_player->isPlaying())
        co_await m_player->pausePlay();
}

QCoro::Task<> MyLearnCountDownSubPanel::closeSubPanel()
{
    if (m_player) {
        co_await m_player->stopPlay();
        m_player->deleteTestFiles();
    }
    restartChooseScript();
}

Twin MyLearnCountDownSubPanel::build(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyOrange2.rgba())
        .children({buildTopBar(state),
                   LinearLayoutWidget(&state)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center"_s)
                       .children({TextViewWidget(&state)
                                      .textView(countDownTextView)
                                      .fontWeight(QFont::Bold)
                                      .color(MyColor::MyWhite4.rgba())
                                      .gravity(u"center"_s)})});
}
