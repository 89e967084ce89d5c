#include "textstyle/MyRichTextLabel.h"

#include "textstyle/MyWebPictures.h"
#include "util/MyUtil.h"

MyRichTextLabel::MyRichTextLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(this, &QLabel::linkActivated, this,
            [this](const QString &anchor) { MyUtil::runReportingErrors([&] { m_span.runLink(anchor); }); });
}

void MyRichTextLabel::setTextSpan(MyTextSpan span)
{
    m_span = std::move(span);
    render();
    for (const QString &source : m_span.pictureSources()) {
        if (!MyWebPictures::find(source))
            MyWebPictures::request(source, this, [this] { render(); });
    }
}

void MyRichTextLabel::render()
{
    setText(m_span.toHtml(&MyWebPictures::find));
    // A label of fixed width in a dialog grows with its text, also when a picture arrives.
    if (minimumWidth() > 0 && minimumWidth() == maximumWidth())
        setMinimumHeight(heightForWidth(minimumWidth()));
}
