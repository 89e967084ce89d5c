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
    auto header = std::make_shared<MySearchHeaderLayout>(state);
    try {
        header->myValueInit(getGroupTitle(group));
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    m_headers[group] = header;
    return header->build();
}

Twin MySearchResultExpandableAdapter::getChildView(int64_t group, int64_t child, WidgetState *state)
{
    if (group == 0) {
        auto row = std::make_shared<MySearchItemStartLayout>(state);
        row->myValueInit();
        mySearchItemStartLayout = row;
        return row->build();
    }
    try {
        return hitRow(group, child, state);
    } catch (...) {
        m_rows.erase({group, child});
        if (m_reportedTable.lock() != sourceDS) {
            m_reportedTable = sourceDS;
            MyUtil::msgError(std::current_exception());
        }
        return SpaceWidget(0, state);
    }
}

Twin MySearchResultExpandableAdapter::hitRow(int64_t group, int64_t child, WidgetState *state)
{
    auto row = std::make_shared<MySearchItemLayout>(state);
    m_rows[{group, child}] = row;
    row->myValueInit(sourceDS, getChildObj(group, child).toInt(), enTokens, huTokens);
    return row->build();
}
