#pragma once

// The group game of a teacher and students runs on this one page. Its window type names the
// current window and picks the layout: the teacher's setup ("MAIN"), the homework invitation
// ("INVITE"), the wait for players ("JOIN"); the other windows share the waiting layout. The
// server's replies are read by the four readers into the page's fields; the game description
// text is written by exportGameDetailXML and read by importGameDetailXML. The page's own
// script player serves only as a scheduler of timed steps.
//
// Files: MyGameTeacherSubPanel.cpp (frame, title, back, helpers), _Readers.cpp (replies and the
// description), _Setup.cpp (the setup window and the creation), _Waiting.cpp (INVITE, JOIN, the
// statistics poll and its timer, removing players, the start), _Student.cpp (the student's login,
// the wait for the start, the computer opponents, the exercise and its upload), _Results.cpp
// (RESULT, the game's end, the scoreboard), _Layout.cpp (the layouts), _Analysis.cpp (the
// answer analysis with its layout, the practice and filling the test again).

#include "game/MyGameAnalysis.h"
#include "game/MyGameResultStudentData.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "mp3/MyPlayMp3Interface.h"
#include "platform/Scheduler.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/RadioButton.h"
#include "uiutilandroid/TextView.h"
#include "util/Date.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class MyAppMainPanel;
class MyLearnPanelInputs;
class MyLearnPanelResults;
class MyLearnProperties;
class MyPlayMp3;
class MyWordData;

class MyGameTeacherSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface, public MyPlayMp3Interface {
public:
    using Text = std::optional<QString>;
    using Callback = std::function<void()>;

    // The program setting that holds the most players a game takes, and its value while unset.
    static constexpr const char *maxPlayerCountSetting = "GAME_MAX_PLAYER_COUNT";
    static constexpr int64_t defaultMaxPlayerCount = 50;

    MyGameTeacherSubPanel(MyAppMainPanel &mainPanel, bool isStudent);
    ~MyGameTeacherSubPanel() override;

    // --- shared state
    bool isStudent;
    QString windowType;
    QString curTitle;
    QColor actionBarColor;
    MyModuleCategorySubCategory moduleCategorySubCategory;
    std::optional<Date> expirationDateTime;
    bool againstComputerOpponents = false;
    MyVectorPtr<Value> playItemWordCodeV;
    Text categoryImageUrl;
    Text categoryLang1;
    Text categoryLang2;
    Text categoryIsQuiz;
    Text categoryQuizHeaderXml;
    int64_t taskCount = 5;
    int64_t wordCount = 0;
    int64_t maxPlayerCount = 0;
    int64_t gameId = 0;
    Text gamePin;
    Text nickname;
    bool needStudentLogin = false;
    int64_t loginMaxPlayerCount = 0;
    std::optional<Date> gameCreateDate;
    Text gameStatus;
    Text errorCode;
    bool openedFromHistory = false;
    bool isPractice = false;
    std::shared_ptr<MyLearnPanelInputs> learnPanelInputs;
    std::shared_ptr<MyLearnProperties> learnProperties;
    MyVector<QString> joinedNicknameV;
    MyVector<QString> previousJoinedNicknameV;
    MyVector<QString> finishedNicknameV;
    MyVector<QString> previousFinishedNicknameV;
    std::vector<MyGameResultStudentData> finishedStudentDataV;
    MyVector<int64_t> finishedScoreV;
    std::vector<std::shared_ptr<MyLearnPanelResults>> finishedResultsV;
    std::shared_ptr<MyLearnPanelResults> ownLearnPanelResults;
    Text lastStatisticsXml;
    int64_t joinTimerCounter = -1;
    int64_t resultsTimerCounter = -1;
    std::shared_ptr<MyPlayMp3> playMp3;

