#pragma once

#include "platform/UrlLauncher.h"

class DesktopUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl &url) override;
};
