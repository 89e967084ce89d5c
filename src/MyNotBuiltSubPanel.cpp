#include "MyNotBuiltSubPanel.h"

#include "MyAppMainPanel.h"
#include "stackpanel/MyNavigator.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

MyNotBuiltSubPanel::MyNotBuiltSubPanel(MyAppMainPanel &mainPanel, QString title)
    : m_mainPanel(mainPanel), m_title(std::move(title))
{
}

QWidget *MyNotBuiltSubPanel::build()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);

    auto *bar = new QWidget;
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, m_mainPanel.actionBarColor);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    bar->setPalette(palette);
    auto *row = new QHBoxLayout(bar);
    if (m_mainPanel.getStackSubPanelIndex(this) > 0) {
        auto *back = new QToolButton;
        back->setObjectName(QStringLiteral("back"));
        back->setText(QStringLiteral("\u2190"));
        back->setToolTip(MyUtil::fordit2(QStringLiteral("Back")));
        QFont arrowFont = back->font();
        arrowFont.setPointSizeF(arrowFont.pointSizeF() * 1.8);
        back->setFont(arrowFont);
        back->setAutoRaise(true);
        QObject::connect(back, &QToolButton::clicked, &m_mainPanel.navigator(), &MyNavigator::maybePop);
        row->addWidget(back);
    }
    auto *heading = new QLabel(MyUtil::fordit2(m_title));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    heading->setFont(font);
    row->addWidget(heading, 1);
    bar->setVisible(m_mainPanel.actionBarVisible);
    column->addWidget(bar);

    auto *note = new QLabel(MyUtil::fordit2(QStringLiteral("This part of the program is not built yet.")));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note, 1);
    return page;
}

MyStackMainPanel *MyNotBuiltSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyNotBuiltSubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    m_mainPanel.title = m_title;
    m_mainPanel.actionBarColor = MyColor::MyBlue3;
    m_mainPanel.actionBarVisible = true;
}
