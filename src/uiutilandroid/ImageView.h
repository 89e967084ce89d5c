#pragma once

#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/View.h"

#include <cstdint>
#include <memory>
#include <optional>

// The model of a picture in a box, optionally painted in one colour. Without a picture and with
// a background colour it is a plain coloured block (separator lines, swatches).
class ImageView : public View {
public:
    std::optional<ImageSource> image;
    std::optional<QRgb> tint;
    // The number of the latest picture request made for the view (none before the first); a
    // picture of an older request is not shown. A download that ends after the view is gone finds
    // its watch expired; a copied view gets a slot of its own.
    class PictureRequest {
    public:
        using Slot = std::optional<int64_t>;
        PictureRequest() = default;
        PictureRequest(const PictureRequest &other) : m_slot(std::make_shared<Slot>(*other.m_slot)) {}
        PictureRequest &operator=(const PictureRequest &other)
        {
            *m_slot = *other.m_slot;
            return *this;
        }
        Slot &operator*() const { return *m_slot; }
        std::weak_ptr<Slot> watch() const { return m_slot; }

    private:
        std::shared_ptr<Slot> m_slot = std::make_shared<Slot>();
    };
    PictureRequest pictureRequest;

    void setTint(QRgb colour) { tint = colour; }

    Twin buildCustomWidget(WidgetState *state) override;
};
