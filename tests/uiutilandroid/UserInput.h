#pragma once

#include "PageFixture.h"

#include <QTest>
#include <QWidget>

// Real mouse and key events on the widgets of a shown page, each followed by the rebuilds and
// layouts they cause.
namespace UserInput {

inline void tapAt(PageFixture &page, QWidget *target, QPoint at)
{
    QTest::mouseClick(page.host->windowHandle(), Qt::LeftButton, {}, target->mapTo(page.host.get(), at));
    page.settle();
}

inline void tap(PageFixture &page, QWidget *target) { tapAt(page, target, target->rect().center()); }

inline void key(PageFixture &page, QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(target, key, modifiers);
    page.settle();
}

inline void type(PageFixture &page, QWidget *target, const QString &text)
{
    QTest::keyClicks(target, text);
    page.settle();
}

} // namespace UserInput
