#include "uiutil/MyMessageBar.h"

#include "uiutil/MyMessageBarPlacement.h"

#include "textstyle/MyDocument.h"
#include "textstyle/MyRichTextLabel.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

void MyMessageBar::show(QWidget *window, const QString &text, int64_t durationMs)
{
    delete s_current.data();
    const bool html = MyUtilString::isHtml(text);
    auto *bar = html ? new MyRichTextLabel(window) : new QLabel(window);
    bar->setObjectName(QLatin1String(objectName));
    // Like a toast, the bar never takes a press meant for the page under it.
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setWordWrap(true);
    bar->setAlignment(Qt::AlignCenter);
    bar->setStyleSheet(u"QLabel { color: white; background-color: rgba(50, 50, 50, 230); border-radius: 6px; "
                       "padding: 10px 16px; }"_s);
    if (html) {
        MyDocument::Options options;
        options.color = 0xFFFFFFFF;
        static_cast<MyRichTextLabel *>(bar)->setTextSpan(MyDocument::fromHtml(text, options));
    } else {
        bar->setTextFormat(Qt::PlainText);
        bar->setText(text);
    }
    new MyMessageBarPlacement(*bar, *window);
    bar->show();
    bar->raise();
    s_current = bar;

    const QPointer<QLabel> shown = bar;
    MyUtil::postDelayed(
        [shown] {
            if (shown)
                shown->deleteLater();
        },
        durationMs);
}
