// The tool bar of the top bar: which buttons each page shows, their commands and tooltips, and
// how the main window looks with it.

#include "navigationdrawer/ShellFixture.h"

#include "downloadshared/MyDownloadSharedSubPanel.h"
#include "edit/MyCategoryNewDialog.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/ProgramState.h"
#include "prgutil/SpecUtil.h"
#include "prgutil/TranslateHelper.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "support/QtPrinters.h"
#include "support/TableFileFixture.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "uiutilandroid/ImageButton.h"
#include "util/MyHashMap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum Button { Download = 1, Add = 2, Search = 4, More = 8 };

ImageButton &model(Button button)
{
    switch (button) {
    case Download:
        return MyAppMainPanel::downloadMenu();
    case Add:
        return MyAppMainPanel::specMenu();
    case Search:
        return MyAppMainPanel::searchMenu();
    case More:
        break;
    }
    return MyAppMainPanel::otherMenu();
}

// The Hungarian texts, so a tooltip left untranslated shows.
class ToolBarTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ProgramState::setProgramStarted(true);
        MyLanguageUtil::setLanguageSettingReader([] { return u"hu"_qs; });
        MyLanguageUtil::resetCurLanguageCode();
        QMainWindow &window = main->window();
        window.resize(800, 600);
        window.show();
        settle();
    }
    void TearDown() override
    {
        MyAppMainPanel::specMenuCommands.clear();
        MyAppMainPanel::otherMenuCommands.clear();
        ProgramState::setProgramStarted(false);
        MyLanguageUtil::setLanguageSettingReader(nullptr);
        MyLanguageUtil::resetCurLanguageCode();
        ShellFixture::TearDown();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.runDue();
            QApplication::processEvents();
        }
    }
    void open(const QString &route, MyRouteArguments arguments = {})
    {
        main->navigator().pushNamed(route, std::move(arguments));
        settle();
    }
    // The button shown for the model in the window, or null.
    static QAbstractButton *shownButton(Button button)
    {
        auto *widget = qobject_cast<QAbstractButton *>(model(button).focusNode->widget());
        return widget && widget->isVisible() ? widget : nullptr;
    }
    static int shownButtons()
    {
        int shown = 0;
        for (Button button : {Download, Add, Search, More})
            if (shownButton(button))
                shown |= button;
        return shown;
    }
    void press(Button button)
    {
        QAbstractButton *widget = shownButton(button);
        ASSERT_TRUE(widget);
        UserInput::tap(widget);
        scheduler.advance(200);
        settle();
    }
    static QString hu(const char16_t *key) { return TranslateHelper::dictionary_hu().value(QString::fromUtf16(key)); }
};

struct LookCase {
    const char *name;
    const char16_t *route;
    const char16_t *moduleCode;  // the "module_code" argument, or none
    int buttons;
    QColor barColor;
    bool barShown;
};

