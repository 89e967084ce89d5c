#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The synchronisation as the rest of the program sees it. Its statics decide when a run is due,
// start one (one at a time) and bring the screens up to date afterwards: pages call checkSync as
// they close, the sync menu and the sync pages call startSync. An object is the display task of
// one run: it gets the run's progress and shows it.
class MySyncDisplayThread : public std::enable_shared_from_this<MySyncDisplayThread> {
public:
    // isAuto: started by the scheduler in automatic mode, so a lost connection shows only a toast.
    explicit MySyncDisplayThread(bool isAuto = false) : isAuto(isAuto) {}
    virtual ~MySyncDisplayThread() = default;

    // Progress of a run ("CONNECT", "DELETE", "UPLOAD", "DOWNLOAD", "CHANGEDTABLE", "END", ...):
    // toasts, the recalculation mark when list rows came, and at the end the refresh of the pages.
    virtual void displayMessage(const QString &step, const QString &kind, const QString &detail);

    // One run on this task (it must be held by a shared pointer): the pictures, then the
    // synchronisation. While another run is going on, only a toast.
    QCoro::Task<> run();

    // Rows changed since the last upload (mark 0, or above the stored "DEV_UP_ID"): of learned
    // words only, or of the five synchronised tables (list entries of own lists only); with
    // knownOnly, only learned words with a known date count.
    static int64_t getSyncUploadCount(bool learnedWordsOnly = true, bool knownOnly = false);

    // The due test, run as pages close and at start: at most once in five minutes it starts a run
    // (automatic mode) or offers the start page, when rows wait or the last run is three hours old.
    static void checkSync();
    // A run from a command (isAuto false) or from the scheduler: the account, the base modules
    // and the learning rows of the modules first.
    static void startSync(bool isAuto);
    // After the download check: the recalculation an interrupted run left, the learning rows of
    // the modules, then the run.
    static void startSync2(bool isAuto);
    // The list counters when a run brought list rows, and the refresh of the pages; withTimes also
    // recalculates the learning times of the lists.
    static void afterSync(bool withTimes);

    // The page that asks what to do with local data before this device's first synchronisation,
    // the scheduler's start page, and the account login page whose callback runs after a
    // successful save. An opener set here (tests) takes their place.
    static void showSyncAskForDelete();
    static void showSyncStartDialog();
    static void openLoginPage(std::function<void()> callback = {});
    inline static std::function<void()> askForDeleteOpener;
    inline static std::function<void()> startDialogOpener;
    inline static std::function<void(std::function<void()>)> loginPageOpener;

    // The display task of the run in progress; none while no run goes on.
    inline static std::shared_ptr<MySyncDisplayThread> runningThread;
    // When checkSync last started a run or offered the start page, in milliseconds since the epoch.
    inline static int64_t lastAutoStartMillis = 0;
    // The learner closed the start page without synchronising: no more offers in this program run.
    inline static bool askDeclined = false;

    const bool isAuto;

private:
    // checkModuleRows false after the learning rows were just brought up to date: a module that
    // is still out of line does not start another round.
    static void startSync(bool isAuto, bool checkModuleRows);
    static void startSync2(bool isAuto, bool checkModuleRows);
    // Recalculates every list when an interrupted run left the mark; true when it did.
    static bool recalculateWhenMarked();
};
