// The end of the program: every open page is asked and closed before the process ends, so
// unsaved edits are offered for saving and temporary sound files are removed.

#include "prgutil/AppUIUtil.h"

#include "MyAppMainPanel.h"
#include "platform/PlatformRegistry.h"
#include "platform/ProcessExit.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <vector>

namespace {

bool s_closing = false;

QCoro::Task<> closePages(std::vector<MyStackMainPanel::Page> topFirst, bool exit)
{
    for (const auto &page : topFirst) {
        MyStackSubPanelInterface *steps = page->stackInterface();
        try {
            co_await steps->deactivateSubPanel();
            co_await steps->closeSubPanel();
        } catch (...) {
            // One page failing to clean up must not keep the program from ending.
            MyUtil::errorLog(std::current_exception());
        }
    }
    s_closing = false;
    if (exit)
        PlatformRegistry::processExit().exit(0);
}

} // namespace

void AppUIUtil::windowClosing(bool exit)
{
    if (s_closing)
        return;
    std::vector<MyStackMainPanel::Page> topFirst;
    if (myAppMainPanel)
        for (int i = myAppMainPanel->getStackSubPanelCount() - 1; i >= 0; --i)
            topFirst.push_back(myAppMainPanel->getStackSubPanel(i));
    for (const auto &page : topFirst)
        if (!page->stackInterface()->canCloseSubPanel())
            return;
    s_closing = true;
    detach(closePages(std::move(topFirst), exit));
}
