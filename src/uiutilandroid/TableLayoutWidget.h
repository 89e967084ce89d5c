#pragma once

#include "uiutilandroid/ViewWidget.h"

#include <vector>

class TableLayout;

// The twin of a table written directly by a screen: full width, as high as its rows. Columns
// share the width equally; each row is as high as its highest cell, cells sit at its top. The
// column count is the wider of the first two rows; shorter rows get empty linear layouts
// appended to the caller's own cell lists, so building the same rows again adds nothing.
class TableLayoutWidget : public ViewWidget {
public:
    using Rows = std::vector<std::vector<Twin>>;

    TableLayoutWidget(Rows &rows, WidgetState *state);

    // The twin's model; tables never have one.
    TableLayout *getTableLayout() const { return nullptr; }
    int columnCount() const { return m_columns; }

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;
    const std::vector<Twin> *childTwins() const override { return &m_cells; }

private:
    struct Place {
        int row = 0, column = 0;
    };
    std::vector<Twin> m_cells;  // row by row
    std::vector<Place> m_places;
    int m_columns = 0;
};
