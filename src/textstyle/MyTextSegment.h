#pragma once

#include "textstyle/MyTextStyle.h"

#include <QString>

#include <functional>
#include <optional>

// One piece of a formatted text, in one style: a run of text, a raised or lowered box of text
// placed in the line like a picture, or a picture from the web.
struct MyTextSegment {
    enum class Kind { Text, Raised, Lowered, Picture };

    // The empty space around a picture, on every side.
    static constexpr int pictureBorder = 4;
    // How far raised and lowered boxes move from the line, in logical pixels.
    static constexpr int raisedOffset = 7;
    static constexpr int loweredOffset = 4;

    Kind kind = Kind::Text;
    QString text;
    MyTextStyle style;
    // The address of the link the text lies in, whether or not it can be tapped.
    std::optional<QString> linkAddress;
    // Opens the link; set only on link text that may be followed.
    std::function<void()> onTap;

    QString pictureSource;
    std::optional<double> pictureWidth;
    std::optional<double> pictureHeight;

    bool hasTapAction() const { return bool(onTap); }
};
