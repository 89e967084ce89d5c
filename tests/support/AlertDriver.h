#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;

// Finds the alerts that are open (offscreen in tests), reads them and presses their buttons.
class AlertDriver {
public:
    // Open alerts, oldest first.
    static QList<QDialog *> openAlerts();
    // The newest open alert; fails the test when none is open and gives null, which the calls
    // below take as an alert with nothing in it, so the test goes on to its next check.
    static QDialog *top();

    static QString title(QDialog *alert);   // the whole title, also when it shows cut; "" without one
    static QString message(QDialog *alert); // "" without a message area
    static bool isRichText(QDialog *alert);
    static QStringList buttons(QDialog *alert);

    // Clicks the button with this text through the window; fails the test when there is none.
    static void press(QDialog *alert, const QString &buttonText);
    // Closes the alert with the escape key through the window, as a user would.
    static void escape(QDialog *alert);
};
