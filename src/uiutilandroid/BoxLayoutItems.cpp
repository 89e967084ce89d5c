#include "uiutilandroid/BoxLayoutItems.h"

#include <QBoxLayout>

namespace {

bool holds(QBoxLayout &layout, const std::vector<BoxLayoutItems::Item> &items)
{
    if (layout.count() != int(items.size()))
        return false;
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem *item = layout.itemAt(i);
        const auto &want = items[size_t(i)];
        const bool sameKind = want.widget ? item->widget() == want.widget : item->spacerItem() != nullptr;
        if (!sameKind || layout.stretch(i) != want.stretch || (want.widget && item->alignment() != want.alignment))
            return false;
    }
    return true;
}

} // namespace

void BoxLayoutItems::apply(QBoxLayout &layout, const std::vector<Item> &items)
{
    if (holds(layout, items))
        return;
    while (QLayoutItem *old = layout.takeAt(0))
        delete old;
    for (const Item &item : items) {
        if (item.widget)
            layout.addWidget(item.widget, item.stretch, item.alignment);
        else
            layout.addStretch(item.stretch);
    }
}
