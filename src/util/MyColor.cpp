#include "util/MyColor.h"

#include "util/CompatExtensions.h"
#include "util/MyException.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

const QColor MyColor::MyBlack = int_::toColor(0x000000);
const QColor MyColor::MyWhite1 = int_::toColor(0xCCCCCC);
const QColor MyColor::MyWhite2 = int_::toColor(0xDDDDDD);
const QColor MyColor::MyWhite3 = int_::toColor(0xE8E8E8);
const QColor MyColor::MyWhite4 = int_::toColor(0xF2F2F2);
const QColor MyColor::MyWhite6 = int_::toColor(0xFFFFFF);
const QColor MyColor::MyGray1 = int_::toColor(0x333333);
const QColor MyColor::MyGray2 = int_::toColor(0x555555);
const QColor MyColor::MyGray3 = int_::toColor(0x777777);
const QColor MyColor::MyGray4 = int_::toColor(0x999999);
const QColor MyColor::MyGray5 = int_::toColor(0xAAAAAA);
const QColor MyColor::MyGray6 = int_::toColor(0xBBBBBB);
const QColor MyColor::MyGray1_transparent = int_::toColorWithAlpha(0xAA333333);
const QColor MyColor::MyGray4_transparent = int_::toColorWithAlpha(0x55999999);
const QColor MyColor::MyRed1 = int_::toColor(0xC70A2A);
const QColor MyColor::MyRed2 = int_::toColor(0xE31C3E);
const QColor MyColor::MyRed3 = int_::toColor(0xDF476D);
const QColor MyColor::MyRed4 = int_::toColor(0xFF3355);
const QColor MyColor::MyOrange1 = int_::toColor(0xE24105);
const QColor MyColor::MyOrange2 = int_::toColor(0xEB670F);
const QColor MyColor::MyOrange3 = int_::toColor(0xF08818);
const QColor MyColor::MyOrange4 = int_::toColor(0xF5A23E);
const QColor MyColor::MyOrange6 = int_::toColor(0xFAD09F);
const QColor MyColor::MyGreen1 = int_::toColor(0x196C37);
const QColor MyColor::MyGreen2 = int_::toColor(0x25890D);
const QColor MyColor::MyGreen3 = int_::toColor(0x44B21A);
const QColor MyColor::MyGreen4 = int_::toColor(0x66C03B);
const QColor MyColor::MyGreen6 = int_::toColor(0xB2DF9D);
const QColor MyColor::MyBlue1 = int_::toColor(0x0642BA);
const QColor MyColor::MyBlue2 = int_::toColor(0x1468CF);
const QColor MyColor::MyBlue3 = int_::toColor(0x2D8DE1);
const QColor MyColor::MyBlue4 = int_::toColor(0x45A3E6);
const QColor MyColor::MyBlue4_darker = int_::toColor(0x2D97E3);
const QColor MyColor::MyBlue4_darker_darker = int_::toColor(0x1E8BDA);
const QColor MyColor::MyBlue6 = int_::toColor(0xA2D1F3);
const QColor MyColor::MyCyan2 = int_::toColor(0x0AA3A4);
const QColor MyColor::MyCyan3 = int_::toColor(0x17C9BB);
const QColor MyColor::MyCyan4 = int_::toColor(0x33CCCD);
const QColor MyColor::MyBrown1 = int_::toColor(0xD89001);
const QColor MyColor::MyBrown2 = int_::toColor(0xFFA602);
const QColor MyColor::MyBrown4 = int_::toColor(0xFFC00C);
const QColor MyColor::MyBrown6 = int_::toColor(0xFFDD34);
const QColor MyColor::MyCream2 = int_::toColor(0xBD9D64);
const QColor MyColor::MyCream3 = int_::toColor(0xC3AB7F);
const QColor MyColor::MyPurple2 = int_::toColor(0x471790);
const QColor MyColor::MyPurple3 = int_::toColor(0x5326B5);
const QColor MyColor::MyPurple4 = int_::toColor(0x854CC0);

