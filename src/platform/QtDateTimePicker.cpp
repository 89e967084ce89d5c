#include "platform/QtDateTimePicker.h"

#include "util/UiContext.h"

#include <QCalendarWidget>
#include <QCoroSignal>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// A dialog holding the field above Ok and Cancel; it deletes itself when closed.
QDialog *dialogAround(QWidget *field)
{
    const auto context = UiContext::current();
    QWidget *parent = context && context->widget() ? context->widget()->window() : nullptr;
    auto *dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

} // namespace

QCoro::Task<std::optional<QDate>> QtDateTimePicker::pickDate(QDate first, QDate initial, QDate last)
{
    auto *calendar = new QCalendarWidget;
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(initial);
    QPointer<QDialog> dialog = dialogAround(calendar);
    QPointer<QCalendarWidget> field = calendar;
    dialog->open();
    // The event loop runs on while the user chooses.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog || !field || result != QDialog::Accepted)
        co_return std::nullopt;
    co_return field->selectedDate();
}

QCoro::Task<std::optional<QTime>> QtDateTimePicker::pickTime(QTime initial)
{
    auto *edit = new QTimeEdit(initial);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    QPointer<QDialog> dialog = dialogAround(edit);
    QPointer<QTimeEdit> field = edit;
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog || !field || result != QDialog::Accepted)
        co_return std::nullopt;
    co_return field->time();
}