class PageLooks : public ToolBarTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PageLooks, ShowTheirButtonsAndBar)
{
    const LookCase &look = GetParam();
    MyRouteArguments arguments;
    if (look.moduleCode) {
        arguments = std::make_shared<MyHashMap<QString, Value>>();
        arguments->put(u"module_code"_qs, QString::fromUtf16(look.moduleCode));
    }
    if (look.moduleCode && QStringView(look.moduleCode) != u"CUSTOM") {
        // A module's lists show only once its file is installed.
        ASSERT_TRUE(QDir().mkpath(MyDbUtil::getDatabasePath()));
        const QString code = QString::fromUtf16(look.moduleCode);
        writeTableFile(MyDbUtil::getDatabasePath() + u"/"_qs + code + u".wl"_qs, moduleDescription(code, {u"1"_qs}));
        MyDbUtil::resetRegistry();
    }
    open(QString::fromUtf16(look.route), arguments);
    EXPECT_EQ(shownButtons(), look.buttons);
    for (Button button : {Download, Add, Search, More})
        EXPECT_EQ(model(button).visibility, look.buttons & button ? View::VISIBLE : View::GONE) << button;
    EXPECT_EQ(main->actionBarColor, look.barColor);
    EXPECT_EQ(main->actionBarVisible, look.barShown);
    EXPECT_EQ(main->title.isEmpty(), !look.barShown);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageLooks,
    ::testing::Values(LookCase{"module list", u"/module", nullptr, Search, MyColor::MyBlue3, true},
                      LookCase{"own lists", u"/category", u"CUSTOM", Add | Search, MyColor::MyBlue3, true},
                      LookCase{"a module's lists", u"/module_category", u"B1", Search, MyColor::MyBlue3, true},
                      LookCase{"own module's lists", u"/module_category", u"CUSTOM", Add | Search, MyColor::MyBlue3,
                               true},
                      LookCase{"list editor", u"/edit", nullptr, Add | More, MyColor::MyBlue3, true},
                      LookCase{"learning start", u"/learn_start", nullptr, More, MyColor::MyOrange3, true},
                      LookCase{"play", u"/play", nullptr, More, MyColor::MyBlue3, true},
                      LookCase{"example sentences", u"/learn_tell", nullptr, More, MyColor::MyBlue3, true},
                      LookCase{"recognizer", u"/learn_rec", nullptr, More, MyColor::MyBlue3, true},
                      LookCase{"choose", u"/learn_choose", nullptr, More, MyColor::MyBlue3, true},
                      LookCase{"pairs", u"/learn_pair", nullptr, More, MyColor::MyBlue3, true},
                      LookCase{"write", u"/learn_write", nullptr, More, MyColor::MyBlue3, true},
                      LookCase{"shared lists download", u"/download_shared", nullptr, More, MyColor::MyBlue3, true},
                      LookCase{"dictionary search", u"/search", nullptr, 0, MyColor::MyBlue3, true},
                      LookCase{"game", u"/game_student", nullptr, 0, MyColor::MyGreen4, true},
                      LookCase{"count-down", u"/learn_countdown", nullptr, 0, MyColor::MyOrange2, false},
                      LookCase{"message", u"/learn_message", nullptr, 0, MyColor::MyWhite6, false}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(ToolBarTest, ThePageBelowACountDownShowsItsBarAgain)
{
    open(u"/learn_countdown"_qs);
    ASSERT_FALSE(main->actionBarVisible);
    main->navigator().maybePop();
    settle();
    EXPECT_TRUE(main->actionBarVisible);
    EXPECT_EQ(shownButtons(), Search);
}

TEST_F(ToolBarTest, AddTakesThePictureAndTooltipOfThePage)
{
    open(u"/edit"_qs);
    EXPECT_EQ(model(Add).image, SpecUtil::getAssetImage(u"alt_save"_qs));
    EXPECT_EQ(shownButton(Add)->toolTip(), hu(u"Save"));
    main->navigator().maybePop();
    settle();
    open(u"/category"_qs);
    EXPECT_EQ(model(Add).image, SpecUtil::getAssetImage(u"icon_actionbar_add"_qs));
    EXPECT_EQ(shownButton(Add)->toolTip(), hu(u"New_word_list"));
}

TEST_F(ToolBarTest, SearchAndMoreHaveTranslatedTooltips)
{
    open(u"/module_category"_qs);
    EXPECT_EQ(shownButton(Search)->toolTip(), hu(u"Search_in_dictionaries"));
    EXPECT_NE(hu(u"Search_in_dictionaries"), u"Search in dictionaries"_qs);
    open(u"/play"_qs);
    EXPECT_EQ(shownButton(More)->toolTip(), hu(u"Menu"));
}

TEST_F(ToolBarTest, SearchOpensTheSearchPageOnceAndBringsItForwardTheSecondTime)
{
    press(Search);
    ASSERT_EQ(main->getStackSubPanelCount(), 2);
    EXPECT_EQ(topRoute(), u"/search"_qs);
    const auto search = main->getStackSubPanel(1);

    open(u"/module_category"_qs);
    ASSERT_EQ(main->getStackSubPanelCount(), 3);
    press(Search);
    ASSERT_EQ(main->getStackSubPanelCount(), 2);
    EXPECT_EQ(main->getStackSubPanel(1), search);
}

TEST_F(ToolBarTest, AddAndMoreRunTheCommandOfTheTopPageOnly)
{
    int menus = 0;
    auto &commands = MyAppMainPanel::otherMenuCommands;
    // First in line, so it stands in for the shared-list page's own menu.
    commands.insert(commands.begin(),
                    {[](const MyAppMainPanel &panel) {
                         return std::dynamic_pointer_cast<MyDownloadSharedSubPanel>(panel.getLastStackSubPanel()) != nullptr;
                     },
                     [&menus] { ++menus; }});

    // The own lists' add button makes a new list; the command of another page does not run.
    open(u"/category"_qs);
    press(Add);
    EXPECT_TRUE(std::dynamic_pointer_cast<MyCategoryNewDialog>(main->navigator().pageRoutes().back()->page()));
    EXPECT_EQ(menus, 0);
    main->navigator().maybePop();
    settle();
    main->navigator().maybePop();
    settle();

    open(u"/download_shared"_qs);
    press(More);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    // The counter dies with this test; so does its command.
    commands.erase(commands.begin());
}

TEST_F(ToolBarTest, SitsAtTheRightEndOfTheBarWithoutOverlapping)
{
    QMainWindow &window = main->window();
    const auto boxOf = [&window](Button button) {
        QAbstractButton *widget = shownButton(button);
        return widget ? QRect(widget->mapTo(&window, QPoint()), widget->size()) : QRect();
    };
    // LEXORA_SCREENSHOT_DIR=folder keeps pictures of the window for a person to look at.
    const auto keepPicture = [&window](const QString &name) {
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            window.grab().save(QDir(dir).filePath(name));
    };

    const QRect search = boxOf(Search);
    ASSERT_TRUE(search.isValid());
    EXPECT_GT(search.left(), window.width() / 2);
    EXPECT_LE(search.right(), window.width());
    EXPECT_GE(search.top(), 0);
    EXPECT_GE(search.width(), 24);
    keepPicture(u"toolbar-module-800x600.png"_qs);

    open(u"/edit"_qs);
    const QRect save = boxOf(Add);
    const QRect more = boxOf(More);
    ASSERT_TRUE(save.isValid() && more.isValid());
    EXPECT_LT(save.right(), more.left());
    EXPECT_LE(more.right(), window.width());
    EXPECT_EQ(save.top(), more.top());
    keepPicture(u"toolbar-edit-800x600.png"_qs);
}

} // namespace
