#include "uiutilandroid/ViewHost.h"

#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewWidget.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace {

// The root fills the page along a MATCH_PARENT side, else keeps its size at the top left.
Qt::Alignment rootAlignment(const ViewWidget &root)
{
    Qt::Alignment alignment;
    if (root.getWidthConstraint() != View::MATCH_PARENT)
        alignment |= Qt::AlignLeft;
    if (root.getHeightConstraint() != View::MATCH_PARENT)
        alignment |= Qt::AlignTop;
    return alignment;
}

} // namespace

ViewHost::ViewHost(BuildFunction build, QWidget *parent) : QWidget(parent), m_build(std::move(build))
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
}

ViewHost::~ViewHost() = default;

void ViewHost::markNeedsBuild()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &ViewHost::runPendingRebuild, Qt::QueuedConnection);
}

void ViewHost::runPendingRebuild()
{
    if (m_pending)
        rebuild();
}

void ViewHost::rebuild()
{
    if (m_building) {  // a build that asks for a rebuild gets one after it
        markNeedsBuild();
        return;
    }
    m_pending = false;
    m_building = true;
    try {
        Twin root = m_build(*this);
        root->prepare();
        TwinFrame *frame = m_reconciler.realise(*root, m_root, this);
        if (frame != m_root) {
            delete m_root;
            m_root = frame;
            if (frame)
                layout()->addWidget(frame);
        }
        if (const Qt::Alignment alignment = rootAlignment(*root);
            frame && layout()->itemAt(0)->alignment() != alignment)
            layout()->setAlignment(frame, alignment);
    } catch (...) {
        ViewWidget::reportError(std::current_exception());
    }
    m_building = false;
    ++m_buildCount;
}

void ViewHost::showEvent(QShowEvent *event)
{
    if (m_buildCount == 0)
        rebuild();
    QWidget::showEvent(event);
}
