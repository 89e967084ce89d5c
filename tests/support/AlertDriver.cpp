#include "support/AlertDriver.h"

#include "textstyle/MyRichTextLabel.h"
#include "uiutil/MyAlert.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QLabel *label(QDialog *alert, const char *name) { return alert->findChild<QLabel *>(QLatin1String(name)); }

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
    // A title cut to one line keeps its whole text as the tool tip.
    QLabel *title = label(alert, "title");
    if (!title)
        return QString();
    return title->toolTip().isEmpty() ? title->text() : title->toolTip();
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
    for (QPushButton *button : alert->findChildren<QPushButton *>())
        texts.append(textOf(button));
    return texts;
}

void AlertDriver::press(QDialog *alert, const QString &buttonText)
{
    for (QPushButton *button : alert->findChildren<QPushButton *>()) {
        if (textOf(button) == buttonText) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "the alert has no button " << buttonText.toStdString();
}

void AlertDriver::escape(QDialog *alert)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(alert, &press);
}
