#include "downloadimage/MyImageSearchResultAdapter.h"

#include "downloadimage/MyImageSearchItemLayout.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "uiutilandroid/ViewWidget.h"
#include "util/MyUtil.h"

MyImageSearchResultAdapter::MyImageSearchResultAdapter(MyImageSearchSubPanel &search)
    : table(std::make_shared<MyImageSearchDataStore>()), m_search(search)
{
}

MyImageSearchResultAdapter::~MyImageSearchResultAdapter() = default;

void MyImageSearchResultAdapter::myInit() { table = std::make_shared<MyImageSearchDataStore>(); }

int64_t MyImageSearchResultAdapter::getCount() const { return table->getRowCount(); }

Twin MyImageSearchResultAdapter::getView(int64_t position, WidgetState *state)
{
    auto cell = std::make_shared<MyImageSearchItemLayout>(state, m_search);
    // A closed search may still be drawn once more; it fetches nothing then.
    if (position < getCount() && !m_search.isClosed()) {
        try {
            cell->myValueInit(*table, position);
        } catch (...) {
            MyUtil::msgError(std::current_exception());
        }
    }
    Twin tile = cell->build();
    tile->keptObjects = std::move(cell);
    return tile;
}
