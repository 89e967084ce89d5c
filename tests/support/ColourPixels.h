#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdlib>

// How many pixels of the widget, as it paints itself, are the colour, give or take the tolerance
// in each channel (edges are blended with what lies under them).
inline int pixelsOfColour(QWidget *widget, const QColor &colour, int tolerance = 24)
{
    const QImage shot = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}
