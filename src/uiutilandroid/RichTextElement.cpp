#include "uiutilandroid/RichTextElement.h"

#include <QResizeEvent>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Widths whose heights are kept: the layout's, the natural one, and a change of the window.
constexpr size_t KEPT_HEIGHTS = 4;

} // namespace

// The text as a document, made once per text and font: a list asks each of its rows for its size
// several times a build, and a document made from the text costs more than the rest of the row.
struct RichTextElement::Measured {
    QString text;
    QFont font;
    QTextDocument document;
    int natural = 0;
    std::vector<std::pair<int, int>> heights; // (width, height), the latest last
};

RichTextElement::RichTextElement(QWidget *parent) : MyRichTextLabel(parent) {}

RichTextElement::~RichTextElement() = default;

RichTextElement::Measured &RichTextElement::measured() const
{
    const QString shown = text();
    if (m_measured && m_measured->text == shown && m_measured->font == font())
        return *m_measured;
    m_measured = std::make_unique<Measured>();
    m_measured->text = shown;
    m_measured->font = font();
    m_measured->document.setDefaultFont(font());
    m_measured->document.setDocumentMargin(0);
    m_measured->document.setHtml(shown);
    m_measured->natural = int(std::ceil(m_measured->document.idealWidth())) + 1;
    return *m_measured;
}

int RichTextElement::heightAt(int width) const
{
    Measured &m = measured();
    const int at = std::max(width, 1);
    for (const auto &[known, height] : m.heights)
        if (known == at)
            return height;
    m.document.setTextWidth(at);
    const int height = int(std::ceil(m.document.size().height()));
    if (m.heights.size() == KEPT_HEIGHTS)
        m.heights.erase(m.heights.begin());
    m.heights.emplace_back(at, height);
    return height;
}

QSize RichTextElement::sizeHint() const
{
    const int natural = measured().natural;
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
