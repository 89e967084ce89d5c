#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

#include <optional>

class LinearLayout;

// The twin of a row or column. It marks its twin children as in a row or column, lets their
// need to expand climb to itself, and guards list rows against an unbounded height.
class LinearLayoutWidget : public ViewWidgetAttributes<LinearLayoutWidget> {
public:
    enum class Align { Start, Center, End };
    struct RowColumnPlan {
        bool isColumn = false;
        Align main = Align::Start;
        Align cross = Align::Start;
        bool mainSizeMax = false;  // as large as possible along the main axis, else as the children
        bool operator==(const RowColumnPlan &) const = default;
    };

    explicit LinearLayoutWidget(WidgetState *state);

    LinearLayoutWidget &linearLayout(LinearLayout &model);
    LinearLayoutWidget &children(std::vector<Twin> children);
    LinearLayoutWidget &isColumn(bool column);
    LinearLayoutWidget &alpha(double alpha);
    LinearLayoutWidget &infiniteHeightIsNotAllowed(bool notAllowed);
    // Visibility and clicks come from the model only.
    LinearLayoutWidget &visibility(int64_t) = delete;
    LinearLayoutWidget &onClicked(View::Handler) = delete;

    bool isColumnConstraint() const;
    const std::optional<QString> &childLayoutGravity() const { return m_childLayoutGravity; }
    RowColumnPlan build_linearlayoutRowColumn() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;
    const std::vector<Twin> *childTwins() const override { return &m_children; }

protected:
    void construct() override;

private:
    void applyAlpha();
    void guardInfiniteHeight();

    LinearLayout *m_linearLayout = nullptr;
    std::vector<Twin> m_children;
    bool m_isColumn = false;
    std::optional<double> m_alpha;
    bool m_infiniteHeightIsNotAllowed = false;
    std::optional<QString> m_childLayoutGravity;
};
