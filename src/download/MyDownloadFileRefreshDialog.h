#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"
#include "util/MyStopInterface.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class MyDownloadSite;
class MyDownloadStatus;

// The page that downloads and installs the chosen modules one after another, showing which file
// of how many is in hand and what its task does. At the end (all done, a failure, or Cancel) it
// closes, the module registry rescans the databases folder, and the OK or the cancel action runs.
// While it runs it is the site's stop interface; the back command is its Cancel.
class MyDownloadFileRefreshDialog : public MyStackSubPanel, public MyStopInterface {
public:
    using Action = std::function<void()>;

    MyDownloadFileRefreshDialog(std::shared_ptr<MyDownloadSite> site, std::shared_ptr<MyDownloadStatus> status,
                                Action okRunnable, Action cancelRunnable);
    ~MyDownloadFileRefreshDialog() override;

    void initState() override;
    Twin build(WidgetState &state) override;
    Button *escapeKeyButton() override { return &cancelButton; }

    bool isStoppedProcess() override { return stopped || m_ending; }
    void displayMessage(const QString &kind, const QString &state, const QString &detail) override;
    // Acts once; a later call does nothing.
    void end(bool ok);

    std::shared_ptr<MyDownloadSite> site;
    std::shared_ptr<MyDownloadStatus> status;
    Action okRunnable;
    Action cancelRunnable;
    bool stopped = false;

    ProgressBar downloadProgressBar;
    TextView downloadProgressBarTextView;
    TextView downloadTextView;
    Button cancelButton;

private:
    QCoro::Task<> run();
    void showCounter(int64_t number, int64_t count);
    void redraw();

    bool m_ending = false;
    MyPageTopBar m_topBar;
};
