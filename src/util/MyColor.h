#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

// The program's palette, the named colours and the brightness helpers that derive shades.
// Colours are integers 0xAARRGGBB; an alpha byte of 0 usually means an opaque 0xRRGGBB.
class MyColor {
public:
    // --- the palette (opaque unless named transparent)
    static const QColor MyBlack, MyWhite1, MyWhite2, MyWhite3, MyWhite4, MyWhite6;
    static const QColor MyGray1, MyGray2, MyGray3, MyGray4, MyGray5, MyGray6;
    static const QColor MyGray1_transparent, MyGray4_transparent;
    static const QColor MyRed1, MyRed2, MyRed3, MyRed4;
    static const QColor MyOrange1, MyOrange2, MyOrange3, MyOrange4, MyOrange6;
    static const QColor MyGreen1, MyGreen2, MyGreen3, MyGreen4, MyGreen6;
    static const QColor MyBlue1, MyBlue2, MyBlue3, MyBlue4, MyBlue4_darker, MyBlue4_darker_darker, MyBlue6;
    static const QColor MyCyan2, MyCyan3, MyCyan4;
    static const QColor MyBrown1, MyBrown2, MyBrown4, MyBrown6;
    static const QColor MyCream2, MyCream3;
    static const QColor MyPurple2, MyPurple3, MyPurple4;

    // --- named colours and colour texts
    // Fills the name table once: each name in lower case, and without its spaces.
    static void fill();
    // A lower-case colour name or a colour text ("#rgb", "#rrggbb", "#aarrggbb") as an opaque or
    // given-alpha colour; nothing for anything else.
    static std::optional<int64_t> getColor(const QString &text);
    // "#" and the low 24 bits as 6 lower-case hexadecimal digits.
    static QString getColorHexString(int64_t color);

    // --- brightness on the scale of the average of red, green and blue
    static int getColorAverage(int64_t color);
    static bool isDarkColor(int64_t color);    // average up to 127
    static bool isBrightColor(int64_t color);  // average 128 and up
    static bool isMediumColor(int64_t color);  // average 86 to 169
    // Brighter (or darker) by the change on the average scale; the result has alpha byte 0.
    static int64_t getColorPlus(int64_t color, int change);
    static int64_t darker(int64_t color);
    // Darker (brighter) in steps of 30 until out of the middle third, at most six steps.
    static int64_t toDarkThird(int64_t color);
    static int64_t toBrightThird(int64_t color);
};
