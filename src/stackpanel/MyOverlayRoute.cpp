#include "stackpanel/MyOverlayRoute.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

class Barrier : public QWidget {
public:
    Barrier(QWidget *parent, std::function<void()> onClick) : QWidget(parent), m_onClick(std::move(onClick))
    {
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 0x8A)); }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_onClick && childAt(event->position().toPoint()) == nullptr)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

MyOverlayRoute::MyOverlayRoute(QWidget *content, UiNavigator::OverlayOptions options)
    : m_content(content), m_options(std::move(options)), m_focusBefore(QApplication::focusWidget())
{
}

void MyOverlayRoute::install(QWidget *parent, std::function<void()> onBarrierClick)
{
    auto *barrier = new Barrier(parent, m_options.barrierDismissible ? std::move(onBarrierClick) : nullptr);
    auto *layout = new QHBoxLayout(barrier);
    if (m_options.placement == UiNavigator::OverlayPlacement::Start) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_content);
        layout->addStretch(1);
    } else {
        layout->addWidget(m_content, 0, Qt::AlignCenter);
    }
    m_widget = barrier;
}

void MyOverlayRoute::popped()
{
    if (m_widget)
        m_widget->hide();
    // As a dialog gives the focus back to the field that had it.
    if (m_focusBefore && m_focusBefore->isVisible())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    if (m_options.onPopped)
        m_options.onPopped();
}
