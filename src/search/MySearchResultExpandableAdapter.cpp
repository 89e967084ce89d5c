#include "search/MySearchResultExpandableAdapter.h"

#include "search/MySearchHeaderLayout.h"
#include "search/MySearchItemLayout.h"
#include "search/MySearchItemStartLayout.h"
#include "uiutilandroid/SpaceWidget.h"
#include "util/MyUtil.h"

MySearchResultExpandableAdapter::MySearchResultExpandableAdapter() { myInit(); }

MySearchResultExpandableAdapter::~MySearchResultExpandableAdapter() = default;

void MySearchResultExpandableAdapter::myInit() { sourceDS = std::make_shared<MySearchDataStore>(); }

Twin MySearchResultExpandableAdapter::getGroupView(int64_t group, WidgetState *state)
{
    auto header = m_headers.find(group);
    if (!header || header->state != state)
        header = std::make_shared<MySearchHeaderLayout>(state);
    try {
        header->myValueInit(getGroupTitle(group));
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    return m_headers.show(group, header, header->build());
}

Twin MySearchResultExpandableAdapter::getChildView(int64_t group, int64_t child, WidgetState *state)
{
    if (group == 0) {
        if (!mySearchItemStartLayout || mySearchItemStartLayout->state != state)
            mySearchItemStartLayout = std::make_shared<MySearchItemStartLayout>(state);
        mySearchItemStartLayout->myValueInit();
        return mySearchItemStartLayout->build();
    }
    try {
        return hitRow(group, child, state);
    } catch (...) {
        m_rows.forget({group, child});
        if (m_reportedTable.lock() != sourceDS) {
            m_reportedTable = sourceDS;
            MyUtil::msgError(std::current_exception());
        }
        return SpaceWidget(0, state);
    }
}

// The row's controls are filled afresh at every build; the same control objects serve the same
// place of the list while it is shown, so the widgets on screen are updated rather than made again.
Twin MySearchResultExpandableAdapter::hitRow(int64_t group, int64_t child, WidgetState *state)
{
    const int64_t index = getChildObj(group, child).toInt();
    auto row = m_rows.find({group, child});
    // A row past the table shows the layout's placeholders, which only a new row has.
    if (!row || row->state != state || index >= sourceDS->getRowCount())
        row = std::make_shared<MySearchItemLayout>(state);
    row->myValueInit(sourceDS, index, enTokens, huTokens);
    return m_rows.show({group, child}, row, row->build());
}
