#pragma once

class QUrl;

// Opens a link in the program the desktop chooses for it (browser, mail program).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // False when the desktop could not open it.
    virtual bool openUrl(const QUrl &url) = 0;
};
