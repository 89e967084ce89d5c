// The message and count-down pages the Choose page opens in front of itself: what they show, the
// count-down on virtual time, and the Choose script playing on after them.

#include "LearnStartFixture.h"

#include "learn/MyLearnCountDownSubPanel.h"
#include "learn/MyLearnMessageSubPanel.h"
#include "mp3/MyPlayMp3.h"
#include "mp3/MyPlayMp3Interface.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/TestName.h"
#include "uiutilandroid/TextViewWidget.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A Choose page whose script waits at a token for the page it opened, with a player on the fakes.
class WaitingChoosePage : public MyStackSubPanel,
                          public MyStackSubPanelInterface,
                          public MyLearnExerciseHandOver,
                          public MyPlayMp3Interface {
public:
    explicit WaitingChoosePage(MyAppMainPanel &main)
        : m_main(main), player(std::make_shared<MyPlayMp3>(this, u".testChoose1"_s, u".testChoose2"_s))
    {
    }
    ~WaitingChoosePage() override { player->listener = nullptr; }

    Twin build(WidgetState &state) override { return TextViewWidget(&state).text(u"Choose"_s); }
    MyStackMainPanel *getStackMainPanel() override { return &m_main; }
    void fillStackSubPanelTitleLayout() override {}
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return player; }
    void startFromLearnStart(const MyLearnExerciseStart &) override {}
    void restartPlayerAfterCountDown() override { player->startAndPlayNext(); }

    void startPlayPlus() override {}
    void playNextPlus() override { ++steps; }
    void pausePlayPlus() override {}
    void stopPlayPlus() override {}

    int steps = 0;

private:
    MyAppMainPanel &m_main;

public:
    std::shared_ptr<MyPlayMp3> player;
};

class LearnInterludePages : public LearnStartFixture {
protected:
    void SetUp() override
    {
        LearnStartFixture::SetUp();
        installFakeAudio(scheduler);
        installFakeSpeech(scheduler);
        main->navigator().setRoute(u"/test_choose"_s, [this](const MyRouteArguments &) {
            choose = std::make_shared<WaitingChoosePage>(*main);
            return choose;
        });
        showWindow();
    }
    void openChoose(bool registered = true)
    {
        main->navigator().pushNamed(u"/test_choose"_s);
        settle();
        if (registered)
            MyLearnExerciseHandOver::setCurrent(u"/learn_choose"_s, choose);
    }
    template <typename T> std::shared_ptr<T> top() const
    {
        return std::dynamic_pointer_cast<T>(main->getLastStackSubPanel());
    }

    std::shared_ptr<WaitingChoosePage> choose;
};

TEST_F(LearnInterludePages, TheCountDownShowsEachStepASecondThenPlaysTheChooseScriptOn)
{
    openChoose();
    AppUIUtil::openAndLoadLearnCountDownSubPanel();
    open();
    const auto countDown = top<MyLearnCountDownSubPanel>();
    ASSERT_TRUE(countDown);
    EXPECT_FALSE(main->actionBarVisible);
    EXPECT_EQ(main->actionBarColor, MyColor::MyOrange2);
    EXPECT_EQ(main->title, QString());
    QStringList steps;
    for (int second = 0; second < 4; ++second) {
        steps += countDown->countDownTextView.text.value_or(QString()) + u"@"_s
                 + QString::number(countDown->countDownTextView.textSize);
        scheduler.advance(1000);
        settle();
    }
    EXPECT_EQ(steps.join(u' '), u"3@150 2@150 1@150 GO@75"_s);
    EXPECT_EQ(top<WaitingChoosePage>(), choose) << "the count-down closed itself";
    EXPECT_EQ(choose->steps, 1) << "the Choose script went on after its token";
}

TEST_F(LearnInterludePages, WithoutAChoosePageOnTheStackNothingPlaysOn)
{
    openChoose(false);
    const auto notStacked = std::make_shared<WaitingChoosePage>(*main);
    MyLearnExerciseHandOver::setCurrent(u"/learn_choose"_s, notStacked);
    AppUIUtil::openAndLoadLearnCountDownSubPanel();
    open();
    scheduler.advance(4000);
    settle();
    EXPECT_EQ(top<WaitingChoosePage>(), choose);
    EXPECT_EQ(choose->steps, 0);
    EXPECT_EQ(notStacked->steps, 0) << "the page that is not on the stack is left alone";
}

TEST_F(LearnInterludePages, TheMessageShowsAMarkedUpTitleAndNoPictureWithoutAnAddress)
{
    openChoose();
    AppUIUtil::openAndLoadLearnMessageSubPanel(u"<b>Fruit quiz</b>"_s, u"Ten questions"_s, QString());
    open();
    const auto message = top<MyLearnMessageSubPanel>();
    ASSERT_TRUE(message);
    EXPECT_EQ(main->actionBarColor, MyColor::MyWhite6);
    EXPECT_FALSE(shown(message->imageLinearLayout));
    EXPECT_FALSE(frameOf(message->imageLinearLayout));
    ASSERT_TRUE(message->titleTextView.textSpanned);
    EXPECT_EQ(message->titleTextView.getText(), u"Fruit quiz"_s);
    EXPECT_FALSE(message->descriptionTextView.textSpanned);
    EXPECT_EQ(message->descriptionTextView.text, u"Ten questions"_s);

    tap(message->continueButton);
    open();
    EXPECT_EQ(top<WaitingChoosePage>(), choose);
    EXPECT_EQ(choose->steps, 1);
}

struct PictureCase {
    const char *name;
    QSize window;
    QSize picture;
};

class LearnMessagePicture : public LearnInterludePages, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(LearnMessagePicture, TakesTheScreensWidthAndAShareOfIt)
{
    main->window().resize(GetParam().window);
    settle();
    AppUIUtil::openAndLoadLearnMessageSubPanel(u"Quiz"_s, u"Start"_s, u"IMG_1.png"_s);
    open();
    const auto message = top<MyLearnMessageSubPanel>();
    ASSERT_TRUE(message);
    EXPECT_TRUE(shown(message->imageLinearLayout));
    EXPECT_EQ(QSize(int(*message->imageLinearLayout.layout_width), int(*message->imageLinearLayout.layout_height)),
              GetParam().picture);
    EXPECT_EQ(QSize(int(*message->imageImageView.layout_width), int(*message->imageImageView.layout_height)),
              GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Screens, LearnMessagePicture,
                         ::testing::Values(PictureCase{"portrait", {1080, 1920}, {1080, 568}},
                                           PictureCase{"landscape", {1920, 1080}, {1920, 505}}),
                         [](const auto &info) { return testName(info.param.name); });

} // namespace
