#pragma once

#include "uiutilandroid/Reconciler.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/Twin.h"
#include "uiutilandroid/WidgetState.h"

#include <QPointer>
#include <QWidget>

#include <functional>


// The widget of a page: runs the page's build function, prepares and reconciles the twin tree
// into frames, and rebuilds once from the event loop after any number of setState calls. The
// root element fills the host along its MATCH_PARENT sides and sits at the top left otherwise.
class ViewHost : public QWidget, public WidgetState {
    Q_OBJECT
public:
    using BuildFunction = std::function<Twin(WidgetState &)>;

    explicit ViewHost(BuildFunction build, QWidget *parent = nullptr);
    ~ViewHost() override;

    // Builds now; the first showing builds when nothing was built yet. Handlers never call it
    // (their widget may be replaced): they ask through setState.
    void rebuild();
    void markNeedsBuild() override;
    int buildCount() const { return m_buildCount; }
    TwinFrame *rootFrame() const { return m_root; }
    const Reconciler &reconciler() const { return m_reconciler; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void runPendingRebuild();

    BuildFunction m_build;
    Reconciler m_reconciler;
    QPointer<TwinFrame> m_root;
    bool m_pending = false;
    bool m_building = false;
    int m_buildCount = 0;
};
