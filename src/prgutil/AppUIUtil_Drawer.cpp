// The side drawer and the menus it opens: UI language, synchronisation, news and About.

#include "prgutil/AppUIUtil.h"

#include "MyAppMainPanel.h"
#include "account/MyRegCodeLoginDialog.h"
#include "blog/MyBlogDialog.h"
#include "blog/MyDownloadBlog.h"
#include "db/MySysDataDbSQL.h"
#include "dialogs/MyAboutDialog.h"
#include "navigationdrawer/MyNavigationDrawerManager.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyNavigator.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncSettingsDialog.h"
#include "sync/MySyncStartDialog.h"
#include "uiutil/MyAlert.h"
#include "uiutil/MyProgressDialog.h"
#include "uiutilandroid/ViewHost.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

void chooseLanguage(const QString &code)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(u"LANGUAGE"_s, code);
    db.deleteDbParameter(u"RECOMM_REFRESH_PRGVERSION"_s);
    MyLanguageUtil::resetCurLanguageCode();
    db.markAllDownloadsToRefresh();
    MyUtil::msgYesNo(std::nullopt,
                     tr(u"Please_restart_the_program_for_the_changes_to_take_effect_"_s) + u"\n\n"_s
                         + tr(u"Are_you_sure_that_you_want_to_exit_"_s),
                     [] { AppUIUtil::windowClosing(true); }, nullptr);
}

// Each menu action runs after the alert has closed; its failure goes to the error box.
MyAlert::Action posted(std::function<void()> action)
{
    return [action = std::move(action)] { MyUtil::post([action] { MyUtil::runReportingErrors(action); }); };
}

} // namespace

MyNavigationDrawerManager &AppUIUtil::init_slidingMenu()
{
    static const std::unique_ptr<MyNavigationDrawerManager> slidingMenu = [] {
        auto manager = std::make_unique<MyNavigationDrawerManager>();
        manager->fillSlidingMenu();
        return manager;
    }();
    return *slidingMenu;
}

void AppUIUtil::openSlidingMenu()
{
    const auto current = MyUtil::getContext();
    const auto navigator = current ? current->navigator() : nullptr;
    if (!navigator)
        return;
    auto context = std::make_shared<std::shared_ptr<UiContext>>();
    auto *host = new ViewHost([context](WidgetState &state) { return init_slidingMenu().build(state, *context); });
    *context = std::make_shared<UiContext>(navigator, host);
    const int windowWidth = SpecUtil::getScreenWidthInPx(current->widget());
    host->setFixedWidth(std::min(MyNavigationDrawerManager::drawerWidth, std::max(200, windowWidth - 56)));
    host->setObjectName(u"slidingMenu"_s);
    host->rebuild();
    navigator->pushOverlay(host, {UiNavigator::OverlayPlacement::Start, true, true, nullptr});
}

void AppUIUtil::languageChooser()
{
    MyUtil::runReportingErrors([] {
        MyAlert alert(tr(u"Interface_language"_s));
        alert.addButtonWithImage(u"Magyar (Hungarian)"_s, [] { MyUtil::runReportingErrors([] { chooseLanguage(u"hu"_s); }); });
        // Each entry is named in its own language, as "Magyar (Hungarian)" is.
        alert.addButtonWithImage(u"English"_s,
                                 [] { MyUtil::runReportingErrors([] { chooseLanguage(u"en"_s); }); });
        alert.addCancelButton();
        alert.show();
    });
}

void AppUIUtil::syncChooser()
{
    const QString email = AppUtil::getSysDataDb().getProperty(u"USEREMAIL"_s).value_or(QString());
    QString title = tr(u"Please_select_an_operation"_s);
    if (!email.isEmpty())
        title += u"  ("_s + email + u")"_s;
    MyAlert alert(title);
    alert.addButtonWithImage(tr(u"Login_data"_s), posted([] {
                                 if (myAppMainPanel)
                                     myAppMainPanel->mustRefreshAll();
                                 openAndLoadModuleSubPanel();
                                 showLoginPage([] {
                                     SpecUtil::showCustomPanel(std::make_shared<MySyncStartDialog>(false));
                                 });
                             }));
    alert.addButtonWithImage(tr(u"Settings"_s),
                             posted([] { SpecUtil::showCustomPanel(std::make_shared<MySyncSettingsDialog>()); }));
    alert.addButtonWithImage(tr(u"Start_synchronization"_s), posted([] { MySyncDisplayThread::startSync(false); }));
    alert.addCancelButton();
    alert.show();
}

void AppUIUtil::showLoginPage(std::function<void()> callback)
{
    SpecUtil::showCustomPanel(std::make_shared<MyRegCodeLoginDialog>(std::move(callback)));
}

void AppUIUtil::openBlogWindow()
{
    auto page = std::make_shared<MyBlogDialog>();
    SpecUtil::showCustomPanel(page);
    if (MyDownloadBlog::getDefSite().isTodayFreshed())
        return;
    // The refresh holds the window weakly (it touches the window only through a weak pointer
    // after its first wait), so closing the window meanwhile lets it go.
    const std::weak_ptr<MyBlogDialog> weak = page;
    detach(MyProgressDialog(MyProgressDialog::AsyncTask([weak]() -> QCoro::Task<> {
               std::optional<QCoro::Task<>> refresh;
               if (const auto alive = weak.lock())
                   refresh.emplace(alive->downloadAndRefresh());
               if (refresh)
                   co_await std::move(*refresh);
           })).thread_run());
}

void AppUIUtil::openAboutPanel() { SpecUtil::showCustomPanel(std::make_shared<MyAboutDialog>()); }
