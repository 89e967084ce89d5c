#include "uiutilandroid/SharedMeasures.h"

#include <QCache>

#include <array>
#include <optional>

namespace {

QCache<QString, SharedMeasures::Sizes> &cache()
{
    // Bounded, so widgets of ever new texts cannot grow it without end.
    static QCache<QString, SharedMeasures::Sizes> kept(4096);
    return kept;
}

} // namespace

SharedMeasures::Sizes SharedMeasures::get(const QString &key, const std::function<Sizes()> &measure)
{
    if (const Sizes *known = cache().object(key))
        return *known;
    const Sizes measured = measure();
    cache().insert(key, new Sizes(measured));
    return measured;
}

void SharedMeasures::clear() { cache().clear(); }

QString SharedMeasures::fontKey(const QFont &font, int logicalDpi)
{
    // A page uses a few fonts, and writing a font's key out costs more than comparing fonts.
    struct Known {
        QFont font;
        int dpi;
        QString key;
    };
    static std::array<std::optional<Known>, 8> recent;
    static size_t next = 0;
    for (const auto &known : recent)
        if (known && known->dpi == logicalDpi && known->font == font)
            return known->key;
    QString key = font.key() + u'\x1e' + QString::number(logicalDpi) + u'\x1e';
    recent[next] = Known{font, logicalDpi, key};
    next = (next + 1) % recent.size();
    return key;
}
