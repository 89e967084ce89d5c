#include "uiutilandroid/MyExpandableListViewWidget.h"

#include "prgutil/FontProperty.h"
#include "uiutilandroid/ExpandableRows.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/GroupArrows.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/WidgetState.h"

#include <QMetaObject>
#include <QPointer>

namespace {

void fillRows(LazyRowArea *area, MyExpandableListView *view, WidgetState *state, QRgb iconColor);

// Stores the group's new state, then either runs the matching listener inside a rebuild of the
// page or, without one, lays the rows out again.
void toggleGroup(MyExpandableListView &view, WidgetState *state, LazyRowArea *area, int64_t group, QRgb iconColor)
{
    const auto &adapter = view.getExpandableListAdapter();
    const bool open = !adapter->isGroupExpanded(group);
    adapter->setGroupExpanded(group, open);
    if (const auto &listener = open ? view.onGroupExpand : view.onGroupCollapse) {
        ViewWidget::state_setState(state, [listener, group] { listener(group); });
        return;
    }
    // From the event loop: the tap that asked is still being delivered to the header.
    QMetaObject::invokeMethod(
        area, [area = QPointer<LazyRowArea>(area), view = &view, state, iconColor] {
            if (area)
                fillRows(area, view, state, iconColor);
        },
        Qt::QueuedConnection);
}

// The group's own view spans the whole row; the list's arrow layer draws the arrow over its right
// end.
Twin groupHeader(LazyRowArea *area, MyExpandableListView *view, WidgetState *state, QRgb iconColor, int64_t g)
{
    const auto &adapter = view->getExpandableListAdapter();
    constexpr int64_t padding = GroupArrows::headerPadding;
    FrameLayoutWidget header = FrameLayoutWidget(nullptr)
                                   .layout_width(View::MATCH_PARENT)
                                   .paddingTop(padding)
                                   .paddingBottom(padding)
                                   .children({adapter->getGroupView(g, state)});
    // Without a state the tap runs at once: only a listener's step rebuilds the page.
    header.attributes().onClicked = [view, state, area, g, iconColor] { toggleGroup(*view, state, area, g, iconColor); };
    return header;
}

// One lazy row per group header and per child of an open group, so an open group, too, makes
// only its rows in view.
void fillRows(LazyRowArea *area, MyExpandableListView *view, WidgetState *state, QRgb iconColor)
{
    const auto adapter = view->getExpandableListAdapter();
    auto rows = std::make_shared<const ExpandableRows>(*adapter);
    GroupArrows::of(area)->setRows(rows, iconColor);
    area->setContent(rows->count(), [rows, adapter, area, view, state, iconColor](int64_t i) -> Twin {
        const auto [g, c] = rows->at(i);
        return c < 0 ? groupHeader(area, view, state, iconColor, g) : adapter->getChildView(g, c, state);
    });
}

} // namespace

MyExpandableListViewWidget::MyExpandableListViewWidget(MyExpandableListView &model, WidgetState *state)
    : ViewWidgetAttributes(state, &model), m_listView(model), m_iconColor(QRgb(FontProperty::getProgramForeground()))
{
}

void MyExpandableListViewWidget::construct()
{
    ViewWidget::construct();
    ListViewWidget::takeOfferedHeight(*this);
}

ChainPlan MyExpandableListViewWidget::build() const { return build_all({.withClickLayer = false}); }

void MyExpandableListViewWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *area = frame.element<LazyRowArea>();
    fillRows(area, &m_listView, state(), m_iconColor);
    m_listView.scrollController->attach(area);
}
