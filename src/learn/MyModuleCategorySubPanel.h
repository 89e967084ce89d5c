#pragma once

#include "learn/MyCategorySubPanel.h"

#include <memory>

// The category browser of one module's lists; it adds nothing but its own class slot.
class MyModuleCategorySubPanel : public MyCategorySubPanel {
public:
    using MyCategorySubPanel::MyCategorySubPanel;
    // A new page, stored in the module slot.
    static std::shared_ptr<MyModuleCategorySubPanel> create(MyAppMainPanel &mainPanel);
    static std::shared_ptr<MyModuleCategorySubPanel> kept() { return s_kept; }
    static void forgetKept() { s_kept.reset(); }

private:
    inline static std::shared_ptr<MyModuleCategorySubPanel> s_kept;
};
