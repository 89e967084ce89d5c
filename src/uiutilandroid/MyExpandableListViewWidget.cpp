#include "uiutilandroid/MyExpandableListViewWidget.h"

#include "prgutil/FontProperty.h"
#include "uiutilandroid/ExpandableRows.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/GroupArrows.h"
#include "uiutilandroid/GroupHeaderTaps.h"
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
    // From the event loop: the tap that asked is still being delivered to the list.
    QMetaObject::invokeMethod(
        area, [area = QPointer<LazyRowArea>(area), view = &view, state, iconColor] {
            if (area)
                fillRows(area, view, state, iconColor);
        },
        Qt::QueuedConnection);
}

// A view that fills the row's width, or that neither paints nor places anything itself, is the
// same stretched over the row: it is the header's row, so the row costs no frame of its own.
bool spansTheRow(const ViewWidget &view)
{
    const auto &a = view.attributes();
    const View *model = view.model();
    if (a.visibility || (model && model->visibility))
        return false;
    if (view.getWidthConstraint() == View::MATCH_PARENT)
        return true;
    const bool paints = a.backgroundColor || a.backgroundImage || a.roundedCornerRadius
                        || (model && (model->backgroundColor || model->hasCornerRadius()));
    return view.getWidthConstraint() == View::WRAP_CONTENT && !paints && !view.effectiveGravity()
           && !view.clickHandler() && !(model && model->onLongClickListener);
}

// The group's own view with the header's padding above and below it, in the row's whole width;
// the list's view takes the header's taps and paints its hover shade (GroupHeaderTaps), and its
// arrow layer draws the arrow over the row's right end.
Twin groupHeader(MyExpandableListAdapter &adapter, WidgetState *state, int64_t g)
{
    constexpr int64_t padding = GroupArrows::headerPadding;
    Twin view = adapter.getGroupView(g, state);
    if (!view)
        return view;
    if (!spansTheRow(*view))
        return FrameLayoutWidget(nullptr)
            .layout_width(View::MATCH_PARENT)
            .paddingTop(padding)
            .paddingBottom(padding)
            .children({view});
    // Margins, not padding: outside what the view paints, where the frame around it had its padding.
    const ChainPlan::Insets margin = view->getMarginInsets().value_or(ChainPlan::Insets{});
    view->attributes().layout_marginTop = margin.top + padding;
    view->attributes().layout_marginBottom = margin.bottom + padding;
    return view;
}

// One lazy row per group header and per child of an open group, so an open group, too, makes
// only its rows in view.
void fillRows(LazyRowArea *area, MyExpandableListView *view, WidgetState *state, QRgb iconColor)
{
    const auto adapter = view->getExpandableListAdapter();
    auto rows = std::make_shared<const ExpandableRows>(*adapter);
    area->part<GroupArrows>()->setRows(rows, iconColor);
    area->part<GroupHeaderTaps>()->setRows(rows, [view, state, area, iconColor](int64_t g) {
        toggleGroup(*view, state, area, g, iconColor);
    });
    area->setContent(rows->count(), [rows, adapter, state](int64_t i) -> Twin {
        const auto [g, c] = rows->at(i);
        return c < 0 ? groupHeader(*adapter, state, g) : adapter->getChildView(g, c, state);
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
