#include "uiutilandroid/ScrollViewWidget.h"

#include "uiutilandroid/BoxLayoutItems.h"
#include "uiutilandroid/Reconciler.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/ShownRepaintFilter.h"
#include "uiutilandroid/TwinFrame.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

ScrollViewWidget::ScrollViewWidget(std::vector<Twin> children, WidgetState *state)
    : ViewWidgetAttributes(state, nullptr), m_children(std::move(children))
{
}

ScrollViewWidget &ScrollViewWidget::scrollView(ScrollViewA &model)
{
    m_scrollView = &model;
    setModel(&model);
    return *this;
}

void ScrollViewWidget::construct()
{
    ViewWidget::construct();
    if (getHeightConstraint() == View::WRAP_CONTENT) {
        attributes().layout_height = View::MATCH_PARENT;
        flags.needHeight = true;
    }
    for (const Twin &child : m_children) {
        child->flags.parentIsScrollView = true;
        if (child->flags.needWidth && getWidthConstraint() <= 0)
            flags.needWidth = true;
        guardChildHeight(*child);
    }
}

void ScrollViewWidget::guardChildHeight(ViewWidget &child) const
{
    if (child.getHeightConstraint() != View::MATCH_PARENT && !child.flags.needHeight)
        return;
    consoleLine(QStringLiteral("??????******  parentIsScrollView && height == MATCH_PARENT (e.g. "
                               "ScrollView+Stack+Position)  id:")
                + child.attributes().id.value_or(QStringLiteral("?")));
    child.attributes().layout_height = 150;
    if (View *model = child.model(); model && model->layout_height.value_or(1) != 0)
        model->layout_height = 150;
    child.attributes().backgroundColor = layoutFaultColor;
    child.flags.needHeight = false;
}

ChainPlan ScrollViewWidget::build() const { return build_all({.withClickLayer = false}); }

void ScrollViewWidget::realiseElement(TwinFrame &frame, Reconciler &reconciler) const
{
    auto *area = frame.element<QScrollArea>();
    if (!area->widget()) {
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *content = new QWidget;
        // A column taller than the view scrolls rather than squeezing its children below
        // their size hints (a wrapped text would lose its lines).
        content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        area->setWidget(content);
        // The scroll view shows what lies behind it, like every other element.
        content->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
        QScrollBar *bar = area->verticalScrollBar();
        ShownRepaintFilter::install(bar);
        ShownRepaintFilter::install(bar->parentWidget());
    }
    QWidget *content = area->widget();
    const auto frames = reconciler.realiseChildren(m_children, frame, content);
    std::vector<BoxLayoutItems::Item> items;
    items.reserve(frames.size() + 1);
    for (TwinFrame *child : frames)
        items.push_back({child, 0, {}});
    items.push_back({nullptr, 1, {}});
    BoxLayoutItems::apply(*static_cast<QBoxLayout *>(content->layout()), items);
    if (m_scrollView)
        m_scrollView->scrollController->attach(area);
}
