#pragma once

// The frame of the exercise pages (Play, Tell, Recognizer, Choose, Pair, Write): the fields they
// share, the two ways a page starts (stand-alone over a selection, or embedded to play given
// questions and go back), the panel-stack calls, the player callbacks that keep the start/stop
// button in step, the end of the list, Next, Previous, the options menu, the settings page and
// the known/unknown marks.
//
// How a screen plugs in:
//  - derive from MyLearnExerciseSubPanel, giving the constructor the main window, the route and
//    the player's two temporary file names; the route table makes the page with
//    MyLearnExerciseSubPanel::create<Screen>(main), which fills the route's slot (the class-wide
//    instance, reached through instanceOf / MyLearnExerciseHandOver::current);
//  - give build(), playNextPlus() (the script interpreter: interpretHead() runs the tokens the
//    screens share; interpretOwnToken() takes the screen's own), loadStandalone() (the
//    stand-alone loader; startStandalone() does the common steps), loadPanel3() (the lay-out and
//    start step the embedded start calls) and replayAfterSettings() (the steps after the settings
//    page saved, once the player stopped);
//  - override the rows of the "what differs" table where the screen is not like Tell: the title
//    prefix, hidesMenuInGame, the menu hooks, canCloseSubPanel, lastCloseStep, reportSkippedWord,
//    afterNextStop, endOfEmbeddedRunAsks, changeOrientation and activateSubPanel;
//  - size its views with a MyLearnExerciseSizes over its own view table.
// Player callbacks and posted steps that arrive after the page closed reach nothing: closing
// takes the page off its player, and posted steps go through whileOpen().

#include "learn/MyLearnExerciseHandOver.h"
#include "mp3/MyPlayMp3Interface.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/ImageButton.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MyAlert;
class MyDataStore;
class MyAppMainPanel;
class MyLearnPanelInputs;
class MyLearnProperties;
class MyModuleCategorySubCategory;
class MyPlayMp3;
class MyWordData;

class MyLearnExerciseSubPanel : public MyStackSubPanel,
                                public MyStackSubPanelInterface,
                                public MyPlayMp3Interface,
                                public MyLearnExerciseHandOver {
public:
    using Text = std::optional<QString>;
    using PlayerMaker = std::function<std::shared_ptr<MyPlayMp3>(MyPlayMp3Interface *, QString, QString)>;

    MyLearnExerciseSubPanel(MyAppMainPanel &mainPanel, QString route, QString tempFileName1, QString tempFileName2);
    ~MyLearnExerciseSubPanel() override;

    // Makes the page of a route and makes it the newest object of its class.
    template <typename Screen> static std::shared_ptr<Screen> create(MyAppMainPanel &mainPanel)
    {
        auto page = std::make_shared<Screen>(mainPanel);
        MyLearnExerciseHandOver::setCurrent(page->route(), page);
        registerMenuButton();
        return page;
    }
    // The newest object of the screen class of route, or none once it is gone.
    template <typename Screen> static std::shared_ptr<Screen> instanceOf(const QString &route)
    {
        return std::dynamic_pointer_cast<Screen>(MyLearnExerciseHandOver::current(route));
    }
    // Sets the refresh mark of the newest object of every exercise screen.
    static void markAllForRefresh();
    // The word codes of a stand-alone round: the session's rows by its display filters, in
    // playing order and cut to its size; thin as the word order takes it.
    static MyVector<QString> getRoundWordCodes(const MyLearnProperties &session, bool thin = false);
    // The session's learning rows by its display filters, in display order.
    static std::shared_ptr<MyDataStore> getRoundRows(const MyLearnProperties &session);
    // Makes every screen's player; tests put in one that fails. Empty: the program's player.
    inline static PlayerMaker playerMaker;

    const QString &route() const { return m_route; }

    // --- frame fields
    MyAppMainPanel &mainPanel;
    bool mustRefresh = false;
    QString panelTitle;
    std::shared_ptr<MyPlayMp3> playMp3;
    std::shared_ptr<MyLearnProperties> learnProperties;
    std::shared_ptr<MyLearnPanelInputs> learnPanelInputs;
    int64_t curPlayItemIndex = -1;
    Text curWordCode;
    std::shared_ptr<MyWordData> curWordData;
    int64_t curMeaningIndex = 0;
    bool previousRequested = false;
    bool playThenGoBack = false;
    ImageButton playStopButton;

    // --- panel stack
    // Runs the route argument "runAfterOpen"; a page without a player reports nothing more and
    // goes back instead.
    void initState() override;
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void checkRefreshSubPanel() override;
    void refreshSubPanel() override;
    QCoro::Task<> deactivateSubPanel() override;
    QCoro::Task<> closeSubPanel() override;
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return playMp3; }

    // --- player callbacks
    void startPlayPlus() override;
    void pausePlayPlus() override;
    void stopPlayPlus() override;

    // --- hand-over from the learning start screen: the session, then the stand-alone loader
    void startFromLearnStart(const MyLearnExerciseStart &start) override;

    // --- commands the screens share
    // The end of the list: embedded, stop and go back; stand-alone, "Restart ..." and load again.
    QCoro::Task<> rePlay();
    QCoro::Task<> operation_NEXT();
    void operation_PREVIOUS();
    void operation_OTHER_MENU();
    void operation_LEARN_PARAMETERS();
    void operation_KNOWN_WORD();
    void operation_UNKNOWN_WORD();

    // The stand-alone loader of the screen (loadLearnTellSubPanel, ...).
    virtual void loadStandalone(const MyModuleCategorySubCategory &selection) = 0;
    // The embedded start shared by the screens: the session and questions, an empty queue,
    // playThenGoBack, then loadPanel3.
    void startEmbedded(std::shared_ptr<MyLearnProperties> properties, std::shared_ptr<MyLearnPanelInputs> inputs);

    // The title prefix and selection title, as the top bar shows them.
    QString screenTitle() const;
    // True while this very page is the top page.
    bool isScreenOnTop() const;
    bool isClosed() const { return m_closed; }

