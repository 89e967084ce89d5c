#include "learn/MyLearnStartSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnHeaderPicture.h"
#include "uiutilandroid/ImageSource.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyHashMap.h"
#include "util/MyObjectBox.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// The colour of a drawing's tile, read inside its left edge halfway down.
QRgb tileColour(const ImageSource &drawing)
{
    const QImage tile = drawing.render(QSize(96, 96), false);
    return tile.isNull() ? MyColor::MyGray2.rgba() : tile.pixel(4, 48);
}

// The menu button runs the start screen's menu while it is the top page.
const bool menuCommandAdded = [] {
    MyAppMainPanel::otherMenuCommands.push_back(
        {[](const MyAppMainPanel &main) { return AppUIUtil::myLearnStartSubPanel && main.isMyLearnStartSubPanelLastOpened(); },
         [] { AppUIUtil::myLearnStartSubPanel->operation_OTHER_MENU(); }});
    return true;
}();

// The message of a mode that would show no word.
QString noWordMessage(const QString &mode, const MyModuleCategorySubCategory &selection)
{
    if (mode == u"CHECKEXAMPLE"_s)
        return u"There_is_no_more_example_sentence_in_this_word_list_that_can_be_checked___In__Other_settings__you_can_select_displaying_checked_example_sentences__Are_you_sure_you_want_to_continue_"_s;
    if (mode == u"CHECK"_s || mode == u"CHECKWRITE"_s)
        return AppUtil::getSysDataDb().getLearnKnownOrCheckedWordCountFromModuleCategorySubCategory(selection) > 0
                   ? u"There_is_no_more_learned_word_in_this_word_list_that_can_be_checked___In__Other_settings__you_can_select_displaying_checked_words__Are_you_sure_you_want_to_continue_"_s
                   : u"There_is_no_learned_word_in_this_word_list_yet_that_can_be_checked___First_you_should_mark_some_words_as_learned_in_one_of_the_learning_modes__Are_you_sure_you_want_to_continue_"_s;
    return u"There_is_no_more_unknown_word_in_this_word_list_that_you_can_learn___In__Other_settings__you_can_select_displaying_known_words__Are_you_sure_you_want_to_continue_"_s;
}

using Opener = void (*)(AppUIUtil::Action);

Opener openerOf(const QString &route)
{
    static const std::pair<const char16_t *, Opener> openers[] = {
        {u"/learn_write", &AppUIUtil::openLearnWriteSubPanel}, {u"/learn_choose", &AppUIUtil::openLearnChooseSubPanel},
        {u"/learn_pair", &AppUIUtil::openLearnPairSubPanel},   {u"/learn_tell", &AppUIUtil::openLearnTellSubPanel},
        {u"/learn_rec", &AppUIUtil::openLearnRecognizerSubPanel},
    };
    for (const auto &[name, opener] : openers)
        if (route == QStringView(name))
            return opener;
    return &AppUIUtil::openLearnPlaySubPanel;
}

// The exercise screen of a learn mode.
QString screenOf(const QString &mode)
{
    if (mode == u"LEARNWRITE"_s || mode == u"CHECKWRITE"_s)
        return u"/learn_write"_s;
    if (mode == u"LEARNCHOOSE"_s)
        return u"/learn_choose"_s;
    if (mode == u"LEARNPAIR"_s)
        return u"/learn_pair"_s;
    if (mode == u"LEARNTELL"_s)
        return u"/learn_tell"_s;
    if (mode == u"LEARNRECOGNIZER_WORD"_s || mode == u"LEARNRECOGNIZER_EXAMPLE"_s)
        return u"/learn_rec"_s;
    return u"/play"_s;
}

bool visible(const View &view) { return view.visibility.value_or(View::VISIBLE) != View::GONE; }

constexpr int gameCardWidth = 530;

} // namespace

struct MyLearnStartSubPanel::PageButton {
    Button *button;
    QString icon;
};

