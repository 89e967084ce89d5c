#include "uiutilandroid/FrameLayoutWidget.h"

#include "uiutilandroid/FrameLayout.h"
#include "uiutilandroid/FrameStackLayout.h"
#include "uiutilandroid/Reconciler.h"
#include "uiutilandroid/TwinFrame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>

namespace {

// A child that reacts to the mouse: a click layer, or a control of the toolkit, anywhere inside it.
bool takesPresses(const QWidget &widget)
{
    if (const auto *frame = qobject_cast<const TwinFrame *>(&widget); frame && frame->plan().clickLayer)
        return true;
    if (qobject_cast<const QAbstractButton *>(&widget) || qobject_cast<const QLineEdit *>(&widget)
        || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSlider *>(&widget)
        || qobject_cast<const QAbstractScrollArea *>(&widget))
        return true;
    for (const QObject *child : widget.children())
        if (const auto *inner = qobject_cast<const QWidget *>(child); inner && takesPresses(*inner))
            return true;
    return false;
}

} // namespace

FrameLayoutWidget::FrameLayoutWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr) {}

FrameLayoutWidget &FrameLayoutWidget::frameLayout(FrameLayout &model)
{
    setModel(&model);
    return *this;
}

FrameLayoutWidget &FrameLayoutWidget::children(std::vector<Twin> children)
{
    m_children = std::move(children);
    return *this;
}

void FrameLayoutWidget::construct()
{
    ViewWidget::construct();
    for (const Twin &child : m_children) {
        child->flags.parentIsFrameLayout = true;
        const bool placesItself = child->attributes().layout_gravity.has_value();
        if ((child->flags.needWidth || placesItself) && getWidthConstraint() <= 0)
            flags.needWidth = true;
        if ((child->flags.needHeight || placesItself) && getHeightConstraint() <= 0)
            flags.needHeight = true;
    }
}

ChainPlan FrameLayoutWidget::build() const { return build_all({}); }

void FrameLayoutWidget::realiseElement(TwinFrame &frame, Reconciler &reconciler) const
{
    const auto frames = reconciler.realiseChildren(m_children, frame, &frame);
    // Text or a badge laid over a clickable sibling lets the press through to it.
    for (TwinFrame *child : frames)
        child->setAttribute(Qt::WA_TransparentForMouseEvents, !takesPresses(*child));
    frame.contentLayout<FrameStackLayout>()->setFrames(frames);
}
