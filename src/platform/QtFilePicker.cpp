#include "platform/QtFilePicker.h"

#include "util/UiContext.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QPointer>

QCoro::Task<std::optional<QString>> QtFilePicker::pickOneFile()
{
    const auto context = UiContext::current();
    QWidget *parent = context && context->widget() ? context->widget()->window() : nullptr;
    // Deleted only after its choice is read: the resume after `finished` comes later, from the event loop.
    QPointer<QFileDialog> dialog = new QFileDialog(parent, QString(), QDir::currentPath());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->open();
    // The event loop runs on while the user chooses.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    const QStringList files = dialog->selectedFiles();
    dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return std::nullopt;
    co_return files.constFirst();
}