MyLearnStartSubPanel::MyLearnStartSubPanel(MyAppMainPanel &mainPanel)
    : learnProperties(std::make_shared<MyLearnProperties>()), m_mainPanel(mainPanel)
{
    (void)menuCommandAdded;
    ImageSource::registerAssets();
    AppUIUtil::myLearnStartSubPanel = this;
    const std::pair<View *, const char16_t *> named[] = {
        {&imageLinearLayout, u"imageLinearLayout"},
        {&imageImageView, u"imageImageView"},
        {&categoryItemTitleTextView, u"categoryItemTitleTextView"},
        {&selectLinearLayout, u"selectLinearLayout"},
        {&selectEditButton, u"selectEditButton"},
        {&selectLearnCheckButton, u"selectLearnCheckButton"},
        {&selectLearnCarButton, u"selectLearnCarButton"},
        {&selectGameComputerButton, u"selectGameComputerButton"},
        {&selectGameGroupButton, u"selectGameGroupButton"},
        {&selectLearnButton, u"selectLearnButton"},
        {&selectCheckButton, u"selectCheckButton"},
        {&learnQuickButton, u"learnQuickButton"},
        {&learnButton, u"learnButton"},
        {&learnExampleButton, u"learnExampleButton"},
        {&learnWriteButton, u"learnWriteButton"},
        {&learnChooseButton, u"learnChooseButton"},
        {&learnPairButton, u"learnPairButton"},
        {&learnTellButton, u"learnTellButton"},
        {&learnRecognizerWordButton, u"learnRecognizerWordButton"},
        {&learnRecognizerExampleButton, u"learnRecognizerExampleButton"},
        {&checkWordButton, u"checkWordButton"},
        {&checkWriteButton, u"checkWriteButton"},
        {&checkExampleButton, u"checkExampleButton"},
        {&learnStartGameTeacherLinearLayout, u"learnStartGameTeacherLinearLayout"},
        {&learnStartGameTeacherButton, u"learnStartGameTeacherButton"},
        {&learnStartGameHomeworkLinearLayout, u"learnStartGameHomeworkLinearLayout"},
        {&learnStartGameHomeworkButton, u"learnStartGameHomeworkButton"},
    };
    for (const auto &[view, id] : named)
        view->id = QString::fromUtf16(id);
    selectLinearLayout.layout_width = 550;
}

MyLearnStartSubPanel::~MyLearnStartSubPanel()
{
    if (AppUIUtil::myLearnStartSubPanel == this)
        AppUIUtil::myLearnStartSubPanel = nullptr;
}

void MyLearnStartSubPanel::initState()
{
    parameters.setRadioGroups();
    loadStartSubPanel();
}

void MyLearnStartSubPanel::loadStartSubPanel()
{
    const MyRouteArguments arguments = state().arguments();
    const auto argument = [&arguments](const QString &key) {
        return arguments && arguments->containsKey(key) ? arguments->get(key) : Value();
    };
    const auto selection = MyObjectBox<MyModuleCategorySubCategory>::from(argument(u"moduleCategorySubCategory"_s));
    if (const auto session = MyObjectBox<MyLearnProperties>::from(argument(u"learnProperties"_s)))
        learnProperties = session;
    goToParametersPanelSaveRunnable = MyRunnable::from(argument(u"goToParametersPanelSaveRunnable"_s));
    const Value guided = argument(u"guidedMode"_s);
    guidedMode = guided.isBool() && guided.toBool();

    learnProperties->moduleCategorySubCategory = selection ? *selection : MyModuleCategorySubCategory::empty();
    learnProperties->langEn.reset();
    learnProperties->langHu.reset();

    categoryImageUrl.reset();
    categoryIsQuiz = u"N"_s;
    if (const auto categoryCode = learnProperties->firstCategoryCode(); !categoryCode.value_or(QString()).isEmpty()) {
        const auto rows = AppUtil::getSysDataDb().getLearnCategories(learnProperties->firstModuleCode(), categoryCode, 1);
        if (rows->getRowCount() > 0) {
            categoryImageUrl = rows->getStringValueAt(0, u"image_url"_s);
            categoryIsQuiz = rows->getStringValueAt(0, u"is_quiz"_s).value_or(u"N"_s);
        }
    }
    if (goToParametersPanelSaveRunnable) {
        selectedLearnMode = learnProperties->learnMode;
        loadLearnStartParamSubPanel();
    } else {
        loadLearnStartMainSubPanel();
    }
}

QString MyLearnStartSubPanel::getTitleStr() const { return learnProperties->moduleCategorySubCategory.getTitle(); }

Date MyLearnStartSubPanel::homeworkDeadline(const Date &now)
{
    return Date::fromDateAndTime(now.year(), now.month(), now.day() + 10, 23, 59, 59);
}

