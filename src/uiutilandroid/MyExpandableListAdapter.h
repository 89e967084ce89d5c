#pragma once

#include "uiutilandroid/MyExpandableDatasore.h"
#include "uiutilandroid/Twin.h"

#include <QRgb>

#include <cstdint>
#include <memory>

class WidgetState;

// The rows of a two-level list: owns the group table, forwards to it, and makes the elements of
// group headers and child rows. Screens derive their own adapters and override the two views.
class MyExpandableListAdapter {
public:
    MyExpandableListAdapter();
    virtual ~MyExpandableListAdapter();

    std::shared_ptr<MyExpandableDatasore> groupDS;
    // 0xAARRGGBB colours; -1 is the program's foreground colour.
    int64_t groupTextColor = -1;
    int64_t childTextColor = -1;

    int64_t addGroup(const std::optional<QString> &title, const Value &source = {});
    int64_t addChild(int64_t group, const std::optional<QString> &title, const Value &object, const Value &image);
    int64_t getGroupCount() const { return groupDS->getGroupCount(); }
    int64_t getChildrenCount(int64_t group) const { return groupDS->getChildrenCount(group); }
    std::optional<QString> getGroupTitle(int64_t group) const { return groupDS->getGroupTitle(group); }
    void setGroupTitle(int64_t group, const std::optional<QString> &title) { groupDS->setGroupTitle(group, title); }
    void setGroupObj(int64_t group, const Value &object) { groupDS->setGroupObj(group, object); }
    void setGroupExpanded(int64_t group, bool expanded) { groupDS->setGroupExpanded(group, expanded); }
    bool isGroupExpanded(int64_t group) const { return groupDS->isGroupExpanded(group); }
    QString getChildTitle(int64_t group, int64_t child) const { return groupDS->getChildTitle(group, child); }
    std::optional<QString> getChildSubTitle(int64_t group, int64_t child) const
    {
        return groupDS->getChildSubTitle(group, child);
    }
    Value getChildObj(int64_t group, int64_t child) const { return groupDS->getChildObj(group, child); }
    // Every group goes, and its children with it.
    void removeAll() { groupDS->removeAllRows(); }

    // The group title as plain text in the group colour at the icon text size; a group without
    // title is a state error.
    virtual Twin getGroupView(int64_t group, WidgetState *state);
    // Title and second line ("" when unset) in the child colour at the icon text size, with no
    // tap action.
    virtual Twin getChildView(int64_t group, int64_t child, WidgetState *state);

protected:
    static QRgb resolvedColor(int64_t color);
};
