#include "uiutil/MyAlert.h"

#include "util/MyUtil.h"
#include "util/MyUtilString.h"
#include "util/UiContext.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Opening order, so the newest alert can be told from older ones.
qint64 s_alertSequence = 0;

QLabel *addLabel(QVBoxLayout *layout, const QString &text, const char *name, Qt::TextFormat format)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(format);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

} // namespace

MyAlert::MyAlert(const std::optional<QString> &title, const std::optional<QString> &message)
    : m_title(title.value_or(QString())), m_message(message.value_or(QString()))
{
}

void MyAlert::addButtonWithImage(const std::optional<QString> &text, Action action)
{
    m_buttons.push_back({text.value_or(QString()), std::move(action)});
}

void MyAlert::show()
{
    if (m_buttons.empty())
        addButtonWithImage(MyUtil::fordit2(u"Ok"_s), nullptr);

    // Before start-up has a window, the alert opens on its own.
    const std::shared_ptr<UiContext> context = UiContext::current();
    QWidget *over = context && context->widget() ? context->widget()->window() : nullptr;
    auto *dialog = new QDialog(over);
    dialog->setObjectName(QLatin1String(objectName));
    dialog->setProperty("alertSequence", ++s_alertSequence);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(m_title);

    auto *layout = new QVBoxLayout(dialog);
    if (!m_title.isEmpty()) {
        QLabel *title = addLabel(layout, m_title, "title", Qt::PlainText);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        title->setAlignment(Qt::AlignHCenter);
    }
    if (!m_message.isEmpty())
        addLabel(layout, m_message, "message", MyUtilString::isHtml(m_message) ? Qt::RichText : Qt::PlainText);

    auto *row = new QHBoxLayout;
    row->addStretch();
    const auto pressed = std::make_shared<bool>(false);
    for (const Button &button : m_buttons) {
        auto *push = new QPushButton(button.text, dialog);
        push->setAutoDefault(false);
        row->addWidget(push);
        QObject::connect(push, &QPushButton::clicked, dialog, [dialog, pressed, action = button.action] {
            *pressed = true;
            dialog->accept();
            if (action)
                MyUtil::runReportingErrors(action);
        });
    }
    layout->addLayout(row);

    QObject::connect(dialog, &QDialog::finished, dialog, [pressed, onDismissed = m_onDismissed] {
        if (!*pressed && onDismissed)
            MyUtil::runReportingErrors(onDismissed);
    });
    dialog->show();
}
