#include "uiutilandroid/RichTextElement.h"

#include <QResizeEvent>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

int RichTextElement::heightAt(int width) const
{
    QTextDocument document;
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    document.setHtml(text());
    document.setTextWidth(std::max(width, 1));
    return int(std::ceil(document.size().height()));
}

QSize RichTextElement::sizeHint() const
{
    QTextDocument document;
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    document.setHtml(text());
    const int natural = int(std::ceil(document.idealWidth())) + 1;
    const int laidOut = width() > 1 ? std::min(width(), natural) : natural;
    return QSize(natural, std::min(heightAt(laidOut), maximumHeight()));
}

QSize RichTextElement::minimumSizeHint() const { return QSize(fontMetrics().averageCharWidth(), sizeHint().height()); }

void RichTextElement::resizeEvent(QResizeEvent *event)
{
    MyRichTextLabel::resizeEvent(event);
    if (event->oldSize().width() != width() && std::min(heightAt(width()), maximumHeight()) != height())
        updateGeometry();
}
