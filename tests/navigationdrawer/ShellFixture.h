#pragma once

#include "MyAppMainPanel.h"
#include "support/PlainTestPage.h"
#include "download/MyDownloadSite.h"
#include "support/StoredCatalogue.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchSubPanel.h"
#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QMainWindow>
#include <QTest>

#include <memory>

// The main window on virtual time over a fresh data folder, with the module list at the bottom.
class ShellFixture : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        storeCatalogueOfTheInstalledFiles();
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        scheduler.runDue();
    }
    void TearDown() override
    {
        main.reset();
        MyDownloadSite::forgetSites();
        MyDbUtil::resetRegistry();
        SysDataDbFixture::TearDown();
    }
    // Shows the main window at the size a new user gets it, ready for real input.
    void showWindow(QSize size = QSize(800, 600))
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }
    // Runs what is due on virtual time and the rebuilds and layouts it causes.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.runDue();
            UserInput::settle();
        }
    }
    // A press through the window, and what it leads to.
    void tapAt(QWidget *target, QPoint at)
    {
        UserInput::tapAt(target, at);
        settle();
    }
    void tap(QWidget *target) { tapAt(target, target->rect().center()); }

    // The route of the page at index: a stand-in's, or the search page's.
    QString routeAt(int index) const
    {
        const auto page = main->getStackSubPanel(index);
        if (std::dynamic_pointer_cast<MySearchSubPanel>(page))
            return QStringLiteral("/search");
        return std::dynamic_pointer_cast<PlainTestPage>(page)->routeName();
    }
    QString topRoute() const { return routeAt(main->getStackSubPanelCount() - 1); }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<MyAppMainPanel> main;
};
