#include "learn/MyModuleCategorySubPanel.h"

std::shared_ptr<MyModuleCategorySubPanel> MyModuleCategorySubPanel::create(MyAppMainPanel &mainPanel)
{
    s_kept = std::make_shared<MyModuleCategorySubPanel>(mainPanel);
    return s_kept;
}
