#pragma once

#include "uiutilandroid/ListViewAdapter.h"
#include "uiutilandroid/ScrollController.h"
#include "uiutilandroid/View.h"

#include <cstdint>
#include <memory>

class QWidget;

// The model of a grid of tiles from an adapter, made only while in view. The screen writes
// GridViewWidget(model, state) in its layout, after setting the adapter and columnCount.
class GridViewA : public View {
public:
    struct TileGrid {
        int columns = 1;
        double tileWidth = 0;
        double tileHeight = 0;
    };

    GridViewA();
    virtual ~GridViewA() = default;

    std::shared_ptr<ScrollController> scrollController;
    std::shared_ptr<ListViewAdapter> adapter;
    // The columns wanted on the screen's short side; at least 1 when the grid is built.
    int64_t columnCount = 0;

    // Runs after every change of the scroll position; the same listener is added only once.
    void setOnScrollListener(ListenerList::Listener listener) { scrollController->addListener(std::move(listener)); }
    // The scroll offset and its largest value in pixels; a state error unless the grid is shown
    // in exactly one place.
    double getScrollY() const { return scrollController->position(); }
    double getScrollMaxPosition() const { return scrollController->maxPosition(); }

    // The tiles of a grid area availableWidth wide in the window of context: by default as many
    // equal columns as keep each tile within the screen extent / columnCount. A grid whose cells
    // have a size of their own gives its own rule.
    virtual TileGrid tiles(const QWidget *context, double availableWidth) const;
};
