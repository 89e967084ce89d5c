#pragma once

#include "learn/MyLearnExerciseHandOver.h"
#include "learn/MyLearnParameterControls.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "util/Date.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MyAppMainPanel;
class MyLearnProperties;

// The page a learner starts from with a selection of word lists. Its main page offers the guided
// learn + check session, car mode, the games, the learn and check modes and, for one own list,
// the editor; the choose page lists the modes; the game page the group game and homework; the
// parameters page edits the chosen mode's settings and Start opens the mode's exercise screen.
// An exercise screen opens it straight on the parameters page with its own session and a
// function that Start runs instead. Every way out closes the page first.
class MyLearnStartSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    using Text = std::optional<QString>;

    static inline const QString SUBPANEL_MAIN = QStringLiteral("SUBPANEL_MAIN");
    static inline const QString SUBPANEL_CHOOSE = QStringLiteral("SUBPANEL_CHOOSE");
    static inline const QString SUBPANEL_GAME = QStringLiteral("SUBPANEL_GAME");
    static inline const QString SUBPANEL_PARAMETERS = QStringLiteral("SUBPANEL_PARAMETERS");

    // Fills AppUIUtil::myLearnStartSubPanel.
    explicit MyLearnStartSubPanel(MyAppMainPanel &mainPanel);
    ~MyLearnStartSubPanel() override;

    void initState() override;
    // Reads the route arguments and shows the main page, or the parameters page when a function
    // was handed over.
    void loadStartSubPanel();
    void loadLearnStartMainSubPanel();
    void loadLearnStartChooseSubPanel();
    void loadLearnStartGameGroupSubPanel();
    QString getTitleStr() const;

    // Loads the mode's settings into the session and counts the words it would show; none asks
    // first whether to go on. Then the parameters page.
    void select_LEARN(const QString &mode);
    void select_CHECK() { select_LEARN(QStringLiteral("CHECK")); }
    void select_CHECKWRITE() { select_LEARN(QStringLiteral("CHECKWRITE")); }
    void select_CHECKEXAMPLE() { select_LEARN(QStringLiteral("CHECKEXAMPLE")); }
    // The teacher game: live or homework (open for ten days), against computer opponents or not.
    void select_GAME(bool live, bool againstComputerOpponents);
    void selectLearnCar();
    void selectLearnCheck();
    void selectEdit();
    // The parameters page's Start: saves, closes and opens the exercise (or runs the function).
    void startPlay();
    // Closes today's open statistics sessions and opens the screen of the chosen mode.
    void startPlay2();

    void operation_OTHER_MENU();
    void deleteCategoryWithDialog();
    void customCategoryViewInSearcPanelOperatorChooser();

    // --- parameters page
    void loadLearnStartParamSubPanel();
    void fillParametersFromSavedParameters();
    void fillGUIFromParameters();
    void fillParametersFromGUI();
    void saveParameters();
    void toggleOtherButtonCollapse();

    Twin build(WidgetState &state) override;
    Twin buildMyContextMain(WidgetState &state);
    Twin buildMyContextChoose(WidgetState &state);
    Twin buildMyContextGame(WidgetState &state);
    Twin buildMyContextParameters(WidgetState &state);

    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void changeOrientation(bool portrait) override;

    void setCurTitle(QString title) { curTitle = std::move(title); }
    void setPanelType(Text type) { panelType = std::move(type); }

    // The deadline of a homework made at now: ten days later at 23:59:59.
    static Date homeworkDeadline(const Date &now);

    Text panelType;
    QString curTitle;
    std::shared_ptr<MyLearnProperties> learnProperties;
    std::function<void()> goToParametersPanelSaveRunnable;
    bool guidedMode = false;
    QString selectedLearnMode;
    bool isLearnChoose = false;
    Text categoryImageUrl;
    QString categoryIsQuiz = QStringLiteral("N");

    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    TextView categoryItemTitleTextView;
    LinearLayout selectLinearLayout;

    Button selectEditButton;
    Button selectLearnCheckButton;
    Button selectLearnCarButton;
    Button selectGameComputerButton;
    Button selectGameGroupButton;
    Button selectLearnButton;
    Button selectCheckButton;

    Button learnQuickButton;
    Button learnButton;
    Button learnExampleButton;
    Button learnWriteButton;
    Button learnChooseButton;
    Button learnPairButton;
    Button learnTellButton;
    Button learnRecognizerWordButton;
    Button learnRecognizerExampleButton;
    Button checkWordButton;
    Button checkWriteButton;
    Button checkExampleButton;

    LinearLayout learnStartGameTeacherLinearLayout;
    Button learnStartGameTeacherButton;
    LinearLayout learnStartGameHomeworkLinearLayout;
    Button learnStartGameHomeworkButton;

    MyLearnParameterControls parameters;

private:
    struct PageButton;
    std::vector<PageButton> mainButtons();
    std::vector<PageButton> modeButtons();
    void fillPictureHeader();
    void rebuild();
    // Runs action as every button and menu entry does: an error goes to the error box. The page
    // stays alive until the action ends, also when the action closes it.
    void guardedAction(const std::function<void()> &action);
    // Opens the route's page, which gets start from its hand-over once it is open.
    static void openScreen(const QString &route, const MyLearnExerciseStart &start);
    Twin buildAppBar(WidgetState &state, bool visible);
    Twin buildPictureHeader(WidgetState &state);
    Twin buildButtonPage(WidgetState &state, const std::vector<PageButton> &buttons, const QString &background,
                         bool barVisible);
    Twin buildGameCard(WidgetState &state, LinearLayout &card, Button &button, const QString &picture,
                       const QString &text);

    MyAppMainPanel &m_mainPanel;
    MyPageTopBar m_topBar;
};
