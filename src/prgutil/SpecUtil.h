#pragma once

#include "stackpanel/MyPageRoute.h"

#include <QString>

#include <memory>

class MyStackSubPanel;

// Program-wide helpers for screens and pages.
class SpecUtil {
public:
    // --- showing pages
    // Shows the page object as a new unnamed full-window page 200 ms later, on the navigator of
    // the UI context current by then; returns at once. A page still closing is shown once its
    // closing has ended; a second call for the same page while one waits is ignored.
    static void showCustomPanel(std::shared_ptr<MyStackSubPanel> page);
    // Pushes the named route 200 ms later, like showCustomPanel; a second push of the same name
    // while one waits (a double click) is ignored.
    static void pushNamedRouteLater(const QString &name, MyRouteArguments arguments = {});

    // --- device identity
    // The installation number (withRandomId), the computer's host name (withHostName), both joined
    // by "-", or "" with neither.
    static QString getDeviceId(bool withRandomId = false, bool withHostName = false);
};
