#pragma once

#include "downloadshared/MySearchSharedDataStore.h"
#include "uiutilandroid/MyExpandableListAdapter.h"
#include "uiutilandroid/ShownRows.h"

#include <cstdint>
#include <memory>
#include <utility>

class MySearchSharedHeaderLayout;
class MySearchSharedItemLayout;

// The rows of the shared-list list: each child holds, as its object, its row number in table.
// The control objects of each place serve it as long as a frame of the list shows them.
class MySearchSharedResultExpandableAdapter : public MyExpandableListAdapter {
public:
    MySearchSharedResultExpandableAdapter();
    ~MySearchSharedResultExpandableAdapter() override;

    // A new empty table and no group.
    void myInit();
    // One open group with that title holding every row.
    void splitIntoOneGroup(const QString &groupTitle);
    // A closed group per run of rows with the same folder name, titled with the name (a module's
    // name when it is a module code) and its row count. A row without a folder name joins the
    // group before it; rows without one at the start form a group titled with the count alone.
    void splitIntoFolderGroups();
    // The page's rows appended to the table and to the last group.
    void appendPage(const MySearchSharedDataStore &page);

    Twin getGroupView(int64_t group, WidgetState *state) override;
    Twin getChildView(int64_t group, int64_t child, WidgetState *state) override;

    MySearchSharedDataStorePtr table;

private:
    ShownRows<std::pair<int64_t, int64_t>, MySearchSharedItemLayout> m_rows;
    ShownRows<int64_t, MySearchSharedHeaderLayout> m_headers;
};