void MyLearnStartSubPanel::fillPictureHeader()
{
    const QSize size = MyLearnHeaderPicture::size(*this);
    SpecUtil::setLayoutWidthHeight(imageLinearLayout, size.width(), size.height());
    SpecUtil::setLayoutWidthHeight(imageImageView, size.width(), size.height());
    const auto categoryCode = learnProperties->firstCategoryCode();
    imageLinearLayout.backgroundColor.reset();
    if (categoryImageUrl.value_or(QString()).isEmpty()) {
        // A built-in drawing is a sign on a square tile: the header takes the tile's colour and
        // shows the sign whole in its middle.
        imageImageView.image = AppUIUtil::getCategoryResId(categoryCode);
        imageLinearLayout.backgroundColor = tileColour(*imageImageView.image);
    } else
        MyImageDownload::downloadAndFillImage(&imageImageView, categoryImageUrl, AppUIUtil::getCategoryResId(categoryCode),
                                              size.width(), size.height(), &state());
    categoryItemTitleTextView.setText(getTitleStr());
}

void MyLearnStartSubPanel::rebuild()
{
    if (hasState())
        state().setState();
}

std::vector<MyLearnStartSubPanel::PageButton> MyLearnStartSubPanel::mainButtons()
{
    return {{&selectEditButton, u"start_edit"_s},           {&selectLearnCheckButton, u"start_learn"_s},
            {&selectLearnCarButton, u"start_car"_s},        {&selectGameComputerButton, u"start_game_computer"_s},
            {&selectGameGroupButton, u"start_game"_s},      {&selectLearnButton, QString()},
            {&selectCheckButton, QString()}};
}

std::vector<MyLearnStartSubPanel::PageButton> MyLearnStartSubPanel::modeButtons()
{
    return {{&learnQuickButton, u"start_learn_quick"_s},
            {&learnButton, u"start_learn_repeat"_s},
            {&learnExampleButton, u"start_learn_example"_s},
            {&learnWriteButton, u"start_learn_write"_s},
            {&learnChooseButton, u"learnstart_mode_choose"_s},
            {&learnPairButton, u"start_learn_pair"_s},
            {&learnTellButton, u"start_learn_tell"_s},
            {&learnRecognizerWordButton, u"start_learn_speak"_s},
            {&learnRecognizerExampleButton, u"start_learn_speak_example"_s},
            {&checkWordButton, QString()},
            {&checkWriteButton, QString()},
            {&checkExampleButton, QString()}};
}

void MyLearnStartSubPanel::loadLearnStartMainSubPanel()
{
    curTitle = tr(u"Word_learning_startup_screen"_s);
    fillStackSubPanelTitleLayout();
    fillPictureHeader();
    const auto &selection = learnProperties->moduleCategorySubCategory;
    const bool quiz = MyUtilConvert::stringToBoolean(Value(categoryIsQuiz));
    const bool wholeOwnList = selection.size() == 1 && selection.moduleCode() == u"CUSTOM"_s
                              && !selection.categoryCode().value_or(QString()).isEmpty()
                              && selection.subCategoryCode().value_or(QString()).isEmpty();
    const struct {
        Button &button;
        QString label;
        bool shown;
        std::function<void()> action;
    } buttons[] = {
        {selectEditButton, tr(u"Edit"_s), wholeOwnList, [this] { selectEdit(); }},
        {selectLearnCheckButton, tr(u"Learn"_s) + u" + "_s + tr(u"Check"_s).toLower(), !quiz,
         [this] { selectLearnCheck(); }},
        {selectLearnCarButton, tr(u"Car_mode"_s), !quiz, [this] { selectLearnCar(); }},
        {selectGameComputerButton, tr(u"Game_against_computer"_s), true, [this] { select_GAME(true, true); }},
        {selectGameGroupButton, tr(u"Create_a_group_game"_s), true, [this] { loadLearnStartGameGroupSubPanel(); }},
        {selectLearnButton, tr(u"Learn_modes___"_s), !quiz,
         [this] {
             isLearnChoose = true;
             loadLearnStartChooseSubPanel();
         }},
        {selectCheckButton, tr(u"Check_modes___"_s), !quiz,
         [this] {
             isLearnChoose = false;
             loadLearnStartChooseSubPanel();
         }},
    };
    for (const auto &entry : buttons) {
        entry.button.setText(entry.label);
        entry.button.setVisibility(entry.shown ? View::VISIBLE : View::GONE);
        entry.button.setOnClickListener([this, action = entry.action] { guardedAction(action); });
    }
    rebuild();
}

