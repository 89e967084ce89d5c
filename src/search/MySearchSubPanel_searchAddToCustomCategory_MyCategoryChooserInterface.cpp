#include "search/MySearchSubPanel_searchAddToCustomCategory_MyCategoryChooserInterface.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "search/MySearchDataStore.h"
#include "search/MySearchSubPanel.h"
#include "util/MyUtil.h"

void MySearchSubPanel_searchAddToCustomCategory_MyCategoryChooserInterface::categoryChooserInterface(const Text &categoryCode, const Text &, const Text &wordCode, const Text &,
                                    const Text &, const Text &, const Text &, const Value &)
{
    MyUtil::runReportingErrors([&] {
        MySearchSubPanel *page = MySearchSubPanel::mySearchSubPanel;
        if (!page)
            return;
        page->operation_set_searchCategoryToAdd_value(categoryCode);
        page->mainPanel.mustRefreshAll();
        // The chooser's caption may carry the member mark; the list's own name is wanted.
        const Text name = AppUtil::getSysDataDb().getLearnCategoryName(MySearchDataStore::CUSTOM, categoryCode);
        page->searchAddToCustomCategory2(categoryCode, name, wordCode);
    });
}
