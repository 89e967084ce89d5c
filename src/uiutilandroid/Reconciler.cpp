#include "uiutilandroid/Reconciler.h"

#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewWidget.h"

#include <QHash>

#include <memory>
#include <typeinfo>
#include <utility>
#include <unordered_set>

TwinFrame *Reconciler::realise(const ViewWidget &twin, TwinFrame *existing, QWidget *parent)
{
    const ChainPlan plan = twin.build();
    if (plan.visibility == ChainPlan::Visibility::Gone)
        return nullptr;
    TwinFrame *frame = existing;
    if (frame && frame->isFor(typeid(twin), twin.model())) {
        ++m_counts.reused;
    } else {
        frame = new TwinFrame(typeid(twin), twin.model(), parent);
        ++m_counts.created;
    }
    // The objects the frame showed before go only when its parts point at the new ones.
    std::shared_ptr<const void> shown = frame->keep(twin.keptObjects);
    try {
        twin.realiseElement(*frame, *this);
    } catch (...) {
        if (shown && shown != twin.keptObjects)  // half made: parts of both may be left
            frame->keep(std::make_shared<std::pair<std::shared_ptr<const void>, std::shared_ptr<const void>>>(
                twin.keptObjects, std::move(shown)));
        throw;
    }
    frame->applyChain(plan);
    return frame;
}

std::vector<TwinFrame *> Reconciler::realiseChildren(const std::vector<Twin> &children, TwinFrame &container,
                                                     QWidget *contentParent)
{
    const std::vector<TwinFrame *> &old = container.childSlots();
    QHash<const View *, TwinFrame *> byModel;
    for (TwinFrame *frame : old)
        if (frame && frame->model())
            byModel.insert(frame->model(), frame);

    std::vector<TwinFrame *> placed;
    placed.reserve(children.size());
    std::unordered_set<TwinFrame *> kept;
    for (size_t i = 0; i < children.size(); ++i) {
        const ViewWidget &twin = *children[i];
        TwinFrame *candidate = nullptr;
        if (twin.model())
            candidate = byModel.value(twin.model());
        else if (i < old.size() && old[i] && !old[i]->model())
            candidate = old[i];
        if (candidate && (kept.count(candidate) || !candidate->isFor(typeid(twin), twin.model())))
            candidate = nullptr;
        TwinFrame *frame = realise(twin, candidate, contentParent);
        if (frame)
            kept.insert(frame);
        placed.push_back(frame);
    }
    for (TwinFrame *frame : old)
        if (frame && !kept.count(frame))
            delete frame;
    container.setChildSlots(std::move(placed));
    return container.childFrames();
}
