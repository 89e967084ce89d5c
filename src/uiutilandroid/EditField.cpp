#include "uiutilandroid/EditField.h"

#include "uiutilandroid/TextEditingController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>

namespace {

constexpr int clearIconSize = 20;

// The cancel icon: a filled circle with a cross cut out of it.
QIcon cancelIcon(const QColor &color)
{
    QPixmap picture(clearIconSize, clearIconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1, 1, clearIconSize - 2, clearIconSize - 2));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(7, 7), QPointF(13, 13));
    painter.drawLine(QPointF(13, 7), QPointF(7, 13));
    return QIcon(picture);
}

} // namespace

EditField::EditField(QWidget *parent) : QWidget(parent), m_clear(new QToolButton(this))
{
    m_clear->setAutoRaise(true);
    m_clear->setIconSize(QSize(clearIconSize, clearIconSize));
    m_clear->setCursor(Qt::ArrowCursor);
    // Keyboard traversal never stops on the clear button.
    m_clear->setFocusPolicy(Qt::NoFocus);
    connect(m_clear, &QToolButton::clicked, this, &EditField::clearText);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(2);
    row->addWidget(m_clear, 0, Qt::AlignVCenter);
    setLines(true, 1);
}

QWidget *EditField::editor() const { return m_line ? static_cast<QWidget *>(m_line) : m_multi; }

void EditField::setLines(bool singleLine, std::optional<int> maxLines)
{
    m_maxLines = maxLines;
    if (singleLine != (m_line != nullptr)) {
        delete m_line;
        delete m_multi;
        m_line = nullptr;
        m_multi = nullptr;
        auto *row = static_cast<QHBoxLayout *>(layout());
        if (singleLine) {
            m_line = new QLineEdit(this);
            m_line->setFrame(false);
            connect(m_line, &QLineEdit::textEdited, this, &EditField::userEdited);
            connect(m_line, &QLineEdit::cursorPositionChanged, this, &EditField::cursorMoved);
            connect(m_line, &QLineEdit::selectionChanged, this, &EditField::cursorMoved);
            connect(m_line, &QLineEdit::returnPressed, this, [this] {
                if (m_submitted)
                    m_submitted();
            });
        } else {
            m_multi = new QPlainTextEdit(this);
            m_multi->setFrameShape(QFrame::NoFrame);
            m_multi->setTabChangesFocus(true);
            m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            connect(m_multi, &QPlainTextEdit::textChanged, this, &EditField::userEdited);
            connect(m_multi, &QPlainTextEdit::cursorPositionChanged, this, &EditField::cursorMoved);
            connect(m_multi, &QPlainTextEdit::selectionChanged, this, &EditField::cursorMoved);
        }
        editor()->installEventFilter(this);
        row->insertWidget(0, editor(), 1);
        if (m_controller)
            showController();
    }
    fitLines();
}

void EditField::bind(TextEditingController &controller, std::function<void()> edited, std::function<void()> submitted)
{
    m_controller = &controller;
    m_edited = std::move(edited);
    m_submitted = std::move(submitted);
    showController();
}

void EditField::showController()
{
    m_showing = true;
    const QString &text = m_controller->text();
    if (m_line) {
        if (m_line->text() != text)
            m_line->setText(text);
        const int anchor = m_controller->anchor();
        const int cursor = m_controller->cursor();
        if (anchor == cursor)
            m_line->setCursorPosition(cursor);
        else
            m_line->setSelection(anchor, cursor - anchor);
    } else {
        if (m_multi->toPlainText() != text)
            m_multi->setPlainText(text);
        QTextCursor cursor = m_multi->textCursor();
        if (cursor.position() != m_controller->cursor() || cursor.anchor() != m_controller->anchor()) {
            cursor.setPosition(m_controller->anchor());
            cursor.setPosition(m_controller->cursor(), QTextCursor::KeepAnchor);
            m_multi->setTextCursor(cursor);
        }
        fitLines();
    }
    m_showing = false;
}

void EditField::cursorMoved()
{
    if (m_showing || !m_controller)
        return;
    if (m_line) {
        const int cursor = m_line->cursorPosition();
        int anchor = cursor;
        if (m_line->hasSelectedText())
            anchor = cursor == m_line->selectionStart() ? m_line->selectionEnd() : m_line->selectionStart();
        m_controller->setSelection(anchor, cursor);
    } else {
        const QTextCursor cursor = m_multi->textCursor();
        m_controller->setSelection(cursor.anchor(), cursor.position());
    }
}

void EditField::userEdited()
{
    if (m_showing || !m_controller)
        return;
    if (m_line) {
        m_controller->edited(m_line->text(), m_line->cursorPosition(), m_line->cursorPosition());
    } else {
        const QTextCursor cursor = m_multi->textCursor();
        m_controller->edited(m_multi->toPlainText(), cursor.anchor(), cursor.position());
        fitLines();
    }
    if (m_edited)
        m_edited();
}

void EditField::clearText()
{
    if (!m_controller)
        return;
    m_controller->setText(QString());
    showController();
}

void EditField::fitLines()
{
    if (!m_multi)
        return;
    const int lines = std::max(1, m_multi->document()->blockCount());
    const int shown = m_maxLines ? std::min(lines, *m_maxLines) : lines;
    const int height = shown * m_multi->fontMetrics().lineSpacing() + 2 * int(m_multi->document()->documentMargin());
    if (m_multi->minimumHeight() != height)
        m_multi->setFixedHeight(height);
}

void EditField::setFill(std::optional<QRgb> fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    update();
}

QSize EditField::sizeHint() const
{
    const QSize inner = editor()->sizeHint();
    return QSize(std::max(inner.width(), 120) + clearIconSize + 6, std::max(inner.height(), clearIconSize + 4) + 1);
}

bool EditField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    // A one-line editor has nothing to scroll: the wheel goes on to the list the field stands in.
    if (watched == m_line && event->type() == QEvent::Wheel) {
        event->ignore();
        return true;
    }
    // A field that cannot take the focus has no text to cut or paste: its row's menu comes instead.
    if (watched == editor() && event->type() == QEvent::ContextMenu && editor()->focusPolicy() == Qt::NoFocus) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EditField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill)
        painter.fillRect(rect(), QColor::fromRgba(*m_fill));
    const bool focused = editor()->hasFocus();
    painter.fillRect(QRect(0, height() - 1, width(), 1),
                     QColor::fromRgba(focused ? focusedUnderlineColor : underlineColor));
}

void EditField::setClearColor(const QColor &color)
{
    if (m_clearColor == color)
        return;
    m_clearColor = color;
    m_clear->setIcon(cancelIcon(color));
}
