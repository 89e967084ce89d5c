#include "download/MyDownloadXMLRefreshDialog.h"

#include "download/MyDownloadSite.h"

MyDownloadXMLRefreshDialog::MyDownloadXMLRefreshDialog(std::shared_ptr<MyDownloadSite> site, bool forced,
                                                       std::function<void()> continuation,
                                                       std::function<void()> cancel, bool reportIoFailures)
    : MyNotBuiltDialog(QStringLiteral("Refresh"), std::move(cancel)), m_site(std::move(site)), m_forced(forced),
      m_reportIoFailures(reportIoFailures)
{
    (void)continuation;  // runs after a successful refresh, which this page cannot make yet
}