void MyLearnStartSubPanel::loadLearnStartChooseSubPanel()
{
    panelType = SUBPANEL_CHOOSE;
    curTitle = tr(isLearnChoose ? u"Learn"_s : u"Check"_s);
    fillStackSubPanelTitleLayout();
    fillPictureHeader();
    const struct {
        Button &button;
        const char16_t *label;
        const char16_t *mode;
        bool learn;
    } buttons[] = {
        {learnQuickButton, u"Quick_listening", u"LEARNQUICK", true},
        {learnButton, u"Learn_by_repetition", u"LEARN", true},
        {learnExampleButton, u"Learn_with_example_sentences", u"LEARNEXAMPLE", true},
        {learnWriteButton, u"Learn_by_writing", u"LEARNWRITE", true},
        {learnChooseButton, u"Learn_by_choosing", u"LEARNCHOOSE", true},
        {learnPairButton, u"Learn_by_pairing", u"LEARNPAIR", true},
        {learnTellButton, u"Make_example_sentences", u"LEARNTELL", true},
        {learnRecognizerWordButton, u"Speech_test_with_words", u"LEARNRECOGNIZER_WORD", false},
        {learnRecognizerExampleButton, u"Speech_test_with_sentences", u"LEARNRECOGNIZER_EXAMPLE", false},
        {checkWordButton, u"Checking_words", u"CHECK", false},
        {checkWriteButton, u"Test_by_writing", u"CHECKWRITE", false},
        {checkExampleButton, u"Checking_example_sentences", u"CHECKEXAMPLE", false},
    };
    for (const auto &entry : buttons) {
        const QString mode = QString::fromUtf16(entry.mode);
        const bool recognizer = mode.startsWith(u"LEARNRECOGNIZER"_s);
        const bool shown = !recognizer && entry.learn == isLearnChoose;
        entry.button.setText(tr(QString::fromUtf16(entry.label)));
        entry.button.setVisibility(shown ? View::VISIBLE : View::GONE);
        entry.button.setOnClickListener([this, mode] { guardedAction([this, mode] { select_LEARN(mode); }); });
    }
    rebuild();
}

void MyLearnStartSubPanel::loadLearnStartGameGroupSubPanel()
{
    panelType = SUBPANEL_GAME;
    curTitle = tr(u"Game"_s);
    fillStackSubPanelTitleLayout();
    const auto group = [this] { guardedAction([this] { select_GAME(true, false); }); };
    const auto homework = [this] { guardedAction([this] { select_GAME(false, false); }); };
    learnStartGameTeacherLinearLayout.setOnClickListener(group);
    learnStartGameTeacherButton.setOnClickListener(group);
    learnStartGameTeacherButton.setText(tr(u"Group_game"_s));
    learnStartGameHomeworkLinearLayout.setOnClickListener(homework);
    learnStartGameHomeworkButton.setOnClickListener(homework);
    learnStartGameHomeworkButton.setText(tr(u"Homework"_s));
    SpecUtil::setViewRoundedCorner(learnStartGameTeacherLinearLayout, 10);
    SpecUtil::setViewRoundedCorner(learnStartGameHomeworkLinearLayout, 10);
    rebuild();
}

void MyLearnStartSubPanel::guardedAction(const std::function<void()> &action)
{
    const auto keepAlive = shared_from_this();
    MyUtil::runReportingErrors(action);
}

void MyLearnStartSubPanel::select_LEARN(const QString &mode)
{
    learnProperties->fillParametersFromSavedParameters(mode, learnProperties->firstModuleCode());
    const auto &selection = learnProperties->moduleCategorySubCategory;
    const int64_t count = AppUtil::getSysDataDb().getLearnWordCountFromModuleCategorySubCategory(
        selection, learnProperties->displayFilters());
    const auto goOn = [this, mode] {
        guardedAction([this, mode] {
            selectedLearnMode = mode;
            loadLearnStartParamSubPanel();
        });
    };
    if (count > 0)
        goOn();
    else
        MyUtil::msgYesNo(QString(), tr(noWordMessage(mode, selection)), goOn, nullptr);
}

