#include "MyNotBuiltDialog.h"

#include "MyAppMainPanel.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

MyNotBuiltDialog::MyNotBuiltDialog(QString title, std::function<void()> onClose)
    : m_title(std::move(title)), m_onClose(std::move(onClose))
{
    m_close.id = QStringLiteral("closeButton");
    m_close.setText(QStringLiteral("  %1  ").arg(MyUtil::fordit2(QStringLiteral("Close"))));
    m_close.setTextColor(0xFFFFFFFF);
    m_close.backgroundColor = MyColor::MyBlue3.rgba();
    SpecUtil::setViewRoundedCorner(m_close, 6);
    m_close.setOnClickListener([this] { cancel(); });
}

void MyNotBuiltDialog::cancel()
{
    auto onClose = std::move(m_onClose);
    m_onClose = nullptr;
    detach(dismiss([onClose] {
        if (onClose)
            MyUtil::runReportingErrors(onClose);
    }));
}

Twin MyNotBuiltDialog::build(WidgetState &widgetState)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const QString notBuilt = MyUtil::fordit2(QStringLiteral("This part of the program is not built yet."));
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), MyUtil::fordit2(m_title), barColor),
                   LinearLayoutWidget(&widgetState)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(QStringLiteral("center"))
                       .children({TextViewWidget(&widgetState).text(notBuilt).fontSize(16)
                                      .layout_marginBottom(20),
                                  TextViewWidget(&widgetState).textView(m_close).fontSize(18).padding(8)})});
}
