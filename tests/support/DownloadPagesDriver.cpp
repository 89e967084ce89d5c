#include "support/DownloadPagesDriver.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadFileRefreshDialog.h"
#include "download/MyDownloadModuleChooserDialog.h"
#include "download/MyDownloadXMLRefreshDialog.h"
#include "lexora-server/LoopbackHttpServer.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/SpinUntil.h"
#include "support/UserInput.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMainWindow>

namespace {

std::shared_ptr<MyStackSubPanel> topPage(MyAppMainPanel &main)
{
    const auto routes = main.navigator().pageRoutes();
    return routes.empty() ? nullptr : routes.back()->page();
}

QDialog *refreshErrorBox()
{
    for (QDialog *alert : AlertDriver::openAlerts())
        if (AlertDriver::title(alert) == MyUtil::fordit2(QStringLiteral("Refresh")))
            return alert;
    return nullptr;
}

QAbstractButton *shownButton(MyAppMainPanel &main, const QString &text)
{
    for (QAbstractButton *b : main.window().findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().trimmed() == text)
            return b;
    return nullptr;
}

} // namespace

void DownloadPagesDriver::pointTheSiteAtNoServer()
{
    AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting),
                                           QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort()));
}

bool DownloadPagesDriver::isShowing(MyAppMainPanel &main)
{
    const auto page = topPage(main);
    return refreshErrorBox() || std::dynamic_pointer_cast<MyDownloadXMLRefreshDialog>(page) ||
           std::dynamic_pointer_cast<MyDownloadModuleChooserDialog>(page) ||
           std::dynamic_pointer_cast<MyDownloadFileRefreshDialog>(page);
}

bool DownloadPagesDriver::awaitShowing(MyAppMainPanel &main, const std::function<void()> &step,
                                       const std::function<bool()> &done)
{
    return spinUntil([&] {
        if (isShowing(main) || done())
            return true;
        step();
        return isShowing(main) || done();
    });
}

bool DownloadPagesDriver::giveUp(MyAppMainPanel &main, const std::function<void()> &step)
{
    const auto shown = [&] { return std::pair<void *, void *>(topPage(main).get(), refreshErrorBox()); };
    for (int round = 0; round < 10 && isShowing(main); ++round) {
        const auto before = shown();
        const auto refresh = std::dynamic_pointer_cast<MyDownloadXMLRefreshDialog>(topPage(main));
        if (QDialog *box = refreshErrorBox()) {
            AlertDriver::press(box, MyUtil::fordit2(QStringLiteral("Ok")));
        } else if (const auto chooser = std::dynamic_pointer_cast<MyDownloadModuleChooserDialog>(topPage(main))) {
            if (QAbstractButton *left = shownButton(main, *chooser->leftButton.text))
                UserInput::tap(left);
        }
        // The refresh page closes by itself once its refresh failed.
        spinUntil([&] {
            step();
            return shown() != before;
        }, 5'000);
        // A refresh that shows its connection error does so a moment after its page closed.
        if (refresh && refresh->displayIOException)
            spinUntil([&] {
                step();
                return refreshErrorBox() != nullptr;
            }, 5'000);
    }
    return !isShowing(main);
}