void MyLearnStartSubPanel::select_GAME(bool live, bool againstComputerOpponents)
{
    m_mainPanel.goBack();
    const std::optional<Date> deadline = live ? std::nullopt : std::optional<Date>(homeworkDeadline(MyUtil::getTodayNow()));
    AppUIUtil::openGameTeacherSubPanel(learnProperties->moduleCategorySubCategory, deadline, againstComputerOpponents,
                                       categoryImageUrl, std::nullopt, std::nullopt, categoryIsQuiz, std::nullopt,
                                       nullptr);
}

void MyLearnStartSubPanel::selectLearnCar()
{
    learnProperties->fillParametersFromSavedParameters(u"LEARNCAR"_s, learnProperties->firstModuleCode());
    learnProperties->withRepeat5 = false;
    learnProperties->withGame5 = false;
    learnProperties->withStepToNextWord = true;
    m_mainPanel.goBack();
    openScreen(u"/play"_s, {learnProperties, learnProperties->moduleCategorySubCategory, false, true});
}

void MyLearnStartSubPanel::selectLearnCheck()
{
    m_mainPanel.goBack();
    openScreen(u"/play"_s, {nullptr, learnProperties->moduleCategorySubCategory, true, false});
}

void MyLearnStartSubPanel::selectEdit()
{
    m_mainPanel.goBack();
    const QString moduleCode = learnProperties->firstModuleCode().value_or(QString());
    const QString categoryCode = learnProperties->firstCategoryCode().value_or(QString());
    AppUIUtil::openCategoryEditSubPanel([moduleCode, categoryCode] {
        if (MyCategorySubPanel::loadCategoryEdit)
            MyCategorySubPanel::loadCategoryEdit(moduleCode, categoryCode);
    });
}

void MyLearnStartSubPanel::openScreen(const QString &route, const MyLearnExerciseStart &start)
{
    openerOf(route)([route, start] {
        if (const auto page = MyLearnExerciseHandOver::current(route))
            page->startFromLearnStart(start);
    });
}

void MyLearnStartSubPanel::startPlay()
{
    saveParameters();
    m_mainPanel.goBack();
    MyUtil::post(goToParametersPanelSaveRunnable ? goToParametersPanelSaveRunnable : [this] { startPlay2(); });
}

void MyLearnStartSubPanel::startPlay2()
{
    AppUtil::getSysDataDb().updateLearnStatCloseAll();
    // For this session only: the stored setting stays as the learner saved it.
    if (selectedLearnMode == u"LEARNWRITE"_s)
        learnProperties->dizeWordMode = true;
    else if (selectedLearnMode == u"CHECKWRITE"_s)
        learnProperties->dizeWordMode = false;
    openScreen(screenOf(selectedLearnMode), {learnProperties, learnProperties->moduleCategorySubCategory, false, false});
}

void MyLearnStartSubPanel::operation_OTHER_MENU()
{
    guardedAction([this] {
        MyAlert alert(tr(u"Please_select_an_operation"_s));
        alert.addButtonWithImage(tr(u"View_the_word_list_in_the_search_panel"_s), [this] {
            guardedAction([this] {
                m_mainPanel.goBack();
                customCategoryViewInSearcPanelOperatorChooser();
            });
        });
        const auto &selection = learnProperties->moduleCategorySubCategory;
        if (selection.moduleCode() == u"CUSTOM"_s && !selection.categoryCode().value_or(QString()).isEmpty()) {
            alert.addButtonWithImage(tr(u"Modify_the_name_of_word_list"_s), [this] {
                guardedAction([this] {
                    m_mainPanel.goBack();
                    if (const auto ownLists = MyCategorySubPanel::kept())
                        ownLists->modifyCategoryNameInDialog(learnProperties->firstCategoryCode());
                });
            });
            alert.addButtonWithImage(tr(u"Delete_word_list"_s), [this] { guardedAction([this] { deleteCategoryWithDialog(); }); });
        }
        alert.addCancelButton();
        alert.show();
    });
}

