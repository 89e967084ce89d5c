#include "uiutilandroid/LinearLayoutWidget.h"

#include "uiutilandroid/BoxLayoutItems.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/Reconciler.h"
#include "uiutilandroid/TwinFrame.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

using Align = LinearLayoutWidget::Align;

Qt::Alignment crossFlag(bool column, Align a)
{
    switch (a) {
    case Align::Start: return column ? Qt::AlignLeft : Qt::AlignTop;
    case Align::Center: return column ? Qt::AlignHCenter : Qt::AlignVCenter;
    case Align::End: return column ? Qt::AlignRight : Qt::AlignBottom;
    }
    return {};
}

void setPolicy(QWidget &w, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy p = w.sizePolicy();
    if (p.horizontalPolicy() == horizontal && p.verticalPolicy() == vertical)
        return;
    p.setHorizontalPolicy(horizontal);
    p.setVerticalPolicy(vertical);
    w.setSizePolicy(p);
}

// A row or column whose children all keep their size gets stretches where the free space goes.
void addAlignmentStretches(std::vector<BoxLayoutItems::Item> &items, Align main)
{
    if (main != Align::Start)
        items.insert(items.begin(), BoxLayoutItems::Item{nullptr, 1, {}});
    if (main != Align::End)
        items.push_back(BoxLayoutItems::Item{nullptr, 1, {}});
}

} // namespace

LinearLayoutWidget::LinearLayoutWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr) {}

LinearLayoutWidget &LinearLayoutWidget::linearLayout(LinearLayout &model)
{
    m_linearLayout = &model;
    setModel(&model);
    return *this;
}

LinearLayoutWidget &LinearLayoutWidget::children(std::vector<Twin> children)
{
    m_children = std::move(children);
    return *this;
}

LinearLayoutWidget &LinearLayoutWidget::isColumn(bool column)
{
    m_isColumn = column;
    return *this;
}

LinearLayoutWidget &LinearLayoutWidget::alpha(double alpha)
{
    m_alpha = alpha;
    return *this;
}

LinearLayoutWidget &LinearLayoutWidget::infiniteHeightIsNotAllowed(bool notAllowed)
{
    m_infiniteHeightIsNotAllowed = notAllowed;
    return *this;
}

bool LinearLayoutWidget::isColumnConstraint() const
{
    if (m_linearLayout && m_linearLayout->orientation)
        return *m_linearLayout->orientation != 0;
    return m_isColumn;
}

void LinearLayoutWidget::construct()
{
    ViewWidget::construct();
    applyAlpha();
    const bool column = isColumnConstraint();
    for (const Twin &child : m_children) {
        child->flags.parentIsColumn = column;
        child->flags.parentIsRow = !column;
        if (auto lg = child->effectiveLayoutGravity())
            m_childLayoutGravity = std::move(lg);
        if (child->flags.needWidth && getWidthConstraint() <= 0)
            flags.needWidth = true;
        if (child->flags.needHeight && getHeightConstraint() <= 0)
            flags.needHeight = true;
    }
    if (m_infiniteHeightIsNotAllowed)
        guardInfiniteHeight();
}

void LinearLayoutWidget::applyAlpha()
{
    auto &color = attributes().backgroundColor;
    if (!m_alpha || !color)
        return;
    const double a = *m_alpha <= 1 ? *m_alpha * 255 : *m_alpha;
    color = (*color & 0x00FFFFFFu) | (QRgb(int(a) & 0xFF) << 24);
}

void LinearLayoutWidget::guardInfiniteHeight()
{
    if (hasHeight() || (getHeightConstraint() != View::MATCH_PARENT && !flags.needHeight))
        return;
    consoleLine(QStringLiteral("??????******  infiniteHeightIsNotAllowed:  height == View.MATCH_PARENT || "
                               "needUseExpandHeightInParent   id:")
                + idForConsole("?"));
    attributes().layout_height = 150;
    if (model() && model()->layout_height.value_or(1) != 0)
        model()->layout_height = 150;
    attributes().backgroundColor = layoutFaultColor;
    flags.needHeight = false;
}