namespace {

struct NamedColor {
    const char *name;
    int64_t rgb;
};

// CSS named colours, except that "Gray" and "Grey" are 0xA9A9A9 and "Dark Gray" 0x808080.
constexpr std::array<NamedColor, 141> namedColors{{
    {"Indian Red", 0xCD5C5C}, {"Light Coral", 0xF08080}, {"Salmon", 0xFA8072}, {"Dark Salmon", 0xE9967A},
    {"Light Salmon", 0xFFA07A}, {"Red", 0xFF0000}, {"Crimson", 0xDC143C}, {"Fire Brick", 0xB22222},
    {"Dark Red", 0x8B0000}, {"Pink", 0xFFC0CB}, {"Light Pink", 0xFFB6C1}, {"Hot Pink", 0xFF69B4},
    {"Deep Pink", 0xFF1493}, {"Medium Violet Red", 0xC71585}, {"Pale Violet Red", 0xDB7093},
    {"Lavender", 0xE6E6FA}, {"Thistle", 0xD8BFD8}, {"Plum", 0xDDA0DD}, {"Violet", 0xEE82EE},
    {"Orchid", 0xDA70D6}, {"Fuchsia", 0xFF00FF}, {"Magenta", 0xFF00FF}, {"Medium Orchid", 0xBA55D3},
    {"Medium Purple", 0x9370DB}, {"Blue Violet", 0x8A2BE2}, {"Dark Violet", 0x9400D3},
    {"Dark Orchid", 0x9932CC}, {"Dark Magenta", 0x8B008B}, {"Purple", 0x800080}, {"Indigo", 0x4B0082},
    {"Dark Slate Blue", 0x483D8B}, {"Slate Blue", 0x6A5ACD}, {"Medium Slate Blue", 0x7B68EE},
    {"Coral", 0xFF7F50}, {"Tomato", 0xFF6347}, {"Orange Red", 0xFF4500}, {"Dark Orange", 0xFF8C00},
    {"Orange", 0xFFA500}, {"Gold", 0xFFD700}, {"Yellow", 0xFFFF00}, {"Light Yellow", 0xFFFFE0},
    {"Lemon Chiffon", 0xFFFACD}, {"Light Goldenrod Yellow", 0xFAFAD2}, {"Papaya Whip", 0xFFEFD5},
    {"Moccasin", 0xFFE4B5}, {"Peach Puff", 0xFFDAB9}, {"Pale Goldenrod", 0xEEE8AA}, {"Khaki", 0xF0E68C},
    {"Dark Khaki", 0xBDB76B}, {"Green Yellow", 0xADFF2F}, {"Chartreuse", 0x7FFF00}, {"Lawn Green", 0x7CFC00},
    {"Lime", 0x00FF00}, {"Lime Green", 0x32CD32}, {"Pale Green", 0x98FB98}, {"Light Green", 0x90EE90},
    {"Medium Spring Green", 0x00FA9A}, {"Spring Green", 0x00FF7F}, {"Medium Sea Green", 0x3CB371},
    {"Sea Green", 0x2E8B57}, {"Forest Green", 0x228B22}, {"Green", 0x008000}, {"Dark Green", 0x006400},
    {"Yellow Green", 0x9ACD32}, {"Olive Drab", 0x6B8E23}, {"Olive", 0x808000}, {"Dark Olive Green", 0x556B2F},
    {"Medium Aquamarine", 0x66CDAA}, {"Dark Sea Green", 0x8FBC8F}, {"Light Sea Green", 0x20B2AA},
    {"Dark Cyan", 0x008B8B}, {"Teal", 0x008080}, {"Aqua", 0x00FFFF}, {"Cyan", 0x00FFFF},
    {"Light Cyan", 0xE0FFFF}, {"Pale Turquoise", 0xAFEEEE}, {"Aquamarine", 0x7FFFD4}, {"Turquoise", 0x40E0D0},
    {"Medium Turquoise", 0x48D1CC}, {"Dark Turquoise", 0x00CED1}, {"Cadet Blue", 0x5F9EA0},
    {"Steel Blue", 0x4682B4}, {"Light Steel Blue", 0xB0C4DE}, {"Powder Blue", 0xB0E0E6},
    {"Light Blue", 0xADD8E6}, {"Sky Blue", 0x87CEEB}, {"Light Sky Blue", 0x87CEFA}, {"Deep Sky Blue", 0x00BFFF},
    {"Dodger Blue", 0x1E90FF}, {"Cornflower Blue", 0x6495ED}, {"Royal Blue", 0x4169E1}, {"Blue", 0x0000FF},
    {"Medium Blue", 0x0000CD}, {"Dark Blue", 0x00008B}, {"Navy", 0x000080}, {"Midnight Blue", 0x191970},
    {"Cornsilk", 0xFFF8DC}, {"Blanched Almond", 0xFFEBCD}, {"Bisque", 0xFFE4C4}, {"Navajo White", 0xFFDEAD},
    {"Wheat", 0xF5DEB3}, {"Burly Wood", 0xDEB887}, {"Tan", 0xD2B48C}, {"Rosy Brown", 0xBC8F8F},
    {"Sandy Brown", 0xF4A460}, {"Goldenrod", 0xDAA520}, {"Dark Goldenrod", 0xB8860B}, {"Peru", 0xCD853F},
    {"Chocolate", 0xD2691E}, {"Saddle Brown", 0x8B4513}, {"Sienna", 0xA0522D}, {"Brown", 0xA52A2A},
    {"Maroon", 0x800000}, {"White", 0xFFFFFF}, {"Snow", 0xFFFAFA}, {"Honeydew", 0xF0FFF0},
    {"Mint Cream", 0xF5FFFA}, {"Azure", 0xF0FFFF}, {"Alice Blue", 0xF0F8FF}, {"Ghost White", 0xF8F8FF},
    {"White Smoke", 0xF5F5F5}, {"Seashell", 0xFFF5EE}, {"Beige", 0xF5F5DC}, {"Old Lace", 0xFDF5E6},
    {"Floral White", 0xFFFAF0}, {"Ivory", 0xFFFFF0}, {"Antique White", 0xFAEBD7}, {"Linen", 0xFAF0E6},
    {"Lavender Blush", 0xFFF0F5}, {"Misty Rose", 0xFFE4E1}, {"Gainsboro", 0xDCDCDC}, {"Light Grey", 0xD3D3D3},
    {"Silver", 0xC0C0C0}, {"Gray", 0xA9A9A9}, {"Grey", 0xA9A9A9}, {"Dark Gray", 0x808080},
    {"Dim Gray", 0x696969}, {"Light Slate Gray", 0x778899}, {"Slate Gray", 0x708090},
    {"Dark Slate Gray", 0x2F4F4F}, {"Black", 0x000000},
}};

QHash<QString, int64_t> &colorMap()
{
    static QHash<QString, int64_t> map;
    return map;
}

struct Rgb {
    int64_t r, g, b;
    int at255() const { return (r == 255) + (g == 255) + (b == 255); }
};

} // namespace

