#pragma once

#include <QString>

#include <functional>

class QWidget;
class TwinFrame;

// The side drawer as a person works it in a shown main window: the menu button opens it, a
// wheel brings a lower row into sight, and each entry is found by the text it shows. settle lets
// the time pass and the events run after each press.
namespace DrawerDriver {

QWidget *drawer(QWidget &window);
bool isOpen(QWidget &window);
// Presses the menu button of the page on top; false when none is shown or no drawer opened.
bool openWithTheMenuButton(QWidget &window, const std::function<void()> &settle);
// The tappable row of the entry of that command, found by its text as shown; null when none.
TwinFrame *entryRow(QWidget &window, const QString &command);
// Turns the mouse wheel over the drawer until the whole row is in sight; false when it never is.
bool scrollIntoView(QWidget *row, const std::function<void()> &settle);
// Opens the drawer and presses the entry's row, as a person would; false when a step failed.
bool pressEntry(QWidget &window, const QString &command, const std::function<void()> &settle);

} // namespace DrawerDriver