    // --- view models of the setup window
    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    TextView categoryItemTitleTextView;
    TextView categoryItemSubtitleTextView;
    LinearLayout contentLinearLayout;
    TextView taskCountMessageTextView;
    TextView taskTimeTextView;
    Button taskCountMinusButton;
    TextView taskCountTextView;
    Button taskCountPlusButton;
    LinearLayout expirationDateTimeLinearLayout;
    Button expirationDateButton;
    Button expirationTimeButton;
    LinearLayout maxPlayerCountLinearLayout;
    TextView maxPlayerCountTextView;
    LinearLayout taskTypeLinearLayout;
    RadioButton learnChooseDizeRadioButton;
    RadioButton learnChooseHuenRadioButton;
    RadioButton learnPairRadioButton;
    RadioButton learnWriteRadioButton;
    CheckBox imageRecognitionCheckBox;
    CheckBox recognizingHeardWordsCheckBox;
    LinearLayout optionsLinearLayout;
    CheckBox needStudentLoginCheckBox;
    Button createGameButton;

    // --- view models of the waiting layout
    LinearLayout gamePinLinearLayout;
    TextView gamePinMessageTextView;
    TextView gamePinTextView;
    LinearLayout gamePlayers0LinearLayout;
    LinearLayout gamePlayerCountLinearLayout;
    TextView gamePlayerCountTextView;
    TextView gamePlayerCountTextTextView;
    LinearLayout gameResultCountLinearLayout;
    TextView gameResultCountTextView;
    TextView gameResultCountTextTextView;
    LinearLayout gamePlayersLinearLayout;
    Button gameStartButton;
    TextView gameInviteMessageTextView;
    Button gameInviteShareButton;
    TextView gameScoreMessageTextView;
    TextView gameScoreTextView;
    TextView gameScoreTextTextView;
    // One item per shown player; the list area holds them, the invitation or the score panel.
    std::vector<std::unique_ptr<TextView>> playerItemTextViews;
    enum class ListArea { Players, Invite, Score };
    ListArea listArea = ListArea::Players;

    // --- view models of the student's login window
    EditText gameNickNameEditText;
    EditText gamePINEditText;
    LinearLayout loginPinLinearLayout;
    Button gameJoinButton;
    Button gameHistoryButton;
    ImageButton gameInfoImageButton;

    // --- view models of the scoreboard
    struct ScoreRow {
        QString place;
        QString name;
        QString score;
        bool own = false;
    };
    std::vector<ScoreRow> scoreRows;
    TextView scoreHeaderTextView;
    Button scoreCloseButton;
    Button scoreEvaluateButton;

    // --- view models of the answer analysis: one card per question
    struct AnalyzerOption {
        TextView text;
        ProgressBar bar;
        TextView share;
    };
    struct AnalyzerCard {
        LinearLayout card;
        ImageView image;
        TextView question;
        LinearLayout ownAnswer;
        TextView ownAnswerText;
        ImageView ownAnswerImage;
        ProgressBar goodBar;
        TextView goodShare;
        LinearLayout answerPanel;
        std::vector<std::unique_ptr<AnalyzerOption>> options;
    };
    std::vector<std::unique_ptr<AnalyzerCard>> analyzerCards;
    Button analyzerCloseButton;
    Button analyzerPracticeButton;
    // The own player's words, missed ones first.
    MyVector<Value> practiceWordV;

