#pragma once

#include "MyNotBuiltDialog.h"

#include <QString>

#include <functional>
#include <memory>

class MyDownloadSite;
class MyDownloadStatus;

// The chooser of the modules to download. Until the download is built it only shows that it is
// not; closing it runs the cancel function.
class MyDownloadModuleChooserDialog : public MyNotBuiltDialog {
public:
    MyDownloadModuleChooserDialog(std::shared_ptr<MyDownloadSite> site, std::shared_ptr<MyDownloadStatus> status,
                                  QString moduleCode, std::function<void()> continuation,
                                  std::function<void()> cancel);

    const QString &moduleCode() const { return m_moduleCode; }

private:
    std::shared_ptr<MyDownloadSite> m_site;
    std::shared_ptr<MyDownloadStatus> m_status;
    QString m_moduleCode;
};
