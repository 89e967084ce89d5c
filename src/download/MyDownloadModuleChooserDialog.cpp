#include "download/MyDownloadModuleChooserDialog.h"

#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"

MyDownloadModuleChooserDialog::MyDownloadModuleChooserDialog(std::shared_ptr<MyDownloadSite> site,
                                                             std::shared_ptr<MyDownloadStatus> status,
                                                             QString moduleCode, std::function<void()> continuation,
                                                             std::function<void()> cancel)
    : MyNotBuiltDialog(QStringLiteral("Download"), std::move(cancel)), m_site(std::move(site)),
      m_status(std::move(status)), m_moduleCode(std::move(moduleCode))
{
    (void)continuation;  // runs after a successful download, which this page cannot make yet
}