void MyLearnStartSubPanel::customCategoryViewInSearcPanelOperatorChooser()
{
    const auto moduleCode = learnProperties->firstModuleCode();
    const auto categoryCode = learnProperties->firstCategoryCode();
    const auto subCategoryCode = learnProperties->firstSubCategoryCode();
    const auto view = [=](bool known, bool unknown, bool checked, bool unchecked) {
        AppUIUtil::openAndLoadSearchSubPanel(
            [=] {
                if (const auto search = MyLearnExerciseHandOver::current(u"/search"_s))
                    search->loadModuleWordList(moduleCode, categoryCode, subCategoryCode, known, unknown, checked,
                                               unchecked);
            },
            false);
    };
    if (AppUtil::getSysDataDb().getLearnCategoryDetailCount(moduleCode, categoryCode, std::nullopt) == 0) {
        view(true, true, true, true);
        return;
    }
    MyAlert alert(tr(u"View_the_word_list_in_the_search_panel"_s));
    const struct {
        const char16_t *label;
        bool known, unknown, checked, unchecked;
    } entries[] = {{u"All_words", true, true, true, true},
                   {u"Known_words", true, false, true, true},
                   {u"Unknown_words", false, true, true, true},
                   {u"Checked_words", true, true, true, false},
                   {u"Unchecked_words", true, true, false, true}};
    for (const auto &entry : entries)
        alert.addButtonWithImage(tr(QString::fromUtf16(entry.label)), [view, entry] {
            MyUtil::runReportingErrors([&] { view(entry.known, entry.unknown, entry.checked, entry.unchecked); });
        });
    alert.show();
}

void MyLearnStartSubPanel::deleteCategoryWithDialog()
{
    const auto categoryCode = learnProperties->firstCategoryCode();
    const QString message = tr(u"Are_you_sure_you_want_to_delete_this_word_list_"_s) + u" ("_s
                            + learnProperties->firstCategoryName().value_or(QString()) + u")"_s;
    MyUtil::msgYesNo(QString(), message,
                     [this, categoryCode] {
                         guardedAction([this, categoryCode] {
                             MyLearnUtil::deleteCategory(categoryCode);
                             if (const auto search = MyLearnExerciseHandOver::current(u"/search"_s))
                                 search->refreshSearchCategoryToAddButtonText();
                             m_mainPanel.mustRefreshAll();
                             m_mainPanel.goBack();
                         });
                     },
                     nullptr);
}

MyStackMainPanel *MyLearnStartSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyLearnStartSubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    // The menu button's tool bar entry already reads "Menu".
    m_mainPanel.setTitleLayout(curTitle, {&MyAppMainPanel::otherMenu()}, MyColor::MyOrange3, true);
}

void MyLearnStartSubPanel::changeOrientation(bool) { selectLinearLayout.layout_width = 550; }

Twin MyLearnStartSubPanel::build(WidgetState &state)
{
    if (!panelType || *panelType == SUBPANEL_MAIN)
        return buildMyContextMain(state);
    if (*panelType == SUBPANEL_CHOOSE)
        return buildMyContextChoose(state);
    if (*panelType == SUBPANEL_PARAMETERS)
        return buildMyContextParameters(state);
    return buildMyContextGame(state);
}

Twin MyLearnStartSubPanel::buildAppBar(WidgetState &state, bool barVisible)
{
    return m_topBar.build(this->state(), curTitle, m_mainPanel.actionBarColor, barVisible,
                          m_mainPanel.getActionIcons(state));
}

Twin MyLearnStartSubPanel::buildPictureHeader(WidgetState &state)
{
    // The title's place makes a frame fill what it is offered: inside the scrolling column it
    // needs the picture's height.
    return FrameLayoutWidget(&state)
        .layout_width(View::MATCH_PARENT)
        .layout_height(imageLinearLayout.layout_height.value_or(View::WRAP_CONTENT))
        .children({LinearLayoutWidget(&state)
                       .linearLayout(imageLinearLayout)
                       .layout_gravity(u"center_horizontal"_s)
                       .gravity(u"center"_s)
                       .children({ImageViewWidget(&state)
                                      .imageView(imageImageView)
                                      .fit(categoryImageUrl.value_or(QString()).isEmpty() ? ImageViewWidget::Fit::Contain
                                                                                          : ImageViewWidget::Fit::Cover)}),
                   TextViewWidget(&state)
                       .textView(categoryItemTitleTextView)
                       .fontSize(22)
                       .fontWeight(QFont::Bold)
                       .color(MyColor::MyWhite4.rgba())
                       .backgroundColor(0x99000000)
                       .maxLines(1)
                       .padding(6)
                       .layout_marginBottom(8)
                       .layout_gravity(u"bottom|center_horizontal"_s)});
}

