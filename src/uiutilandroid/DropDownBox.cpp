#include "uiutilandroid/DropDownBox.h"

#include <QApplication>
#include <QCache>

namespace {

template <typename Sizes> QCache<QString, Sizes> &sharedSizes()
{
    // Bounded, so boxes of ever new entries cannot grow it without end.
    static QCache<QString, Sizes> cache(256);
    return cache;
}

} // namespace

DropDownBox::DropDownBox(QWidget *parent) : QComboBox(parent) {}

void DropDownBox::clearSharedSizes() { sharedSizes<Sizes>().clear(); }

// Everything the toolkit's measure reads: the entries' texts (they carry no icons), the font and
// the screen's resolution, the style and the options that change the box's look or size policy.
QString DropDownBox::sizeKey() const
{
    const QChar part(u'\x1e');
    QString key = font().key() + part + QString::number(logicalDpiY()) + part
                  + QString::number(quintptr(style()), 16) + part;
    for (const int option : {int(sizeAdjustPolicy()), minimumContentsLength(), int(hasFrame()), int(isEditable()),
                             iconSize().width(), iconSize().height()})
        key += QString::number(option) + u',';
    key += part + placeholderText();
    for (int i = 0; i < count(); ++i)
        key += u'\x1f' + itemText(i);
    return key;
}

DropDownBox::Sizes DropDownBox::sizes() const
{
    auto &cache = sharedSizes<Sizes>();
    const QString key = sizeKey();
    if (const Sizes *known = cache.object(key))
        return *known;
    const Sizes measured = freshSizes();
    cache.insert(key, new Sizes(measured));
    return measured;
}

// Measured by a new box like this one: a box keeps its minimum from before a font change, and
// that measure must not spread to the boxes that share the key.
DropDownBox::Sizes DropDownBox::freshSizes() const
{
    QComboBox probe;
    if (style() != QApplication::style())
        probe.setStyle(style());
    probe.setFont(font());
    probe.setFrame(hasFrame());
    probe.setEditable(isEditable());
    probe.setIconSize(iconSize());
    probe.setSizeAdjustPolicy(sizeAdjustPolicy());
    probe.setMinimumContentsLength(minimumContentsLength());
    probe.setPlaceholderText(placeholderText());
    for (int i = 0; i < count(); ++i)
        probe.addItem(itemText(i));
    return {probe.sizeHint(), probe.minimumSizeHint()};
}

QSize DropDownBox::sizeHint() const { return sizes().hint; }

QSize DropDownBox::minimumSizeHint() const { return sizes().minimum; }
