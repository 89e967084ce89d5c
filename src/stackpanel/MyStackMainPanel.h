#pragma once

#include "stackpanel/MyStackSubPanel.h"
#include "util/MyVector.h"

#include <memory>
#include <typeinfo>

// The main window's page stack: the interface pages now shown, bottom first. The page states
// keep it in step with the navigator; the queries here read it and the closing helpers change it
// only through the pops they cause. Classes are compared exactly: a page of a subclass is not a
// page of its base class.
class MyStackMainPanel {
public:
    using Page = std::shared_ptr<MyStackSubPanel>;

    virtual ~MyStackMainPanel() = default;

    // Set by mustRefreshAll; the next refresh pass reloads every stacked page and clears it.
    bool refreshAll = false;

    int getStackSubPanelCount() const { return int(m_stackSubPanelV.size()); }
    // The page at index (0 = bottom); an index outside the stack throws a range error.
    Page getStackSubPanel(int index) const { return m_stackSubPanelV.elementAt(index); }
    // The first index from the bottom that holds this very page object, or -1.
    int getStackSubPanelIndex(const MyStackSubPanel *page) const;
    // The n-th page from the top (1 = top), or null when fewer pages are stacked; n < 1 throws.
    Page getLastStackSubPanel(int n = 1) const;
    bool isLastStackSubPanel(const MyStackSubPanel *page) const;
    // The first page from the bottom of exactly this class, or null.
    Page getStackSubPanelByClass(const std::type_info &type) const;
    Page getBeforeLastStackSubPanel(const std::type_info &type) const { return getStackSubPanelByClass(type); }

    template <typename T> std::shared_ptr<T> getStackSubPanelByClass() const
    {
        return std::static_pointer_cast<T>(getStackSubPanelByClass(typeid(T)));
    }
    // True when the page found by class is the top page.
    template <typename T> bool isStackSubPanelOfClassLastOpened() const
    {
        const auto page = getStackSubPanelByClass(typeid(T));
        return page && isLastStackSubPanel(page.get());
    }

    // True when a learning start screen is on the stack and is its top page.
    bool isMyLearnStartSubPanelLastOpened() const;
    // True when a game screen is on the stack and is its top page.
    bool isMyGameTeacherSubPanelLastOpened() const;

    // Closes the page at index after asking it (when ask is set); it must be the top page.
    void closeStackSubPanel(int index, bool ask = true);
    // Closes the top page; the bottom page is never closed so.
    void goBack(bool ask = true);
    // Brings a stacked page to the front by closing the pages above it, from the top down,
    // stopping at the first page that refuses.
    void closeStackSubPanelsAfter(const MyStackSubPanel *page);
    // The refresh pass: every stacked page, bottom first, reloads (refresh-all) or checks.
    void checkRefreshPanel();

    // Upkeep by the page states.
    void addStackSubPanel(Page page) { m_stackSubPanelV.add(std::move(page)); }
    void removeStackSubPanel(const MyStackSubPanel *page);

private:
    static void dismissPage(const Page &page);

    MyVector<Page> m_stackSubPanelV;
};
