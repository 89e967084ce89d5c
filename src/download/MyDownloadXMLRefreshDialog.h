#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/CircularProgress.h"
#include "uiutilandroid/TextView.h"
#include "util/MyStopInterface.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class MyDownloadSite;

// The page that stands in front of the learner while a site's catalogue is refreshed: a spinning
// ring and a line saying what the refresh does. When the refresh is over it closes itself and
// runs the OK action (the download check's next step) or the cancel action. It closes only so:
// the back command does nothing here. While it runs it is the site's stop interface.
class MyDownloadXMLRefreshDialog : public MyStackSubPanel, public MyStopInterface {
public:
    using Action = std::function<void()>;

    MyDownloadXMLRefreshDialog(std::shared_ptr<MyDownloadSite> site, bool forced, Action okRunnable,
                               Action cancelRunnable, bool displayIOException);
    ~MyDownloadXMLRefreshDialog() override;

    void initState() override;
    Twin build(WidgetState &state) override;
    bool leavesOnBack() const override { return false; }

    bool isStoppedProcess() override { return stopped; }
    void displayMessage(const QString &kind, const QString &state, const QString &detail) override;
    // Acts once; a later call does nothing.
    void end(bool ok);

    std::shared_ptr<MyDownloadSite> site;
    bool forced;
    Action okRunnable;
    Action cancelRunnable;
    bool displayIOException;
    bool stopped = false;
    QString message;

private:
    QCoro::Task<> run();
    void redraw();

    bool m_ending = false;
    CircularProgress m_spinner;
    TextView m_messageView;
    MyPageTopBar m_topBar;
};