Twin MyLearnStartSubPanel::buildButtonPage(WidgetState &state, const std::vector<PageButton> &buttons,
                                           const QString &background, bool barVisible)
{
    std::vector<Twin> rows;
    for (const PageButton &entry : buttons) {
        if (!visible(*entry.button))
            continue;
        ButtonWidget button(&state);
        button.button(*entry.button)
            .buttonStyle(u"white"_s)
            .color(MyColor::MyGray1.rgba())
            .fontSize(17)
            .layout_width(View::MATCH_PARENT)
            // Close enough for the seven buttons to stand whole under the header in an 800 x 600 window.
            .layout_marginTop(4)
            .layout_marginBottom(4);
        if (!entry.icon.isEmpty())
            button.drawableLeft(SpecUtil::getAssetImage(entry.icon + u".svg"_s)).drawableSize(36).gravity(u"left|center_vertical"_s);
        rows.push_back(std::move(button));
    }
    const Twin column = LinearLayoutWidget(&state)
                            .linearLayout(selectLinearLayout)
                            .isColumn(true)
                            .padding(10)
                            .layout_gravity(u"center_horizontal"_s)
                            .children(std::move(rows));
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundImage(background)
        .children({buildAppBar(state, barVisible),
                   ScrollViewWidget({LinearLayoutWidget(&state)
                                         .isColumn(true)
                                         .layout_width(View::MATCH_PARENT)
                                         .gravity(u"center_horizontal"_s)
                                         .children({buildPictureHeader(state), column})},
                                    &state)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)});
}

Twin MyLearnStartSubPanel::buildMyContextMain(WidgetState &state)
{
    return buildButtonPage(state, mainButtons(), u"images/learnstart_background_dark.svg"_s,
                           m_mainPanel.actionBarVisible);
}

Twin MyLearnStartSubPanel::buildMyContextChoose(WidgetState &state)
{
    return buildButtonPage(state, modeButtons(), u"images/learnstart_background_choose.svg"_s, true);
}

Twin MyLearnStartSubPanel::buildGameCard(WidgetState &state, LinearLayout &card, Button &button,
                                         const QString &picture, const QString &text)
{
    return LinearLayoutWidget(&state)
        .linearLayout(card)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite4.rgba())
        .padding(12)
        .layout_marginTop(10)
        .layout_marginBottom(10)
        .children({ImageViewWidget(&state)
                       .image(SpecUtil::getAssetImage(picture))
                       .fit(ImageViewWidget::Fit::Contain)
                       .layout_width(gameCardWidth - 24)
                       .layout_height(180),
                   ButtonWidget(&state)
                       .button(button)
                       .buttonStyle(u"orange"_s)
                       .color(MyColor::MyWhite4.rgba())
                       .fontSize(17)
                       .layout_marginTop(10)
                       .layout_gravity(u"center_horizontal"_s),
                   TextViewWidget(&state)
                       .text(tr(text))
                       .maxLines(8)
                       .fontSize(15)
                       .color(MyColor::MyGray1.rgba())
                       .layout_width(gameCardWidth - 24)
                       .layout_marginTop(8)});
}

Twin MyLearnStartSubPanel::buildMyContextGame(WidgetState &state)
{
    const Twin cards =
        LinearLayoutWidget(&state)
            .isColumn(true)
            .layout_width(gameCardWidth + 20)
            .padding(10)
            .layout_gravity(u"center_horizontal"_s)
            .children(
                {buildGameCard(state, learnStartGameTeacherLinearLayout, learnStartGameTeacherButton,
                               u"game_group.jpg"_s,
                               u"Players_compete_with_each_other_at_the_same_time_in_one_room__The_game_starter__teacher__waits_for_everyone_to_get_involved_and_then_starts_the_group_game_"_s),
                 buildGameCard(state, learnStartGameHomeworkLinearLayout, learnStartGameHomeworkButton,
                               u"game_homework.jpg"_s,
                               u"Players_compete_with_each_other_at_different_times__in_different_rooms_The_game_starter__teacher__shares_the_game_code_with_the_students_as_a_homework__Players_can_rewrite_the_test_once_"_s)});
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundImage(u"images/learnstart_background_game.svg"_s)
        .children({buildAppBar(state, true),
                   ScrollViewWidget({cards}, &state).layout_width(View::MATCH_PARENT).layout_height(View::MATCH_PARENT)});
}