LinearLayoutWidget::RowColumnPlan LinearLayoutWidget::build_linearlayoutRowColumn() const
{
    RowColumnPlan plan;
    plan.isColumn = isColumnConstraint();
    plan.mainSizeMax = (plan.isColumn ? getHeightConstraint() : getWidthConstraint()) == View::MATCH_PARENT;
    const auto g = m_childLayoutGravity ? m_childLayoutGravity : effectiveGravity();
    if (!g)
        return plan;
    const bool left = g->contains(u"left");
    const bool sideEnd = !left && g->contains(u"right");
    const bool center = g->contains(u"center|");
    const bool top = g->contains(u"top");
    const bool bottom = g->contains(u"bottom");
    if (plan.isColumn) {
        plan.cross = sideEnd ? Align::End : Align::Start;
        if (center) {
            plan.cross = plan.main = Align::Center;
        } else if (g->contains(u"center_horizontal")) {
            plan.cross = Align::Center;
            plan.main = Align::Start;
        } else {
            plan.main = g->contains(u"center_vertical") ? Align::Center : Align::Start;
        }
        if (top)
            plan.main = Align::Start;
        else if (bottom)
            plan.main = Align::End;
    } else {
        plan.main = sideEnd ? Align::End : Align::Start;
        if (center) {
            plan.cross = plan.main = Align::Center;
        } else if (g->contains(u"center_horizontal")) {
            plan.cross = Align::Start;
            plan.main = Align::Center;
        } else {
            plan.cross = g->contains(u"center_vertical") ? Align::Center : Align::Start;
        }
        if (top)
            plan.cross = Align::Start;
        else if (bottom)
            plan.cross = Align::End;
    }
    return plan;
}

ChainPlan LinearLayoutWidget::build() const { return build_all({}); }

void LinearLayoutWidget::realiseElement(TwinFrame &frame, Reconciler &reconciler) const
{
    const RowColumnPlan rc = build_linearlayoutRowColumn();
    const auto frames = reconciler.realiseChildren(m_children, frame, &frame);
    QBoxLayout *box = rc.isColumn ? static_cast<QBoxLayout *>(frame.contentLayout<QVBoxLayout>())
                                  : static_cast<QBoxLayout *>(frame.contentLayout<QHBoxLayout>());

    std::vector<BoxLayoutItems::Item> items;
    items.reserve(frames.size() + 2);
    bool anyFlex = false;
    for (TwinFrame *child : frames) {
        const ChainPlan &p = child->plan();
        const bool fillsCross = rc.isColumn ? p.fillsWidth() : p.fillsHeight();
        anyFlex = anyFlex || p.outerFlex;
        // A flexible child's content size is ignored, so flexible siblings share equally.
        const auto mainPolicy = p.outerFlex ? QSizePolicy::Ignored : QSizePolicy::Preferred;
        if (rc.isColumn)
            setPolicy(*child, QSizePolicy::Preferred, mainPolicy);
        else
            setPolicy(*child, mainPolicy, QSizePolicy::Preferred);
        items.push_back({child, p.outerFlex ? 1 : 0, fillsCross ? Qt::Alignment() : crossFlag(rc.isColumn, rc.cross)});
    }
    // A layout without children shows one empty text.
    auto *empty = frame.findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (frames.empty() && !empty)
        empty = new QLabel(&frame);
    else if (!frames.empty() && empty) {
        delete empty;
        empty = nullptr;
    }
    if (empty)
        items.push_back({empty, 0, crossFlag(rc.isColumn, rc.cross)});
    if (!anyFlex)
        addAlignmentStretches(items, rc.main);
    BoxLayoutItems::apply(*box, items);
}
