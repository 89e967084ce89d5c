#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

class MyExpandableListView;

// The twin of a two-level list: group headers and the child rows of open groups, each made only
// while in view; a header opens and closes its group on a tap. Every build shows each group as
// its flag says. It takes the height it is offered unless it has a fixed one.
class MyExpandableListViewWidget : public ViewWidgetAttributes<MyExpandableListViewWidget> {
public:
    MyExpandableListViewWidget(MyExpandableListView &model, WidgetState *state);

    MyExpandableListViewWidget &minWidth(int64_t) = delete;
    MyExpandableListViewWidget &maxHeight(int64_t) = delete;
    MyExpandableListViewWidget &backgroundColor(QRgb) = delete;
    MyExpandableListViewWidget &backgroundImage(QString) = delete;
    MyExpandableListViewWidget &backgroundTint(QRgb) = delete;
    MyExpandableListViewWidget &roundedCornerRadius(double) = delete;
    MyExpandableListViewWidget &layout_margin(int64_t) = delete;
    MyExpandableListViewWidget &layout_marginTop(int64_t) = delete;
    MyExpandableListViewWidget &layout_marginBottom(int64_t) = delete;
    MyExpandableListViewWidget &padding(int64_t) = delete;
    MyExpandableListViewWidget &paddingTop(int64_t) = delete;
    MyExpandableListViewWidget &paddingBottom(int64_t) = delete;
    MyExpandableListViewWidget &paddingLeft(int64_t) = delete;
    MyExpandableListViewWidget &paddingRight(int64_t) = delete;
    MyExpandableListViewWidget &gravity(QString) = delete;
    MyExpandableListViewWidget &layout_gravity(QString) = delete;
    MyExpandableListViewWidget &visibility(int64_t) = delete;
    MyExpandableListViewWidget &onClicked(View::Handler) = delete;

    QRgb iconColor() const { return m_iconColor; }
    // The arrows in the colour of the list's own texts, for a list on a dark background.
    MyExpandableListViewWidget &iconColor(QRgb color)
    {
        m_iconColor = color;
        return *this;
    }

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

protected:
    void construct() override;

private:
    MyExpandableListView &m_listView;
    QRgb m_iconColor;
};
