#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

class ListViewA;

// The twin of a list: one scrolling element that realises only the rows in view. It takes the
// height it is offered unless it has a fixed one.
class ListViewWidget : public ViewWidgetAttributes<ListViewWidget> {
public:
    ListViewWidget(ListViewA &model, WidgetState *state);

    ListViewWidget &minWidth(int64_t) = delete;
    ListViewWidget &minHeight(int64_t) = delete;
    ListViewWidget &maxHeight(int64_t) = delete;
    ListViewWidget &backgroundColor(QRgb) = delete;
    ListViewWidget &backgroundImage(QString) = delete;
    ListViewWidget &backgroundTint(QRgb) = delete;
    ListViewWidget &roundedCornerRadius(double) = delete;
    ListViewWidget &layout_margin(int64_t) = delete;
    ListViewWidget &layout_marginTop(int64_t) = delete;
    ListViewWidget &layout_marginBottom(int64_t) = delete;
    ListViewWidget &padding(int64_t) = delete;
    ListViewWidget &paddingTop(int64_t) = delete;
    ListViewWidget &paddingLeft(int64_t) = delete;
    ListViewWidget &paddingRight(int64_t) = delete;
    ListViewWidget &gravity(QString) = delete;
    ListViewWidget &visibility(int64_t) = delete;
    ListViewWidget &onClicked(View::Handler) = delete;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

    // The scrolling collections' rule: a WRAP_CONTENT height takes the full height offered.
    static void takeOfferedHeight(ViewWidget &twin);

protected:
    void construct() override;

private:
    ListViewA &m_listView;
};