    // --- frame
    void initState() override;
    Twin build(WidgetState &state) override;
    Twin getWindowTypeLayout(WidgetState &state);
    void activateSubPanel() override;
    QCoro::Task<> closeSubPanel() override;
    bool canCloseSubPanel() override;
    void changeOrientation(bool portrait) override;
    void fillStackSubPanelTitleLayout() override;
    MyStackMainPanel *getStackMainPanel() override;
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return playMp3; }

    // --- the player as a step scheduler: steps run only while the page is on top
    void startPlayPlus() override {}
    void playNextPlus() override;
    void pausePlayPlus() override {}
    void stopPlayPlus() override {}

    QString getGameName() const;
    QString getGamePinText() const { return getGamePinText2(gamePin); }
    static QString getGamePinText2(const Text &pin);
    bool isHomeworkGame() const { return expirationDateTime.has_value(); }
    void fillImageImageView();

    // --- replies and the game description
    void importGamePinXML(const Text &text);
    void importGameLoginXML(const Text &text);
    void importGameStatisticsXML(const Text &text);
    void importGameStartXML(const Text &text);
    QString exportGameDetailXML() const;
    void importGameDetailXML(const Text &text);

    // --- setup window
    void loadGameTeacherMainLayout();
    void increaseTaskCount(int64_t step);
    void taskTypeChanged();
    void displayMaxPlayerCount();
    void fillExpirationDateTimeButtons();
    QCoro::Task<> pickExpirationDate();
    QCoro::Task<> pickExpirationTime();
    QCoro::Task<> createGame();

    // --- invitation, joining, the statistics poll
    void loadGameTeacherInviteLayout();
    void operation_SHARE();
    void loadGameTeacherWaitingForJoinLayout();
    void refreshStat(Callback callback);
    QCoro::Task<> refreshStat2(Callback callback);
    void refreshStat3(const Callback &callback);
    void restartWaitingForJoinTimer(const Callback &callback);
    void waitingForJoinTimer(const Callback &callback);
    void deletePlayer(const QString &playerNickname);
    QCoro::Task<> deletePlayer2(QString playerNickname);
    QCoro::Task<> gameCanStart();
    // The teacher's start check, after each refresh of the JOIN window; forced by its button.
    void checkToLoadWaitingForResults(bool forced);

    // --- the student's login and the wait for the start
    void loadGameStudentMainLayout(std::optional<bool> againstComputer = std::nullopt);
    void loadGame();
    QCoro::Task<> loadGame2(bool again);
    void loadGameStudentWaitingForStartLayout();
    void addNewJoiner(const std::shared_ptr<MyVector<QString>> &names, bool last);
    void checkToStartGameStudent(bool byUser);
    // The names the computer opponents take.
    static MyVector<QString> opponentNames();

    // --- the student's exercise and its result
    void startGameStudent();
    void gameStudentFinished();
    QCoro::Task<> uploadGameStudentResult();

    // --- waiting for results, the end, the scoreboard
    void loadWaitingForResultsLayout();
    void restartWaitingForResultsTimer(const Callback &callback);
    void waitingForResultsTimer(const Callback &callback);
    void checkToLoadScoreboard(bool forced);
    QCoro::Task<> gameOver();
    void loadScoreboardLayout();

    // --- the answer analysis and the practice
    void loadGameAnalyzerLayout();
    void startStudentPractice(const MyVector<Value> &practiceWords);
    // The top bar's special command: fills the test again after a practice, once.
    void operation_SPEC_MENU();
    // Whether the special command belongs to the window: a student's homework analysis, not of
    // a quiz list.
    bool showsSpecMenu() const;

    // --- history
    void saveGameToDatabase();
    // Fills the page from the stored game and shows its scoreboard, refreshed from the server first
    // for homework and for a game stored before anybody finished.
    void loadExistingGame(int64_t storedGameId);

