#include "MyAppMainPanel.h"

#include "downloadimage/MyImageSearchSubPanel.h"
#include "downloadshared/MyDownloadSharedSubPanel.h"
#include "downloadshared/MySearchSharedSubPanel.h"
#include "edit/MyCategoryEditSubPanel.h"
#include "game/MyGameHistorySubPanel.h"
#include "game/MyGameTeacherSubPanel.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyLearnChooseSubPanel.h"
#include "learn/MyLearnCountDownSubPanel.h"
#include "learn/MyLearnMessageSubPanel.h"
#include "learn/MyLearnPairSubPanel.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyLearnRecognizerSubPanel.h"
#include "learn/MyLearnStartSubPanel.h"
#include "learn/MyLearnTellSubPanel.h"
#include "learn/MyLearnWriteSubPanel.h"
#include "learn/MyModuleCategorySubPanel.h"
#include "learn/MyModuleSubPanel.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "search/MySearchSubPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <QMainWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

MyAppMainPanel::MyAppMainPanel() : m_window(std::make_unique<QMainWindow>())
{
    myAppMainPanel = this;
    m_navigator = std::make_shared<MyNavigator>(*m_window);
    m_navigator->setRouteObserver(&routeObserver);
    addRoutes();
}

MyAppMainPanel::~MyAppMainPanel()
{
    m_navigator.reset();
    MyModuleSubPanel::forgetKept();
    MyCategorySubPanel::forgetKept();
    MyModuleCategorySubPanel::forgetKept();
    MyGameHistorySubPanel::forgetKept();
    if (myAppMainPanel == this)
        myAppMainPanel = nullptr;
}

void MyAppMainPanel::start() { m_navigator->pushNamed(QStringLiteral("/module")); }

namespace {

bool ownListsOnTop(const MyAppMainPanel &main) { return main.isStackSubPanelOfClassLastOpened<MyCategorySubPanel>(); }

void newOwnList()
{
    if (const auto page = MyCategorySubPanel::kept())
        page->newCategoryNameInDialog();
}

// The add button makes a new list while the own lists are on top; added once, however many main
// windows were made.
void addOwnListCommand()
{
    auto &commands = MyAppMainPanel::specMenuCommands;
    const bool added = std::any_of(commands.begin(), commands.end(), [](const MyAppMainPanel::TopPageCommand &command) {
        const auto target = command.run.target<void (*)()>();
        return target && *target == &newOwnList;
    });
    if (!added)
        commands.push_back({&ownListsOnTop, &newOwnList});
}

// The special command of the game page fills a homework test again.
bool gameRefillOnTop(const MyAppMainPanel &main)
{
    const auto game = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main.getLastStackSubPanel());
    return game && game->showsSpecMenu();
}

void gameRefill()
{
    if (!myAppMainPanel)
        return;
    if (const auto game = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(myAppMainPanel->getLastStackSubPanel()))
        game->operation_SPEC_MENU();
}

void addGameRefillCommand()
{
    auto &commands = MyAppMainPanel::specMenuCommands;
    const bool added = std::any_of(commands.begin(), commands.end(), [](const MyAppMainPanel::TopPageCommand &command) {
        const auto target = command.run.target<void (*)()>();
        return target && *target == &gameRefill;
    });
    if (!added)
        commands.push_back({&gameRefillOnTop, &gameRefill});
}

} // namespace

void MyAppMainPanel::addRoutes()
{
    m_navigator->setRoute(u"/module"_s, [this](const MyRouteArguments &) { return MyModuleSubPanel::create(*this); });
    m_navigator->setRoute(u"/category"_s, [this](const MyRouteArguments &) { return MyCategorySubPanel::create(*this); });
    m_navigator->setRoute(u"/module_category"_s,
                          [this](const MyRouteArguments &) { return MyModuleCategorySubPanel::create(*this); });
    addOwnListCommand();
    addGameRefillCommand();
    m_navigator->setRoute(u"/game_history"_s,
                          [this](const MyRouteArguments &) { return MyGameHistorySubPanel::create(*this); });
    m_navigator->setRoute(u"/game_teacher"_s, [this](const MyRouteArguments &) {
        return std::make_shared<MyGameTeacherSubPanel>(*this, false);
    });
    m_navigator->setRoute(u"/game_student"_s, [this](const MyRouteArguments &) {
        return std::make_shared<MyGameTeacherSubPanel>(*this, true);
    });
    m_navigator->setRoute(u"/learn_start"_s, [this](const MyRouteArguments &) {
        return std::make_shared<MyLearnStartSubPanel>(*this);
    });
    m_navigator->setRoute(u"/learn_message"_s, [this](const MyRouteArguments &) {
        return std::make_shared<MyLearnMessageSubPanel>(*this);
    });
    m_navigator->setRoute(u"/learn_countdown"_s, [this](const MyRouteArguments &) {
        return std::make_shared<MyLearnCountDownSubPanel>(*this);
    });
    m_navigator->setRoute(u"/edit"_s, [this](const MyRouteArguments &) { return MyCategoryEditSubPanel::create(*this); });
    m_navigator->setRoute(u"/play"_s, [this](const MyRouteArguments &) {
        return MyLearnExerciseSubPanel::create<MyLearnPlaySubPanel>(*this);
    });
    m_navigator->setRoute(u"/learn_choose"_s, [this](const MyRouteArguments &) {
        return MyLearnExerciseSubPanel::create<MyLearnChooseSubPanel>(*this);
    });
    m_navigator->setRoute(u"/learn_pair"_s, [this](const MyRouteArguments &) {
        return MyLearnExerciseSubPanel::create<MyLearnPairSubPanel>(*this);
    });
    m_navigator->setRoute(u"/learn_write"_s, [this](const MyRouteArguments &) {
        return MyLearnExerciseSubPanel::create<MyLearnWriteSubPanel>(*this);
    });
    m_navigator->setRoute(MyLearnTellSubPanel::ROUTE, [this](const MyRouteArguments &) {
        return MyLearnExerciseSubPanel::create<MyLearnTellSubPanel>(*this);
    });
    m_navigator->setRoute(MyLearnRecognizerSubPanel::ROUTE, [this](const MyRouteArguments &) {
        return MyLearnExerciseSubPanel::create<MyLearnRecognizerSubPanel>(*this);
    });
    m_navigator->setRoute(u"/search"_s, [this](const MyRouteArguments &) { return MySearchSubPanel::create(*this); });
    m_navigator->setRoute(u"/add_custom_category"_s, [this](const MyRouteArguments &) {
        auto page = std::make_shared<MySearchAddToCustomCategorySubPanel>(this);
        AppUIUtil::mySearchAddToCustomCategorySubPanel = page;
        return page;
    });
    m_navigator->setRoute(u"/search_shared"_s,
                          [this](const MyRouteArguments &) { return MySearchSharedSubPanel::create(*this); });
    m_navigator->setRoute(u"/download_shared"_s,
                          [this](const MyRouteArguments &) { return MyDownloadSharedSubPanel::create(*this); });
    m_navigator->setRoute(u"/image_search"_s,
                          [this](const MyRouteArguments &) { return std::make_shared<MyImageSearchSubPanel>(this); });
    MyCategoryEditSubPanel::installListLoader();
}

