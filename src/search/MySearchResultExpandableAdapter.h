#pragma once

#include "db/MyWordData.h"
#include "search/MySearchDataStore.h"
#include "uiutilandroid/MyExpandableListAdapter.h"
#include "uiutilandroid/ShownRows.h"

#include <cstdint>
#include <memory>
#include <utility>

class MySearchHeaderLayout;
class MySearchItemLayout;
class MySearchItemStartLayout;

// The search list's rows: group 0 is the settings row, every other child one hit of sourceDS,
// carrying the hit's row index as its object. Rows are filled each time the list shows them; the
// control objects of each place serve it as long as a frame of the list shows them.
class MySearchResultExpandableAdapter : public MyExpandableListAdapter {
public:
    MySearchResultExpandableAdapter();
    ~MySearchResultExpandableAdapter() override;

    // A new empty result table; the groups stay until the page rebuilds them.
    void myInit();
    void clear() { myInit(); }

    Twin getGroupView(int64_t group, WidgetState *state) override;
    Twin getChildView(int64_t group, int64_t child, WidgetState *state) override;

    MySearchDataStorePtr sourceDS;
    // The settings row built last; null until the list showed it.
    std::shared_ptr<MySearchItemStartLayout> mySearchItemStartLayout;
    MyWordData::Texts enTokens;
    MyWordData::Texts huTokens;

private:
    Twin hitRow(int64_t group, int64_t child, WidgetState *state);

    ShownRows<std::pair<int64_t, int64_t>, MySearchItemLayout> m_rows;
    ShownRows<int64_t, MySearchHeaderLayout> m_headers;
    // The table whose broken row was reported: the page redraws at every player step, and one
    // box per table is enough.
    std::weak_ptr<MySearchDataStore> m_reportedTable;
};
