#pragma once

#include "PageFixture.h"
#include "support/UserInput.h"

// The shared real input on a page fixture's widgets; the fixture's page is the window.
namespace UserInput {

inline void tapAt(PageFixture &, QWidget *target, QPoint at) { tapAt(target, at); }
inline void tap(PageFixture &, QWidget *target) { tap(target); }
inline void key(PageFixture &, QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    UserInput::key(target, key, modifiers);
}
inline void type(PageFixture &, QWidget *target, const QString &text) { type(target, text); }

} // namespace UserInput
