#include "uiutil/MyProgressWindow.h"

#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int barSteps = 1000;

} // namespace

MyProgressWindow::MyProgressWindow(QString title) : m_title(std::move(title)) {}

MyProgressWindow::~MyProgressWindow()
{
    delete m_dialog.data();
}

void MyProgressWindow::setProgress(int64_t done, int64_t total)
{
    if (!m_dialog)
        open();
    const int64_t steps = total > 0 ? std::clamp<int64_t>(done * barSteps / total, 0, barSteps) : 0;
    m_bar->setValue(int(steps));
}

void MyProgressWindow::open()
{
    const std::shared_ptr<UiContext> context = UiContext::current();
    QWidget *under = context && context->widget() ? context->widget()->window() : nullptr;
    auto *dialog = new QDialog(under);
    dialog->setObjectName(QLatin1String(objectName));
    dialog->setWindowTitle(m_title);
    dialog->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(m_title, dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    m_bar = new QProgressBar(dialog);
    m_bar->setRange(0, barSteps);
    m_bar->setMinimumWidth(320);
    layout->addWidget(m_bar);
    auto *cancel = new QPushButton(MyUtil::fordit2(u"Cancel"_s), dialog);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::rejected, dialog, [this] { m_stopped = true; });
    m_dialog = dialog;
    dialog->show();
}
