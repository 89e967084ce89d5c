#pragma once

#include "platform/WindowManager.h"

// Stores the window's geometry in the settings as the user moves, resizes, maximises or restores
// it. Bounds are stored only while the window is not maximised, so the maximised frame never
// becomes the normal size. Failures are not reported; the stored values stay as they were.
class MyWindowListener : public WindowListener {
public:
    void onWindowMoved() override;
    void onWindowResized() override;
    void onWindowMaximize() override;
    void onWindowUnmaximize() override;
    void onWindowClose() override;
};
