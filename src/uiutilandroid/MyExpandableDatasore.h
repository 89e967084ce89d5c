#pragma once

#include "util/MyDataStore.h"

#include <cstdint>
#include <memory>

// The data of a two-level list: one row per group, each holding its own table of child rows.
// Group and child indexes are row numbers in insertion order. Only getChildrenCount and
// isGroupExpanded take any index; the others take valid ones (the row table's error otherwise).
class MyExpandableDatasore : public MyDataStore {
public:
    enum GroupColumn : int64_t {
        GROUP_TITLE,
        CHILDREN_DS,
        GROUP_SOURCE,
        GROUP_BADGE,
        GROUP_OBJ,
        GROUP_OBJ2,
        GROUP_EXPANDED,
    };
    enum ChildColumn : int64_t {
        CHILD_TITLE,
        CHILD_SUBTITLE,
        CHILD_OBJ,
        CHILD_OBJ2,
        CHILD_IMAGE,
        CHILD_IMAGE2,
        CHILD_BADGE,
    };

    MyExpandableDatasore();

    // A new group with an empty child table; its index.
    int64_t addGroup(const std::optional<QString> &title, const Value &source = {});
    // A new child of group; its index.
    int64_t addChild(int64_t group, const std::optional<QString> &title, const Value &object, const Value &image);
    // An empty table with the child columns.
    static MyDataStorePtr getChildDatastore();
    MyDataStorePtr getChildrenDS(int64_t group) const;

    int64_t getGroupCount() const { return getRowCount(); }
    // 0 for an index outside the table.
    int64_t getChildrenCount(int64_t group) const;

    std::optional<QString> getGroupTitle(int64_t group) const;
    void setGroupTitle(int64_t group, const std::optional<QString> &title);
    Value getGroupSource(int64_t group) const { return getValueAt2(group, GROUP_SOURCE); }
    Value getGroupObj(int64_t group) const { return getValueAt2(group, GROUP_OBJ); }
    void setGroupObj(int64_t group, const Value &object) { setValueAt2(object, group, GROUP_OBJ); }
    Value getGroupObj2(int64_t group) const { return getValueAt2(group, GROUP_OBJ2); }
    void setGroupObj2(int64_t group, const Value &object) { setValueAt2(object, group, GROUP_OBJ2); }
    void setGroupExpanded(int64_t group, bool expanded) { setValueAt2(expanded, group, GROUP_EXPANDED); }
    // False for an index outside the table and for a group never opened or closed.
    bool isGroupExpanded(int64_t group) const;

    // The title, else the text form of the child's object, else "".
    QString getChildTitle(int64_t group, int64_t child) const;
    std::optional<QString> getChildSubTitle(int64_t group, int64_t child) const;
    Value getChildObj(int64_t group, int64_t child) const;
};