private:
    struct TaskType;
    static const TaskType &taskTypeOf(const MyGameTeacherSubPanel &page);
    void readRouteArguments();
    void rebuild();
    void setWindow(const QString &type, const QString &titleKey);
    // Runs action with the page kept alive; an error goes to the error box.
    void guarded(const std::function<void()> &action);
    // Closed, or left the window without closing (the window went with it): later steps do nothing.
    bool isGone() const;
    // action for a later step: nothing once the page is gone or closed.
    std::function<void()> whileOpen(std::function<void()> action);
    // Runs the work as the progress runner does, the page kept alive meanwhile.
    void runInProgress(std::function<QCoro::Task<>()> work);
    // The work with its failure shown while the page is still there; keep holds the page until
    // the work has ended.
    static QCoro::Task<> reportingFailure(std::shared_ptr<MyGameTeacherSubPanel> keep,
                                          std::function<QCoro::Task<>()> work);
    // Schedules a step of the page; closing the page cancels what is still waiting.
    void schedule(std::function<void()> step, int64_t delayMs);
    // A failed game request: a broken connection in the "check your internet connection" box,
    // titled "Error"; any other error in the error box.
    static void showRequestFailure(std::exception_ptr failure);
    // Sends a game request with the device tail; none when the reply was an error page (shown).
    static QCoro::Task<Text> sendGameRequest(QString path, QString fields);
    QString pinAndIdFields() const;
    // The start or end request with its reply read; false when it stopped (shown).
    QCoro::Task<bool> sendStartOrEnd(QString path, bool refuseEnded);
    void showNoPinMessage() const;
    void fillWaitingHeader(bool pinCaptionShown);
    void drawPlayerList();
    // A chain of statistics polls of one window, counting down counter (-1: none scheduled).
    void restartPollChain(int64_t &counter, const QString &window, const Callback &callback);
    void pollChainStep(int64_t &counter, const QString &window, const Callback &callback);
    QCoro::Task<> pollForChain(int64_t &counter, QString window, Callback callback);
    // The plain and the forced callback of a polling window, each restarting its own chain.
    // Held by the window's click handlers; the chain's copies refer back to them weakly.
    using SharedCallback = std::shared_ptr<Callback>;
    std::pair<SharedCallback, SharedCallback> pollCallbacks(std::function<void(const Callback &)> restart,
                                                            std::function<void(bool)> check);
    void showLoginStop(const QString &message, EditText &field);
    void prefetchPictures();
    void buildComputerResults();
    void setDeadline(const Date &deadline);
    void fillWrongAnswers(const std::shared_ptr<MyWordData> &question, int64_t wrongAnswers, bool pictures);
    void buildLearnPropertiesForGame(const QString &learnMode, bool dize);

    Twin buildMainLayout(WidgetState &state);
    Twin buildWaitingLayout(WidgetState &state);
    Twin buildPictureHeader(WidgetState &state, bool withSubtitle);
    Twin buildListArea(WidgetState &state);
    Twin layout_game_teacher_waiting_item(WidgetState &state, TextView &item);
    Twin layout_game_teacher_waiting_score(WidgetState &state);
    Twin layout_game_teacher_waiting_invite(WidgetState &state);
    Twin buildCountBox(WidgetState &state, LinearLayout &box, TextView &count, TextView &caption);
    Twin layout_game_student_login(WidgetState &state);
    Twin layout_game_teacher_scoreboard(WidgetState &state);
    // One row of the board; the own player's row is drawn light.
    Twin layout_game_teacher_scoreboard_item(WidgetState &state, const ScoreRow &row);
    Twin layout_game_analyzer(WidgetState &state);
    Twin layout_game_analyzer_item(WidgetState &state, AnalyzerCard &item);
    Twin layout_game_analyzer_item_wronganswers(WidgetState &state, AnalyzerOption &option);
    void fillAnalyzerCard(AnalyzerCard &card, const MyGameAnalysis::Row &row, int64_t players);

    MyAppMainPanel &m_mainPanel;
    MyPageTopBar m_topBar;
    bool m_closed = false;
    // A timed step found the page covered and the queue waits for the page to be on top again.
    bool m_playerResting = false;
    // The exercise run whose result is still to be handled when the page is on top again.
    bool m_runToFinish = false;
    // The end request is on its way: the polls that follow do not send another.
    bool m_endRequested = false;
    std::vector<Scheduler::TimerId> m_scheduled;
    // Items of earlier drawings: their widgets may still be shown until the next rebuild.
    std::vector<std::unique_ptr<TextView>> m_spareItems;
    std::vector<std::unique_ptr<AnalyzerCard>> m_spareCards;
};
