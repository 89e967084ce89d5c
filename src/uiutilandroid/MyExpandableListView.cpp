#include "uiutilandroid/MyExpandableListView.h"

#include "uiutilandroid/MyExpandableListViewWidget.h"

MyExpandableListView::MyExpandableListView()
    : scrollController(std::make_shared<ScrollController>()), m_adapter(std::make_shared<MyExpandableListAdapter>())
{
}

void MyExpandableListView::expandAllGroups()
{
    for (int64_t g = 0; g < m_adapter->getGroupCount(); ++g)
        expandGroup(g);
}

bool MyExpandableListView::attached() const
{
    if (scrollController->attachedCount() > 0)
        return true;
    ViewWidget::consoleLine(QStringLiteral("?? ScrollController not attached to any scroll views."));
    return false;
}

double MyExpandableListView::getScrollY() const { return attached() ? scrollController->position() : 0; }

double MyExpandableListView::getScrollMaxPosition() const
{
    return attached() ? scrollController->maxPosition() : 0;
}

Twin MyExpandableListView::buildCustomWidget(WidgetState *state) { return MyExpandableListViewWidget(*this, state); }
