#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <functional>

// Measures of texts that widgets of the whole run share: laying out a page measures the same
// texts in the same fonts again and again (alike rows, a page opened anew), and shaping a text
// costs far more than looking its measure up. The key names everything the measure reads.
class SharedMeasures {
public:
    struct Sizes {
        QSize first;
        QSize second;
    };

    // The measure kept for key, else what measure returns, kept from then on.
    static Sizes get(const QString &key, const std::function<Sizes()> &measure);
    static void clear();

    // The key part of a widget's font as it measures on its screen.
    static QString fontKey(const QFont &font, int logicalDpi);
};
