#pragma once

#include <functional>

class MyAppMainPanel;

// Tests without a server meet the download check's pages: the catalogue refresh, its connection
// error box, and the chooser. The learner gives them up as a person would: the error box is
// closed with its button and the chooser left with its left button ("Cancel" or "Next").
class DownloadPagesDriver {
public:
    // Points the web site at a loopback port nobody listens on, so a refresh fails at once and
    // nothing leaves the machine. Needs the system database open.
    static void pointTheSiteAtNoServer();
    // Goes through the download pages on top until none is left; step lets the time pass and the
    // events run. False when a page stays after every bounded wait.
    static bool giveUp(MyAppMainPanel &main, const std::function<void()> &step);
    // Whether a download page or a refresh error box is on top.
    static bool isShowing(MyAppMainPanel &main);
    // Steps until a download page or the refresh's error box shows, or done() holds (the page the
    // check led to): the refresh fails on the network's time, its box comes on the scheduler's.
    // False when neither came within the bound.
    static bool awaitShowing(MyAppMainPanel &main, const std::function<void()> &step,
                             const std::function<bool()> &done = [] { return false; });
};
