#pragma once

#include "MyAppMainPanel.h"
#include "MyNotBuiltSubPanel.h"
#include "download/MyDownloadSite.h"
#include "prgutil/MyDbUtil.h"
#include "support/SysDataDbFixture.h"
#include "support/VirtualScheduler.h"

#include <memory>

// The main window on virtual time over a fresh data folder, with the module list at the bottom.
class ShellFixture : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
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
    // The route the stand-in page at index stands for.
    QString routeAt(int index) const
    {
        return std::dynamic_pointer_cast<MyNotBuiltSubPanel>(main->getStackSubPanel(index))->routeName();
    }
    QString topRoute() const { return routeAt(main->getStackSubPanelCount() - 1); }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<MyAppMainPanel> main;
};
