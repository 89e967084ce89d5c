#include "uiutilandroid/PlainTextLabel.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>

#include <algorithm>

PlainTextLabel::PlainTextLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void PlainTextLabel::setLineLimit(std::optional<int> maxLines, TextOverflow overflow)
{
    if (maxLines && *maxLines <= 0)
        maxLines.reset();
    if (m_maxLines == maxLines && m_overflow == overflow)
        return;
    m_maxLines = maxLines;
    m_overflow = overflow;
    updateGeometry();
    update();
}

QStringList PlainTextLabel::layoutLines(int width, bool elide) const
{
    QStringList lines;
    const QString all = text();
    // The layout breaks only at a line separator; a line break of the text must start a line too.
    QTextLayout layout(QString(all).replace(u'\n', QChar::LineSeparator), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const int limit = m_maxLines.value_or(1);
    const qreal lineWidth = std::max(width, 1);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        if (lines.size() + 1 == limit) {
            const QString rest = all.mid(line.textStart());
            lines += elide && m_overflow == TextOverflow::Ellipsis
                         ? fontMetrics().elidedText(QString(rest).replace(u'\n', u' '), Qt::ElideRight, width)
                         : all.mid(line.textStart(), line.textLength()).remove(u'\n');
            break;
        }
        lines += all.mid(line.textStart(), line.textLength()).remove(u'\n');
    }
    layout.endLayout();
    return lines;
}

QStringList PlainTextLabel::shownLines() const { return layoutLines(contentsRect().width(), true); }

// Everything the toolkit's measure of a plain one-line text reads.
SharedMeasures::Sizes PlainTextLabel::oneLineHints() const
{
    const QMargins m = contentsMargins();
    const QSizePolicy policy = sizePolicy();
    QString key = QStringLiteral("label\x1e") + SharedMeasures::fontKey(font(), logicalDpiY())
                  + QString::number(quintptr(style()), 16) + u'\x1e';
    for (const int part : {int(textFormat()), int(alignment()), int(wordWrap()), margin(), indent(), frameWidth(),
                           m.left(), m.top(), m.right(), m.bottom(), int(policy.horizontalPolicy()),
                           int(policy.verticalPolicy())})
        key += QString::number(part) + u',';
    key += u'\x1e' + text();
    return SharedMeasures::get(key,
                               [this] { return SharedMeasures::Sizes{QLabel::sizeHint(), QLabel::minimumSizeHint()}; });
}

QSize PlainTextLabel::sizeHint() const
{
    if (!m_maxLines)
        return oneLineHints().first;
    // Layouts without height-for-width ask the size hint: at the width it was given, once laid out.
    const int natural = fontMetrics().horizontalAdvance(text()) + 1;
    const int laidOut = width() > 1 ? std::min(width(), natural) : natural;
    return QSize(natural, heightForWidth(laidOut));
}

QSize PlainTextLabel::minimumSizeHint() const
{
    if (!m_maxLines)
        return oneLineHints().second;
    return QSize(fontMetrics().averageCharWidth(), fontMetrics().height());
}

// Box layouts ask the height for the layout's whole width, not the width a limited child gets;
// the size hint follows the width given instead.
bool PlainTextLabel::hasHeightForWidth() const { return m_maxLines ? false : QLabel::hasHeightForWidth(); }

int PlainTextLabel::heightForWidth(int width) const
{
    if (!m_maxLines)
        return QLabel::heightForWidth(width);
    const auto lines = std::max<qsizetype>(layoutLines(width, false).size(), 1);
    return int(lines) * fontMetrics().lineSpacing();
}

void PlainTextLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_maxLines && event->oldSize().width() != width() && heightForWidth(width()) != height())
        updateGeometry();
}

void PlainTextLabel::paintEvent(QPaintEvent *event)
{
    if (!m_maxLines) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect box = contentsRect();
    const int step = fontMetrics().lineSpacing();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    int y = box.top();
    for (const QString &line : shownLines()) {
        painter.drawText(QRect(box.left(), y, box.width(), step), int(horizontal | Qt::AlignVCenter), line);
        y += step;
    }
}
