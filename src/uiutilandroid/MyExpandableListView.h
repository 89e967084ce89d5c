#pragma once

#include "uiutilandroid/MyExpandableListAdapter.h"
#include "uiutilandroid/ScrollController.h"
#include "uiutilandroid/View.h"

#include <functional>
#include <memory>

// The model of a two-level list. The open state of every group is the group's flag in the
// adapter's table: screens set it before a build, the list writes it at every user toggle.
class MyExpandableListView : public View {
public:
    using GroupListener = std::function<void(int64_t group)>;

    MyExpandableListView();

    std::shared_ptr<ScrollController> scrollController;
    // Run inside a rebuild of the page after the user opened (closed) a group; without one a
    // toggle only redraws the group.
    GroupListener onGroupExpand;
    GroupListener onGroupCollapse;

    const std::shared_ptr<MyExpandableListAdapter> &getExpandableListAdapter() const { return m_adapter; }
    void setAdapter(std::shared_ptr<MyExpandableListAdapter> adapter) { m_adapter = std::move(adapter); }
    void setOnGroupExpandListener(GroupListener listener) { onGroupExpand = std::move(listener); }
    void setOnGroupCollapseListener(GroupListener listener) { onGroupCollapse = std::move(listener); }
    // Runs after every change of the scroll position; the same listener is added only once.
    void setOnScrollListener(ListenerList::Listener listener) { scrollController->addListener(std::move(listener)); }

    // Stores the group as open; nothing is rebuilt and no listener runs.
    void expandGroup(int64_t group) { m_adapter->setGroupExpanded(group, true); }
    void expandAllGroups();
    bool isGroupExpanded(int64_t group) const { return m_adapter->isGroupExpanded(group); }

    // 0, with a console line, before the list is shown; a state error when shown twice.
    double getScrollY() const;
    double getScrollMaxPosition() const;

    Twin buildCustomWidget(WidgetState *state) override;

private:
    bool attached() const;

    std::shared_ptr<MyExpandableListAdapter> m_adapter;
};
