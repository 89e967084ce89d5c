#include "uiutilandroid/MyExpandableListViewWidget.h"

#include "prgutil/FontProperty.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/WidgetState.h"

#include <QMetaObject>
#include <QPointer>

namespace {

constexpr int64_t headerPadding = 8;
constexpr double arrowSize = 16;

// Stores the group's new state, then either runs the matching listener inside a rebuild of the
// page or, without one, redraws the group's row alone.
void toggleGroup(MyExpandableListView &view, WidgetState *state, LazyRowArea *area, int64_t group)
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
        area, [area = QPointer<LazyRowArea>(area), group] {
            if (area)
                area->refreshRow(group);
        },
        Qt::QueuedConnection);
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
    MyExpandableListView *view = &m_listView;
    const auto adapter = m_listView.getExpandableListAdapter();
    const auto groupRow = [view, adapter, state = state(), area, iconColor = m_iconColor](int64_t g) -> Twin {
        const bool open = adapter->isGroupExpanded(g);
        // Made whether the group is open or not; only an open group shows them.
        std::vector<Twin> children;
        for (int64_t c = 0; c < adapter->getChildrenCount(g); ++c)
            children.push_back(adapter->getChildView(g, c, state));
        LinearLayoutWidget header = LinearLayoutWidget(nullptr)
                                        .layout_width(View::MATCH_PARENT)
                                        .gravity(QStringLiteral("center_vertical"))
                                        .padding(headerPadding)
                                        .children({adapter->getGroupView(g, state),
                                                   SpaceWidget(0, nullptr).layout_width(View::MATCH_PARENT),
                                                   TextViewWidget(nullptr)
                                                       .text(open ? QStringLiteral("\u25B4") : QStringLiteral("\u25BE"))
                                                       .color(iconColor)
                                                       .fontSize(arrowSize)});
        // Without a state the tap runs at once: only a listener's step rebuilds the page.
        header.attributes().onClicked = [view, state, area, g] { toggleGroup(*view, state, area, g); };
        std::vector<Twin> row{std::move(header)};
        if (open)
            row.push_back(LinearLayoutWidget(nullptr).isColumn(true).layout_width(View::MATCH_PARENT).children(
                std::move(children)));
        return LinearLayoutWidget(nullptr).isColumn(true).layout_width(View::MATCH_PARENT).children(std::move(row));
    };
    area->setContent(adapter->getGroupCount(), groupRow);
    m_listView.scrollController->attach(area);
}
