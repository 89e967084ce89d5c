#include "sync/SyncAccountLine.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "sync/SyncDialogPage.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

SyncAccountLine::SyncAccountLine()
{
    textView.id = u"syncEmailTextView"_s;
    const QString email = AppUtil::getSysDataDb().getProperty(u"USEREMAIL"_s).value_or(QString());
    textView.setText(MyUtil::fordit2(u"Email"_s) + u": "_s + email);
    textView.setVisibility(email.isEmpty() ? View::GONE : View::VISIBLE);
}

Twin SyncAccountLine::build(WidgetState &s)
{
    return SyncDialogPage::wrapping(
        TextViewWidget(&s).textView(textView).fontSize(16).fontWeight(QFont::Bold).layout_marginTop(12));
}
