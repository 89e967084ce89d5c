#include "uiutilandroid/TableLayoutWidget.h"

#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/Reconciler.h"
#include "uiutilandroid/TwinFrame.h"

#include <QGridLayout>

#include <algorithm>

TableLayoutWidget::TableLayoutWidget(Rows &rows, WidgetState *state) : ViewWidget(state, nullptr)
{
    attributes().layout_width = View::MATCH_PARENT;
    for (size_t r = 0; r < std::min<size_t>(rows.size(), 2); ++r)
        m_columns = std::max(m_columns, int(rows[r].size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        auto &row = rows[r];
        while (row.size() < size_t(m_columns))
            row.push_back(LinearLayoutWidget(state));
        for (size_t c = 0; c < row.size(); ++c) {
            m_cells.push_back(row[c]);
            m_places.push_back({int(r), int(c)});
        }
    }
}

ChainPlan TableLayoutWidget::build() const { return build_all({}); }

void TableLayoutWidget::realiseElement(TwinFrame &frame, Reconciler &reconciler) const
{
    auto *grid = frame.contentLayout<QGridLayout>();
    const std::vector<TwinFrame *> frames = reconciler.realiseChildren(m_cells, frame, &frame);
    // Frames come only for the cells that are not gone; the others leave their place empty.
    auto next = frames.begin();
    int columns = 0;
    for (size_t i = 0; i < m_cells.size() && next != frames.end(); ++i) {
        if (m_cells[i]->build().visibility == ChainPlan::Visibility::Gone)
            continue;
        TwinFrame *cell = *next++;
        // Ignored widths: the columns share the width by their equal stretch alone.
        QSizePolicy policy = cell->sizePolicy();
        if (policy.horizontalPolicy() != QSizePolicy::Ignored) {
            policy.setHorizontalPolicy(QSizePolicy::Ignored);
            cell->setSizePolicy(policy);
        }
        const auto [r, c] = m_places[i];
        columns = std::max(columns, c + 1);
        // A cell of fixed width sits at the left of its column without narrowing the column.
        const Qt::Alignment alignment =
            cell->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignTop;
        QLayoutItem *at = grid->itemAtPosition(r, c);
        if (at && at->widget() == cell && at->alignment() == alignment)
            continue;
        if (at) {
            grid->removeItem(at);
            delete at;
        }
        grid->removeWidget(cell);
        grid->addWidget(cell, r, c, alignment);
    }
    for (int c = 0; c < columns; ++c)
        if (grid->columnStretch(c) != 1)
            grid->setColumnStretch(c, 1);
}
