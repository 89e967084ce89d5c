#pragma once

#include "learn/MyLearnInterludeSubPanel.h"
#include "mp3/MyPlayMp3Interface.h"
#include "uiutilandroid/TextView.h"

#include <memory>

class MyPlayMp3;

// "3", "2", "1" and "GO", a second each, before a game starts; then the page closes itself. The
// steps run through a script player of the page's own.
class MyLearnCountDownSubPanel : public MyLearnInterludeSubPanel, public MyPlayMp3Interface {
public:
    explicit MyLearnCountDownSubPanel(MyAppMainPanel &mainPanel);
    ~MyLearnCountDownSubPanel() override;

    void initState() override { loadLearnCountDownMainLayout(); }
    // Queues the four steps with their waits and the closing, and starts the player.
    void loadLearnCountDownMainLayout();
    // One step: the text at a size that shrinks with its length, then the next step.
    void setCoundDown(const QString &text);
    Twin build(WidgetState &state) override;

    QCoro::Task<> deactivateSubPanel() override;
    QCoro::Task<> closeSubPanel() override;
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return m_player; }

    void startPlayPlus() override {}
    void playNextPlus() override;
    void pausePlayPlus() override {}
    void stopPlayPlus() override {}

    TextView countDownTextView;

private:
    std::shared_ptr<MyPlayMp3> m_player;
};
