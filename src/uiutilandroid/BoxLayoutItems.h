#pragma once

#include <Qt>

#include <vector>

class QBoxLayout;
class QWidget;

// The items of a row or column layout, put into a QBoxLayout only when they differ from what it
// holds, so a rebuild that changes nothing leaves the layout (and its geometry) alone.
class BoxLayoutItems {
public:
    struct Item {
        QWidget *widget = nullptr;  // null: a stretch that takes free space
        int stretch = 0;
        Qt::Alignment alignment;
        bool operator==(const Item &) const = default;
    };

    static void apply(QBoxLayout &layout, const std::vector<Item> &items);
};
