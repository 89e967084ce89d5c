#include "uiutilandroid/DropDownElement.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

DropDownElement::DropDownElement(QWidget *parent) : QWidget(parent), m_combo(new QComboBox(this))
{
    m_combo->setFrame(false);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->addWidget(m_combo);
}

void DropDownElement::setEntries(const QStringList &texts, int current)
{
    const QSignalBlocker quiet(m_combo);
    QStringList shown;
    for (int i = 0; i < m_combo->count(); ++i)
        shown += m_combo->itemText(i);
    if (shown != texts) {
        m_combo->clear();
        m_combo->addItems(texts);
    }
    if (m_combo->currentIndex() != current)
        m_combo->setCurrentIndex(current);
}

void DropDownElement::setBox(const ChainPlan::Insets &padding, std::optional<QRgb> background)
{
    const QMargins margins(int(padding.left), int(padding.top), int(padding.right), int(padding.bottom) + gapBelow + 1);
    if (layout()->contentsMargins() != margins)
        layout()->setContentsMargins(margins);
    if (m_background != background) {
        m_background = background;
        update();
    }
}

QRect DropDownElement::boxRect() const { return rect().adjusted(0, 0, 0, -gapBelow); }

void DropDownElement::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = boxRect();
    if (m_background)
        painter.fillRect(box, QColor::fromRgba(*m_background));
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), QColor::fromRgba(underlineColor));
}