void MyColor::fill()
{
    QHash<QString, int64_t> &map = colorMap();
    if (!map.isEmpty())
        return;
    for (const NamedColor &c : namedColors) {
        const QString name = QString::fromLatin1(c.name).toLower();
        map.insert(name, c.rgb);
        if (name.contains(u' '))
            map.insert(QString(name).remove(u' '), c.rgb);
    }
}

std::optional<int64_t> MyColor::getColor(const QString &text)
{
    fill();
    const auto it = colorMap().constFind(text);
    try {
        return Color_::parseColor(it != colorMap().cend() ? getColorHexString(*it) : text);
    } catch (const MyException &) {
        return std::nullopt;
    }
}

QString MyColor::getColorHexString(int64_t color)
{
    return u'#' + QStringLiteral("%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

int MyColor::getColorAverage(int64_t color)
{
    return (Color_::red(color) + Color_::green(color) + Color_::blue(color)) / 3;
}

bool MyColor::isDarkColor(int64_t color) { return getColorAverage(color) <= 127; }

bool MyColor::isBrightColor(int64_t color) { return !isDarkColor(color); }

bool MyColor::isMediumColor(int64_t color)
{
    const int avg = getColorAverage(color);
    return avg >= 86 && avg <= 169;
}

int64_t MyColor::getColorPlus(int64_t color, int change)
{
    if (change == 0)
        return color;
    Rgb c{Color_::red(color), Color_::green(color), Color_::blue(color)};
    if (c.r == 0 && c.g == 0 && c.b == 0)
        c = {1, 1, 1};
    const double avg = double(c.r + c.g + c.b) / 3;
    const double factor = std::clamp(avg + change, 0.0, 255.0) / avg;
    const auto scaled = [factor](int64_t v) { return std::min<int64_t>(int64_t(double(v) * factor), 255); };
    c = {scaled(c.r), scaled(c.g), scaled(c.b)};
    // Components capped at 255 lose brightness; the others make up for it, a little more strongly.
    if (change > 0 && c.at255() > 0) {
        int64_t rest = change + int64_t(avg - double(c.r + c.g + c.b) / 3);
        if (std::abs(rest) > 4) {
            if (c.at255() == 1)
                rest = int64_t(double(rest) * 1.3);
            else if (c.at255() == 2)
                rest = int64_t(double(rest) * 1.6);
            const auto lift = [rest](int64_t v) { return v == 255 ? v : std::min<int64_t>(v + rest, 255); };
            c = {lift(c.r), lift(c.g), lift(c.b)};
        }
    }
    return Color_::rgb(c.r, c.g, c.b);
}

int64_t MyColor::darker(int64_t color) { return getColorPlus(color, -30); }

int64_t MyColor::toDarkThird(int64_t color)
{
    for (int step = 0; step < 6 && (isBrightColor(color) || isMediumColor(color)); ++step)
        color = getColorPlus(color, -30);
    return color;
}

int64_t MyColor::toBrightThird(int64_t color)
{
    for (int step = 0; step < 6 && (isDarkColor(color) || isMediumColor(color)); ++step)
        color = getColorPlus(color, 30);
    return color;
}
