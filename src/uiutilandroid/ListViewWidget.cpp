#include "uiutilandroid/ListViewWidget.h"

#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/ListViewA.h"
#include "uiutilandroid/TwinFrame.h"

ListViewWidget::ListViewWidget(ListViewA &model, WidgetState *state)
    : ViewWidgetAttributes(state, &model), m_listView(model)
{
}

void ListViewWidget::takeOfferedHeight(ViewWidget &twin)
{
    if (twin.getHeightConstraint() == View::WRAP_CONTENT) {
        twin.attributes().layout_height = View::MATCH_PARENT;
        twin.flags.needHeight = true;
    }
}

void ListViewWidget::construct()
{
    ViewWidget::construct();
    takeOfferedHeight(*this);
}

ChainPlan ListViewWidget::build() const { return build_all({.withClickLayer = false}); }

void ListViewWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *area = frame.element<LazyRowArea>();
    // The adapter is the model's; the rows made later, while scrolling, keep it alive.
    area->setContent(m_listView.getCount(), [adapter = m_listView.adapter, state = state()](int64_t i) {
        return adapter->getView(i, state);
    });
    m_listView.scrollController->attach(area);
}
