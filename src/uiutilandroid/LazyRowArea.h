#pragma once

#include "uiutilandroid/Reconciler.h"
#include "uiutilandroid/Twin.h"

#include <QScrollArea>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <typeinfo>
#include <vector>

class TwinFrame;
class View;

// The scrolling element of lists and grids: it realises only the rows in view plus half a
// screen above and below, through its own reconciler, and lets the rest be. Rows of one
// full-width item are as high as they measure (rows not met yet count as high as the average
// of those measured); grid rows hold items of a fixed size. A QScrollArea without a widget of
// its own, so a ScrollController attaches to it as to any scroll view.
class LazyRowArea : public QScrollArea {
    Q_OBJECT
public:
    // How the items are laid out at a given viewport width: for grids, columns per row and the
    // fixed item size (none: one full-width item per row, measured).
    struct Grid {
        int columns = 1;
        std::optional<QSizeF> itemSize;
    };
    using GridOfWidth = std::function<Grid(int width)>;
    using ItemTwin = std::function<Twin(int64_t index)>;

    explicit LazyRowArea(QWidget *parent = nullptr);
    ~LazyRowArea() override;

    // New content at every build: the rows in view are made again from it at once, the others
    // when they come into view.
    void setContent(int64_t itemCount, ItemTwin item, GridOfWidth grid = {});

    int64_t rowCount() const { return m_rowCount; }
    // The frame of a row in view, null otherwise: the item's own frame in a list, a frame whose
    // children are the row's item frames in a grid.
    TwinFrame *rowFrame(int64_t row) const;
    // Items made since the area was created: each row counts its items again when it is made.
    int64_t itemsRealised() const { return m_itemsRealised; }
    size_t rowsInView() const { return m_rows.size(); }
    // The rows made, in view or in the margin around it, from the top down.
    std::vector<std::pair<int64_t, TwinFrame *>> rowsMade() const;
    // The area's one part of class T (a layer over its rows, a watcher of them), made on first use.
    template <typename T> T *part()
    {
        if (auto *made = findChild<T *>(QString(), Qt::FindDirectChildrenOnly))
            return made;
        return new T(this);
    }

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct RealisedRow {
        TwinFrame *frame = nullptr;
        uint64_t generation = 0;
    };

    void relayout();
    // One pass: true when a row measured differently from what the offsets assumed.
    bool layoutPass();
    void setGrid(const Grid &grid);
    void resizeRows(int64_t rows);
    int rowHeight(int64_t row) const;
    void updateOffsets();
    // True when the view was at the end, and stays there.
    bool updateRange();
    int64_t firstRowEndingAfter(int64_t y) const;
    // True when the row measured otherwise than known before.
    bool recordHeight(int64_t row, int height);
    void realiseRow(int64_t row, RealisedRow &realised);
    void realiseItemRow(int64_t row, RealisedRow &realised);
    void realiseGridRow(int64_t row, RealisedRow &realised);
    // A frame put aside that fits a twin of the class and model, taken from the spares, or null.
    TwinFrame *takeSpare(const std::type_info &twinClass, const View *model);
    // A frame of no twin, shown: a grid row, or the row of an item that shows nothing.
    TwinFrame *bareFrame();
    // A row that left the view: up to keep of them stay hidden to hold rows that come into view.
    void putAside(TwinFrame *row, size_t keep);
    // Lays the row out at top and width; returns its height. A row just made has its parts placed
    // before they are measured.
    int placeRow(TwinFrame &row, int top, int width, bool made) const;
    static int measure(TwinFrame &item, int width);

    Reconciler m_reconciler;
    ItemTwin m_item;
    GridOfWidth m_gridOf;
    Grid m_grid;
    int64_t m_itemCount = 0;
    int64_t m_rowCount = 0;
    std::vector<int> m_heights;     // measured heights, -1 when not measured yet
    std::vector<int64_t> m_offsets; // top of every row, and the total height at the end
    int64_t m_measuredSum = 0;
    int64_t m_measuredCount = 0;
    bool m_offsetsDirty = true;
    std::map<int64_t, RealisedRow> m_rows;
    std::vector<TwinFrame *> m_spare;
    uint64_t m_generation = 0;
    int64_t m_itemsRealised = 0;
    bool m_inLayout = false;
    bool m_rowsMade = false;  // by the layout running now
};
