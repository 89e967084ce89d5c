#pragma once

#include "uiutilandroid/ImageSource.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MyCategoryChooserInterface;
class MyDownloadSite;
class Date;
class MyLearnProperties;
class MyLearnStartSubPanel;
class MyModuleCategorySubCategory;
class MyNavigationDrawerManager;
class MyObject;
class MySearchAddToCustomCategorySubPanel;

// The shell's operations: the start-up steps, the window's geometry and the program's exit;
// for screens, the openers of every page, the download check before opening, the side drawer with
// its menus, and the picture tables of lists and word states.
class AppUIUtil {
public:
    // The settings at start-up (errors of the unguarded first steps reach the caller), the
    // tool-bar default, then the start function: translation switched on and the continuation.
    static void initAppMain(const std::function<void()> &continuation);

    // Gives the window its stored geometry (800 x 600 centred without a stored width) and shows
    // it, then registers the listener that stores later changes.
    static void restoreWindow();

    // The checks of a start, in their order: task A starts the news, recommendation and update
    // checks one after another; task B, the synchronisation check, runs after it. Each entry may
    // be replaced (tests); an entry that fails does not stop the next.
    struct StartChecks {
        std::function<void()> newsCheck;
        std::function<void()> recommendationCheck;
        std::function<void()> updateCheck;
        std::function<void()> syncCheck;
    };
    static StartChecks &startChecks();
    // Schedules tasks A and B 1000 ms from now; each does nothing when the main window is gone.
    static void scheduleStartTasks();
    static constexpr int64_t startTaskDelayMs = 1000;

    // Asks every open page, top first, whether it may close (a page that refuses asks its own
    // question and the program goes on), runs their close steps, then, with exit, ends the
    // process with code 0.
    static void windowClosing(bool exit);

    using Action = std::function<void()>;

    // --- openers
    // Each returns at once and does nothing while there is no main window. "Bring forward"
    // openers close the pages above a stacked page of their kind, else show the kept page
    // object again, else push their route 200 ms later; the others always push.
    static void openAndLoadModuleSubPanel();
    static void openAndLoadCategorySubPanel();
    // After the download checks of the module ("MIN" first, unless it is built in).
    static void openAndLoadModuleCategorySubPanel(const QString &moduleCode);
    // action runs once the search page is in front: on its first opening after the page is set
    // up and focused, on a later one at once, and also when the stacked page is brought forward.
    static void openAndLoadSearchSubPanel(Action action = nullptr, bool focus = true);
    static void openAndLoadSearchSharedSubPanel();
    static void openAndLoadGameHistorySubPanel();
    static void openAndLoadGameStudentSubPanel(int64_t gameId = 0);
    // The learning start screen for the selection with new session settings. Own lists open after
    // the base-data check whatever its outcome; a module without an installed file gets an error
    // box and opens nothing.
    static void startLearnStartSubPanel(const MyModuleCategorySubCategory &selection);
    // The route arguments: "moduleCategorySubCategory" and "learnProperties" (read them with
    // MyObjectBox), "goToParametersPanelSaveRunnable" (a MyRunnable, or none), "guidedMode".
    static void startLearnStartSubPanel2(const MyModuleCategorySubCategory &selection,
                                         std::shared_ptr<MyLearnProperties> learnProperties,
                                         Action goToParametersPanelSaveRunnable, bool guidedMode = false);
    // The teacher game with the selection; no deadline makes a live game, a date a homework open
    // until then. The nine route arguments in the order of the parameters.
    static void openGameTeacherSubPanel(const MyModuleCategorySubCategory &selection,
                                        const std::optional<Date> &expirationDateTime, bool againstComputerOpponents,
                                        const std::optional<QString> &categoryImageUrl,
                                        const std::optional<QString> &categoryLang1,
                                        const std::optional<QString> &categoryLang2,
                                        const std::optional<QString> &categoryIsQuiz,
                                        const std::optional<QString> &categoryQuizHeaderXml,
                                        const Value::VectorPtr &playItemWordCodeV);
    static void openLearnPlaySubPanel(Action runAfterOpen);
    static void openLearnChooseSubPanel(Action runAfterOpen);
    static void openLearnWriteSubPanel(Action runAfterOpen);
    static void openLearnPairSubPanel(Action runAfterOpen);
    static void openLearnTellSubPanel(Action runAfterOpen);
    // After the microphone permission.
    static void openLearnRecognizerSubPanel(Action runAfterOpen);
    static void openLearnRecognizerSubPanel2(Action runAfterOpen);
    static void openAndLoadLearnMessageSubPanel(const QString &title, const QString &description,
                                                const QString &imageUrl);
    static void openAndLoadLearnCountDownSubPanel();
    static void openCategoryEditSubPanel(Action runAfterOpen);
    static void openDownloadSharedSubPanel(Action runAfterOpen);
    // The word without its parts in braces and in square brackets.
    static void openImageSearchSubPanel(const QString &word, const std::shared_ptr<MyObject> &listener);
    // The add-to-own-list page for the word and the own list; without a list code the learner
    // first chooses one, and cancelling the choice opens nothing.
    static void openSearchAddToCustomCategorySubPanel(std::shared_ptr<MyCategoryChooserInterface> listener,
                                                      const std::optional<QString> &categoryCode,
                                                      const std::optional<QString> &wordCode,
                                                      const std::optional<QString> &word,
                                                      const std::optional<QString> &meaning);
    // The add-to-own-list page the route table built last, where its opener finds it.
    inline static std::weak_ptr<MySearchAddToCustomCategorySubPanel> mySearchAddToCustomCategorySubPanel;

    // The newest learning start screen, filled by its constructor; the menu button reaches it.
    inline static MyLearnStartSubPanel *myLearnStartSubPanel = nullptr;

    // --- download check before opening
    // Makes sure the site's catalogue is recent enough (forced: refreshed today by this version)
    // and that the module (or the minimum set "MIN") is installed, showing the refresh and
    // download pages where needed; then runs continuation, or cancel when a needed step was
    // given up. Returns at once when a page is shown.
    static void runWithDownloadCheck(Action continuation, Action cancel, const QString &moduleCode, bool forced);
    static void runWithDownloadCheck2(Action continuation, Action cancel, const std::shared_ptr<MyDownloadSite> &site,
                                      const QString &moduleCode);
    // When the learning rows of an installed module are out of line with its file, brings every
    // module's rows up to date in a progress task, then runs afterUpdate, and returns true; false
    // (nothing done) when all are in line.
    static bool updateLearningRowsWhenNeeded(Action afterUpdate);

    // --- side drawer and menus
    static MyNavigationDrawerManager &init_slidingMenu();
    // Opens the drawer over the current page; its rows and counts are made anew.
    static void openSlidingMenu();
    static void languageChooser();
    static void syncChooser();
    // The account login page; callback runs after a successful save has closed it.
    static void showLoginPage(std::function<void()> callback = {});
    static void openBlogWindow();
    // A new About page.
    static void openAboutPanel();

    // --- pictures of lists and word states
    // The picture of a word-list code; "category_other.jpg" for a code it does not know.
    static ImageSource getCategoryResId(const std::optional<QString> &categoryCode);
    static QString getCategoryImageName(const std::optional<QString> &categoryCode);
    // The state icon of a known level: below 0 none, 5 and above the top one.
    static ImageSource getKnownCheckedImageId(int64_t knownLevel);
    static QString getKnownCheckedImageName(int64_t knownLevel);
};
