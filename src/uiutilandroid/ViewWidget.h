#pragma once

// The view layer. A page keeps view models (View and subclasses) for the run-time state of its
// elements and, at every build, writes its page as a tree of widget twins with chained setters:
//
//     Twin MyPage::build(WidgetState &state)
//     {
//         return LinearLayoutWidget(&state).isColumn(true).layout_width(View::MATCH_PARENT)
//             .children({TextViewWidget(&state).textView(m_title),
//                        SpaceWidget(View::MATCH_PARENT, &state),
//                        LinearLayoutWidget(&state).linearLayout(m_buttons)});
//     }
//
// The page shows it through a ViewHost, the QWidget that runs the build function:
//     auto *host = new ViewHost([this](WidgetState &s) { return build(s); }, parent);
// A handler set on a model or twin (onClickListener, onClicked) already runs inside the host's
// setState; code that changes models elsewhere calls host->setState() (optionally with the
// change). Either way the host rebuilds once, later, from the event loop. A page state of the
// panel stack can forward its own setState to its host's.
//
// On a rebuild the host prepares the tree (the parents' rules on their children's flags, one
// post-order pass), resolves each twin into the plan of its wrapping chain (ChainPlan, plain
// data) and lets the Reconciler realise the plans as TwinFrame widgets, reusing the frame of the
// same twin class and model (or position, without model), so focus, cursor, scroll position and
// hover survive. tests/uiutilandroid/DemoPage.* is a page to copy.
//
// A twin class derives from ViewWidgetAttributes<Self> (one class per file), gives build() (its
// options of the chain: build_all) and realiseElement() (its element inside the frame), and,
// when it holds children, childTwins() and construct() for its rules on them. Setters of
// attributes it does not take are hidden with "= delete".

#include "uiutilandroid/ChainPlan.h"
#include "uiutilandroid/Twin.h"
#include "uiutilandroid/View.h"

#include <QRgb>
#include <QSize>
#include <QString>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class Reconciler;
class TwinFrame;
class WidgetState;

class ViewWidget {
public:
    struct Attributes {
        std::optional<QString> id;
        int64_t layout_width = View::WRAP_CONTENT;
        int64_t layout_height = View::WRAP_CONTENT;
        std::optional<int64_t> minWidth;
        std::optional<int64_t> minHeight;
        std::optional<int64_t> maxHeight;
        std::optional<QRgb> backgroundColor;
        std::optional<QString> backgroundImage;
        std::optional<QRgb> backgroundTint;
        std::optional<double> roundedCornerRadius;
        std::optional<int64_t> layout_margin;
        std::optional<int64_t> layout_marginTop;
        std::optional<int64_t> layout_marginBottom;
        std::optional<int64_t> layout_marginLeft;
        std::optional<int64_t> layout_marginRight;
        std::optional<int64_t> padding;
        std::optional<int64_t> paddingTop;
        std::optional<int64_t> paddingBottom;
        std::optional<int64_t> paddingLeft;
        std::optional<int64_t> paddingRight;
        std::optional<QString> gravity;
        std::optional<QString> layout_gravity;
        std::optional<int64_t> visibility;
        View::Handler onClicked;
    };
    struct Flags {
        bool parentIsColumn = false;
        bool parentIsRow = false;
        bool parentIsFrameLayout = false;
        bool parentIsScrollView = false;
        bool needWidth = false;
        bool needHeight = false;
    };
    struct ChainOptions {
        bool withContainer = true;
        bool withContainerBackgroundColor = true;
        bool withClickLayer = true;
    };
    struct PaddingDefaults {
        std::optional<int64_t> defPaddingLeft, defPaddingRight, plusPaddingLeft, plusPaddingRight;
    };

    ViewWidget(WidgetState *state, View *model);
    virtual ~ViewWidget();

    WidgetState *state() const { return m_state; }
    View *model() const { return m_model; }
    const Attributes &attributes() const { return m_attr; }
    Attributes &attributes() { return m_attr; }
    Flags flags;
    // Objects the twin's models belong to (the parts of a list row): the frame made from the
    // twin keeps them until it shows another twin's or is gone, so they live as long as any
    // widget that points at them.
    std::shared_ptr<const void> keptObjects;

    // The parents' rules run once over the whole tree, children first (a parent's rules write its
    // children's flags after the children's own rules ran).
    void prepare();

    int64_t getWidthConstraint() const;
    int64_t getHeightConstraint() const;
    bool hasHeight() const { return getHeightConstraint() > 0; }
    // The box a picture twin draws into: each side is the effective size when it is 0 or more,
    // else 32.
    QSize pictureSize() const;
    std::optional<QString> effectiveGravity() const;
    std::optional<QString> effectiveLayoutGravity() const;
    // Model handler first, else the twin's.
    View::Handler clickHandler() const;

    // The chain of this twin's element; a plain twin has no element and throws.
    virtual ChainPlan build() const;
    // Makes or updates this twin's element inside its frame; children go through reconciler.
    virtual void realiseElement(TwinFrame &frame, Reconciler &reconciler) const;
    // Twins this twin holds as children, in order (none for leaves).
    virtual const std::vector<Twin> *childTwins() const { return nullptr; }

    ChainPlan build_all(const ChainOptions &options) const;
    std::optional<ChainPlan::Insets> getPaddingInsets(const PaddingDefaults &defaults = {}) const;
    std::optional<ChainPlan::Insets> getMarginInsets() const;

    // Runs handler inside a rebuild request of state (at once without one); an error it raises
    // goes to the error path and never reaches the caller.
    static void state_setState(WidgetState *state, const View::Handler &handler);
    void state_setState(const View::Handler &handler) const { state_setState(m_state, handler); }

    // Layout faults go to the "lexora.layout" log category only, which is off by default.
    static void consoleLine(const QString &line);
    // A handler's or a build's error: to the error box and the error log, with its stack trace.
    static void reportError(std::exception_ptr error);

    static constexpr QRgb layoutFaultColor = 0xFFFF4081;

protected:
    // The twin's own rules, run by prepare after its children's: gravity bars, need flags and
    // the gravity check. Containers extend it with their rules on the children.
    virtual void construct();
    void setModel(View *model) { m_model = model; }
    QString idForConsole(const char *fallback) const;

private:
    void checkGravity(const std::optional<QString> &gravity, const char *label) const;
    ChainPlan::Container resolveContainer(const ChainOptions &options) const;
    std::optional<ChainPlan::SizeBox> resolveSize() const;
    std::optional<ChainPlan::ClickLayer> resolveClickLayer() const;
    std::optional<ChainPlan::Corners> resolveClip() const;
    void resolveExpansion(ChainPlan &plan) const;
    std::optional<ChainPlan::Position> resolvePosition() const;
    ChainPlan::Visibility resolveVisibility() const;

    WidgetState *m_state;
    View *m_model;
    Attributes m_attr;
    bool m_prepared = false;
};
