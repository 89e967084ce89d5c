#pragma once

#include "MyNotBuiltDialog.h"

#include <functional>
#include <memory>

class MyDownloadSite;

// The page that refreshes a site's module catalogue. Until the download is built it only shows
// that it is not; closing it counts as a cancelled refresh, which goes on to the failure path.
class MyDownloadXMLRefreshDialog : public MyNotBuiltDialog {
public:
    MyDownloadXMLRefreshDialog(std::shared_ptr<MyDownloadSite> site, bool forced, std::function<void()> continuation,
                               std::function<void()> cancel, bool reportIoFailures);

    const std::shared_ptr<MyDownloadSite> &site() const { return m_site; }
    bool forced() const { return m_forced; }
    bool reportIoFailures() const { return m_reportIoFailures; }

private:
    std::shared_ptr<MyDownloadSite> m_site;
    bool m_forced;
    bool m_reportIoFailures;
};
