#pragma once

#include "downloadshared/MySearchSharedDataStore.h"
#include "uiutilandroid/MyExpandableListAdapter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class MySearchSharedHeaderLayout;
class MySearchSharedItemLayout;

// The rows of the shared-list list: each child holds, as its object, its row number in table.
// The control objects of each place are kept, since they are the state of the widgets on screen.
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
    std::map<std::pair<int64_t, int64_t>, std::shared_ptr<MySearchSharedItemLayout>> m_rows;
    std::map<int64_t, std::shared_ptr<MySearchSharedHeaderLayout>> m_headers;
};