// The single-instance pages add their own reload flags here as they are built.
void MyAppMainPanel::mustRefreshAll()
{
    refreshAll = true;
    if (const auto page = MyModuleSubPanel::kept())
        page->mustRefresh = true;
    if (const auto page = MyCategorySubPanel::kept())
        page->mustRefresh = true;
    if (const auto page = MyModuleCategorySubPanel::kept())
        page->mustRefresh = true;
    if (const auto editor = MyCategoryEditSubPanel::current())
        editor->mustRefresh = true;
    MyLearnExerciseSubPanel::markAllForRefresh();
    if (MySearchSubPanel *search = MySearchSubPanel::mySearchSubPanel)
        search->mustRefresh = true;
    if (const auto history = MyGameHistorySubPanel::kept())
        history->mustRefresh = true;
}

void MyAppMainPanel::pausePlay()
{
    for (int i = 0; i < getStackSubPanelCount(); ++i)
        if (const auto player = getStackSubPanel(i)->stackInterface()->getPlayMp3())
            detach(player->pausePlay());
}

ImageButton &MyAppMainPanel::downloadMenu()
{
    static ImageButton button;
    return button;
}

ImageButton &MyAppMainPanel::specMenu()
{
    static ImageButton button;
    return button;
}

ImageButton &MyAppMainPanel::searchMenu()
{
    static ImageButton button;
    return button;
}

ImageButton &MyAppMainPanel::otherMenu()
{
    static ImageButton button;
    return button;
}

namespace {

Twin actionIcon(WidgetState &state, ImageButton &model, const QString &picture, const QString &tooltip,
                View::Handler command)
{
    ImageButtonWidget button(&state);
    button.imageButton(model)
        .image(SpecUtil::getAssetImage(picture))
        .layout_width(32)
        .layout_height(32)
        .layout_marginLeft(12)
        .layout_gravity(u"center_vertical"_s)
        .onClicked(std::move(command));
    if (!tooltip.isEmpty())
        button.tooltipText(tooltip);
    return button;
}

} // namespace

std::vector<Twin> MyAppMainPanel::getActionIcons(WidgetState &state)
{
    return {actionIcon(state, downloadMenu(), u"icon_actionbar_download"_s, {},
                       [] { AppUIUtil::openAndLoadSearchSharedSubPanel(); }),
            actionIcon(state, specMenu(), u"icon_actionbar_add"_s, {}, [this] { runTopPageCommand(specMenuCommands); }),
            actionIcon(state, searchMenu(), u"icon_actionbar_search"_s, MyUtil::fordit2(u"Search_in_dictionaries"_s),
                       [] { AppUIUtil::openAndLoadSearchSubPanel(); }),
            actionIcon(state, otherMenu(), u"icon_actionbar_more"_s, MyUtil::fordit2(u"Menu"_s),
                       [this] { runTopPageCommand(otherMenuCommands); })};
}

void MyAppMainPanel::setTitleLayout(const QString &pageTitle, const std::vector<ImageButton *> &shownButtons,
                                    const QColor &barColor, bool barVisible)
{
    title = pageTitle;
    for (ImageButton *button : {&downloadMenu(), &specMenu(), &searchMenu(), &otherMenu()})
        button->setVisibility(std::find(shownButtons.begin(), shownButtons.end(), button) != shownButtons.end()
                                  ? View::VISIBLE
                                  : View::GONE);
    actionBarColor = barColor;
    actionBarVisible = barVisible;
}

bool MyAppMainPanel::runTopPageCommand(const std::vector<TopPageCommand> &commands) const
{
    for (const TopPageCommand &command : commands)
        if (command.isOnTop(*this)) {
            command.run();
            return true;
        }
    return false;
}
