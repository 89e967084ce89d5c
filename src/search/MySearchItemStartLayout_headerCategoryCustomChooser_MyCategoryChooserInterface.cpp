#include "search/MySearchItemStartLayout_headerCategoryCustomChooser_MyCategoryChooserInterface.h"

#include "search/MySearchItemStartLayout.h"
#include "util/MyUtil.h"

void MySearchItemStartLayout_headerCategoryCustomChooser_MyCategoryChooserInterface::categoryChooserInterface(
    const Text &categoryCode, const Text &, const Text &, const Text &, const Text &, const Text &, const Text &,
    const Value &)
{
    MyUtil::runReportingErrors([&] { m_row->headerCategoryCustomChooser2(categoryCode); });
}
