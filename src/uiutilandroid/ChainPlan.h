#pragma once

#include "uiutilandroid/View.h"

#include <QRgb>
#include <QString>

#include <cstdint>
#include <optional>

class WidgetState;

// What the wrapping chain of one twin resolves to, innermost layer first: plain data, made
// without widgets, that the reconciler applies to the twin's frame.
struct ChainPlan {
    struct Insets {
        int64_t left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Insets &) const = default;
    };
    struct Container {
        std::optional<Insets> padding;
        std::optional<QRgb> color;
        std::optional<QString> image;  // asset key, drawn to cover the box
        std::optional<QRgb> imageTint;
    };
    struct SizeBox {
        int64_t minWidth = 0;
        std::optional<int64_t> maxWidth;
        int64_t minHeight = 0;
        std::optional<int64_t> maxHeight;
        bool operator==(const SizeBox &) const = default;
    };
    struct ClickLayer {
        View::Handler click;
        View::Handler longClick;
        std::optional<QRgb> surfaceColor;  // transparent when unset
        bool transparentHover = false;
        WidgetState *state = nullptr;
    };
    struct Corners {
        double topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
        bool operator==(const Corners &) const = default;
    };
    // The rows and columns that the expansion step puts around the element in a row or column.
    enum class Expansion { None, Row, Column, ColumnRow };
    struct Position {
        std::optional<int64_t> top, bottom, left, right;
        // Centred between the two edges of that axis rather than filling the span between them.
        bool centerHorizontal = false;
        bool centerVertical = false;
        bool operator==(const Position &) const = default;
    };
    enum class Visibility { Visible, Invisible, Gone };

    std::optional<Container> container;
    std::optional<SizeBox> size;
    std::optional<ClickLayer> clickLayer;
    std::optional<Corners> clip;
    std::optional<Insets> margin;
    Expansion expansion = Expansion::None;
    bool outerFlex = false;  // takes the free space of the parent row or column
    std::optional<Position> position;
    Visibility visibility = Visibility::Visible;

    // The element fills the width (height) its parent offers along that axis.
    bool fillsWidth() const { return expansion == Expansion::Row || expansion == Expansion::ColumnRow; }
    bool fillsHeight() const { return expansion == Expansion::Column || expansion == Expansion::ColumnRow; }
};
