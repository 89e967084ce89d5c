#include "uiutilandroid/DropDownElement.h"

#include "uiutilandroid/DropDownBox.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

DropDownElement::DropDownElement(QWidget *parent) : QWidget(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setSpacing(0);
}

void DropDownElement::setEntries(const QStringList &texts, int current)
{
    if (!m_combo) {
        m_combo = new DropDownBox(this);
        m_combo->setFrame(false);
        layout()->addWidget(m_combo);
    }
    const QSignalBlocker quiet(m_combo);
    QStringList shown;
    for (int i = 0; i < m_combo->count(); ++i)
        shown += m_combo->itemText(i);
    if (shown != texts) {
        // The box takes the width of its first entries when first shown; entries that come later
        // make it follow every change from then on.
        if (m_filled)
            m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_combo->clear();
        m_combo->addItems(texts);
    }
    m_filled = true;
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