protected:
    // --- what each screen gives
    // Lays out, sizes and starts the player on the round (loadLearnTellPanel3, ...).
    virtual void loadPanel3() = 0;
    // After the settings page saved and the player stopped: sizes, the current step again, play.
    virtual void replayAfterSettings() = 0;

    // --- the rows of the "what differs" table, Tell's by default
    virtual QString titlePrefix() const;
    // Choose, Pair and Write: no menu button and no menu in a game.
    virtual bool hidesMenuInGame() const { return false; }
    virtual bool menuHasAddToList() const { return true; }
    // The word entry (Tell's rule) and, on Play, the example entries.
    virtual void addWordMarkEntries(MyAlert &menu);
    // Entries after "Other_settings___" (the Recognizer's speech-recognition settings).
    virtual void addEntriesAfterSettings(MyAlert &menu) { (void)menu; }
    virtual QCoro::Task<> lastCloseStep() { co_return; }
    // Next and Previous on Choose and Write report the word as not answered.
    virtual void reportSkippedWord() {}
    // Play's step between the stop and the emptied queue.
    virtual void afterNextStop() {}
    // Tell and Recognizer ask the page (which agrees); the others go back without asking.
    virtual bool endOfEmbeddedRunAsks() const { return true; }
    // Play hands its guided flag to the settings page.
    virtual bool settingsInGuidedMode() const { return false; }
    // The known icons of the current word (the sizes family).
    virtual void updateWordKnownImageView() {}

    // --- helpers for the screens
    // The common stand-alone steps: the selection and its languages, an empty round and queue,
    // the rows by the display filters and their order; then loadPanel3, or with no word the
    // message, the stop and the way back.
    void startStandalone(const MyModuleCategorySubCategory &selection);
    // The word codes of the stand-alone round; Choose and Pair first drop words without a picture
    // in their picture modes.
    virtual MyVector<QString> roundWordCodes() { return getRoundWordCodes(*learnProperties); }
    // Whether the next-word step moves on: WITHSTEPTONEXTWORD, or a Next that waits for it.
    bool takeStepToNextWord();
    // Runs the head item of the queue as the screens share it (clips, waits, speech, the layout
    // tokens, "DISPLAYED", "STOP"); the screen's own tokens go to interpretOwnToken first, and any
    // other text halts the script. On an empty queue, loadNext.
    void interpretHead();
    // A screen token: true when the screen handled it (it then continues the script itself).
    virtual bool interpretOwnToken(const QString &token) { (void)token; return false; }
    // The next-word step of the screen, run on an empty queue.
    virtual void loadNext() = 0;
    // The statistics event of a shown word, unless in a game.
    void writeDisplayedStat();
    // Whether shown words are counted: outside a game (the quiz pages also in a game against
    // computer opponents).
    virtual bool writesDisplayStats() const { return !learnProperties->gameMode; }
    // Stops the player, then goes back while the page is on top.
    QCoro::Task<> stopAndGoBack(bool ask);
    // action, for a step that runs later: nothing once the page is gone or closed.
    std::function<void()> whileOpen(std::function<void()> action);
    // Redraws the page (models changed outside a handler).
    void redraw();
    // The menu's button: show the screen's menu (or nothing in a game on Choose, Pair, Write).
    bool menuShown() const;

private:
    static void registerMenuButton();
    void goBackWhenNoPlayer();
    QCoro::Task<> afterLearnParametersSaved();
    void markWord(bool known);
    void showPlayButtonPicture();

    QString m_route;
    bool m_closed = false;
    bool m_nextRequested = false;
};
