#include "textstyle/MyRichTextLabel.h"

#include "textstyle/MyWebPictures.h"
#include "util/MyUtil.h"

#include <QMouseEvent>

MyRichTextLabel::MyRichTextLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(this, &QLabel::linkActivated, this,
            [this](const QString &anchor) { MyUtil::runReportingErrors([&] { m_span.runLink(anchor); }); });
    connect(this, &QLabel::linkHovered, this, [this](const QString &anchor) { m_hoveredLink = anchor; });
}

void MyRichTextLabel::setTextSpan(MyTextSpan span)
{
    m_span = std::move(span);
    render();
    if (!m_fetchesWebPictures)
        return;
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

// The label's own hit test decides: a move to the pressed point reports the link under it, so a
// press that comes without a move before it (a touch, a test) is judged the same way.
bool MyRichTextLabel::isOnLink(const QMouseEvent &event)
{
    if (!m_span.hasLinks())
        return false;
    QMouseEvent move(QEvent::MouseMove, event.position(), event.scenePosition(), event.globalPosition(), Qt::NoButton,
                     Qt::NoButton, event.modifiers());
    QLabel::mouseMoveEvent(&move);
    return !m_hoveredLink.isEmpty();
}

void MyRichTextLabel::mousePressEvent(QMouseEvent *event)
{
    m_keepsPress = isOnLink(*event);
    if (m_keepsPress)
        QLabel::mousePressEvent(event);
    else
        event->ignore();
}

void MyRichTextLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton && !m_keepsPress)
        event->ignore();
    else
        QLabel::mouseMoveEvent(event);
}

void MyRichTextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_keepsPress) {
        event->ignore();
        return;
    }
    m_keepsPress = false;
    QLabel::mouseReleaseEvent(event);
}
