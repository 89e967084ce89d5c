#include "uiutilandroid/DropDownBox.h"

#include <QApplication>

DropDownBox::DropDownBox(QWidget *parent) : QComboBox(parent)
{
    // The entries' part of the key is written again only after the entries changed.
    const auto forget = [this] { m_entriesKey.reset(); };
    QAbstractItemModel *entries = model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, forget);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(entries, &QAbstractItemModel::rowsMoved, this, forget);
    connect(entries, &QAbstractItemModel::dataChanged, this, forget);
    connect(entries, &QAbstractItemModel::modelReset, this, forget);
    connect(entries, &QAbstractItemModel::layoutChanged, this, forget);
}

const QString &DropDownBox::entriesKey() const
{
    if (!m_entriesKey) {
        QString key;
        for (int i = 0; i < count(); ++i)
            key += u'\x1f' + itemText(i);
        m_entriesKey = std::move(key);
    }
    return *m_entriesKey;
}

// Everything the toolkit's measure reads: the entries' texts (they carry no icons), the font and
// the screen's resolution, the style and the options that change the box's look or size policy.
QString DropDownBox::sizeKey() const
{
    const QChar part(u'\x1e');
    QString key = QStringLiteral("combo") + part + SharedMeasures::fontKey(font(), logicalDpiY())
                  + QString::number(quintptr(style()), 16) + part;
    for (const int option : {int(sizeAdjustPolicy()), minimumContentsLength(), int(hasFrame()), int(isEditable()),
                             iconSize().width(), iconSize().height()})
        key += QString::number(option) + u',';
    return key + part + placeholderText() + part + entriesKey();
}

// Measured by a new box like this one: a box keeps its minimum from before a font change, and
// that measure must not spread to the boxes that share the key.
SharedMeasures::Sizes DropDownBox::freshSizes() const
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

QSize DropDownBox::sizeHint() const
{
    return SharedMeasures::get(sizeKey(), [this] { return freshSizes(); }).first;
}

QSize DropDownBox::minimumSizeHint() const
{
    return SharedMeasures::get(sizeKey(), [this] { return freshSizes(); }).second;
}
