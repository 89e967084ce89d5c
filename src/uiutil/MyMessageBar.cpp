#include "uiutil/MyMessageBar.h"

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
    const int width = std::min(window->width() - 40, 600);
    bar->setFixedWidth(std::max(width, 100));
    if (html) {
        MyDocument::Options options;
        options.color = 0xFFFFFFFF;
        static_cast<MyRichTextLabel *>(bar)->setTextSpan(MyDocument::fromHtml(text, options));
    } else {
        bar->setTextFormat(Qt::PlainText);
        bar->setText(text);
    }
    bar->adjustSize();
    bar->move((window->width() - bar->width()) / 2, window->height() - bar->height() - 24);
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
