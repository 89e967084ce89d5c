#include "support/AlertDriver.h"

#include "support/UserInput.h"
#include "textstyle/MyRichTextLabel.h"
#include "uiutil/MyAlert.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A test need not show the window an alert lies in; a user pressing its buttons sees it.
void showWindowOf(QDialog *alert)
{
    QWidget *window = alert->window();
    if (window->isVisible())
        return;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        ADD_FAILURE() << "the alert's window does not show";
}

// A missing alert (top() found none and said so) has no labels, buttons or keys.
QLabel *label(QDialog *alert, const char *name)
{
    return alert ? alert->findChild<QLabel *>(QLatin1String(name)) : nullptr;
}

// A long text shows on two lines; the button keeps it whole.
QString textOf(const QPushButton *button) { return button->property("buttonText").toString(); }

} // namespace

QList<QDialog *> AlertDriver::openAlerts()
{
    QList<QDialog *> alerts;
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        // An alert over a page lies in the page's window, which tests need not show.
        const bool shown = dialog && (dialog->isWindow() ? dialog->isVisible() : dialog->isVisibleTo(dialog->window()));
        if (shown && dialog->objectName() == QLatin1String(MyAlert::objectName))
            alerts.append(dialog);
    }
    std::sort(alerts.begin(), alerts.end(), [](QDialog *a, QDialog *b) {
        return a->property("alertSequence").toLongLong() < b->property("alertSequence").toLongLong();
    });
    return alerts;
}

QDialog *AlertDriver::top()
{
    const QList<QDialog *> alerts = openAlerts();
    if (alerts.isEmpty()) {
        ADD_FAILURE() << "no alert is open";
        return nullptr;
    }
    return alerts.back();
}

QString AlertDriver::title(QDialog *alert)
{
    // A title cut keeps its whole text as the tool tip; one on two lines reads as one.
    QLabel *title = label(alert, "title");
    if (!title)
        return QString();
    return title->toolTip().isEmpty() ? title->text().replace(u'\n', u' ') : title->toolTip();
}

QString AlertDriver::message(QDialog *alert)
{
    QLabel *message = label(alert, "message");
    if (auto *rich = dynamic_cast<MyRichTextLabel *>(message))
        return rich->textSpan().toPlainText();
    return message ? message->text() : QString();
}

bool AlertDriver::isRichText(QDialog *alert)
{
    QLabel *message = label(alert, "message");
    return message && message->textFormat() == Qt::RichText;
}

QStringList AlertDriver::buttons(QDialog *alert)
{
    QStringList texts;
    if (!alert)
        return texts;
    for (QPushButton *button : alert->findChildren<QPushButton *>())
        texts.append(textOf(button));
    return texts;
}

void AlertDriver::press(QDialog *alert, const QString &buttonText)
{
    if (!alert)
        return;
    for (QPushButton *button : alert->findChildren<QPushButton *>()) {
        if (textOf(button) == buttonText) {
            showWindowOf(alert);
            // A long list scrolls; the user brings the button into view first.
            if (auto *scroll = alert->findChild<QScrollArea *>(QStringLiteral("buttonScroll")))
                scroll->ensureWidgetVisible(button);
            // On the button's text, which must let the press through to the button.
            UserInput::tap(button);
            return;
        }
    }
    ADD_FAILURE() << "the alert has no button " << buttonText.toStdString();
}

void AlertDriver::escape(QDialog *alert)
{
    if (!alert)
        return;
    showWindowOf(alert);
    UserInput::key(alert, Qt::Key_Escape);
}
