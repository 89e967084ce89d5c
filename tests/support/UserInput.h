#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>

class QWidget;
class VirtualScheduler;

// Real mouse, wheel and key events given to the window of a shown widget at the widget's mapped
// point, so the window's own hit test decides which widget gets them, as with a user's hand.
// Each is followed by the rebuilds and layouts it causes.
namespace UserInput {

// Runs pending rebuilds and layouts.
void settle();

// Shows the window at the size and waits until it is the active window: false when it never is.
bool showActive(QWidget &window, QSize size);
// Resizes a shown window as a user's drag would, and waits until the window has the size.
bool resizeShown(QWidget &window, QSize size);

void tap(QWidget *target);
void tapAt(QWidget *target, QPoint at);
// A right click at the centre: the window system then asks the widget there for its menu.
void rightClick(QWidget *target);
// Pressed at the point for the long-press time on virtual time, then let go.
void longPress(QWidget *target, VirtualScheduler &time);
void pressAt(QWidget *target, QPoint at);
// The pointer moved to the point with no button held: the window system tells the widgets it
// leaves and enters.
void moveTo(QWidget *target, QPoint at);
void releaseAt(QWidget *target, QPoint at);

// Wheel notches over the centre of target, to the widget there and on up its parents until one
// takes them, as the window system passes them; a positive count scrolls down.
void scroll(QWidget *target, int notches);

// Keys go to the widget that has the focus in target's window; target takes it first.
void key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(QWidget *target, const QString &text);

} // namespace UserInput
