#pragma once

#include "learn/MyLearnProperties.h"
#include "learn/MyModuleCategorySubCategory.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// What the learning start screen hands an exercise page once the page is open: the session, the
// selection and the flags it sets for this run only. Each exercise page implements the receiver
// and puts its newest object into the slot of its route when it is built, so the start screen
// (and the count-down page, which restarts a waiting page's player) never names the page classes.
struct MyLearnExerciseStart {
    std::shared_ptr<MyLearnProperties> session;
    std::optional<MyModuleCategorySubCategory> selection;
    bool guidedMode = false;
    bool carMode = false;
};

class MyLearnExerciseHandOver {
public:
    virtual ~MyLearnExerciseHandOver() = default;

    // The stand-alone start of an exercise page on the handed session and selection; the search
    // page is never started so.
    virtual void startFromLearnStart(const MyLearnExerciseStart &start) { (void)start; }
    // Plays on after a message or count-down page closed above it; pages without a player ignore it.
    virtual void restartPlayerAfterCountDown() {}
    // The search page ("/search"): lists the words of one list that pass the four include flags.
    virtual void loadModuleWordList(const std::optional<QString> &moduleCode, const std::optional<QString> &categoryCode,
                                    const std::optional<QString> &subCategoryCode, bool known, bool unknown,
                                    bool checked, bool unchecked)
    {
        (void)moduleCode, (void)categoryCode, (void)subCategoryCode, (void)known, (void)unknown, (void)checked,
            (void)unchecked;
    }
    // The search page: an own list was renamed or deleted, so its target-list button is read again.
    virtual void refreshSearchCategoryToAddButtonText() {}

    // The newest page object of a route ("/play", "/learn_choose", ...), or none once it is gone.
    static std::shared_ptr<MyLearnExerciseHandOver> current(const QString &route)
    {
        const auto found = pages().find(route);
        return found == pages().end() ? nullptr : found->second.lock();
    }
    static void setCurrent(const QString &route, const std::shared_ptr<MyLearnExerciseHandOver> &page)
    {
        pages()[route] = page;
    }
    // Tests start each case with empty slots.
    static void forgetAll() { pages().clear(); }

private:
    static std::map<QString, std::weak_ptr<MyLearnExerciseHandOver>> &pages()
    {
        static std::map<QString, std::weak_ptr<MyLearnExerciseHandOver>> table;
        return table;
    }
};
