#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <optional>

class TextEditingController;

// The element of a text field: a one-line or growing multi-line editor with a faint clear
// button at its end, over an underline that darkens while the editor has the focus. The text,
// cursor and selection are mirrored into the model's controller as the user edits.
class EditField : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb underlineColor = 0x1F000000;
    static constexpr QRgb focusedUnderlineColor = 0x42000000;

    explicit EditField(QWidget *parent = nullptr);

    // One line (a line editor) or several; maxLines unset grows without limit.
    void setLines(bool singleLine, std::optional<int> maxLines);
    QWidget *editor() const;
    QLineEdit *lineEdit() const { return m_line; }
    QPlainTextEdit *textEdit() const { return m_multi; }
    QToolButton *clearButton() const { return m_clear; }

    // Shows the controller's text and cursor where they differ from the editor's; then mirrors
    // every change of the user into it and calls edited (after the text changed) and submitted.
    void bind(TextEditingController &controller, std::function<void()> edited, std::function<void()> submitted);
    void setFill(std::optional<QRgb> fill);
    void setClearColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showController();
    void userEdited();
    void cursorMoved();
    void clearText();
    void fitLines();

    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    QToolButton *m_clear;
    std::optional<int> m_maxLines;
    std::optional<QRgb> m_fill;
    QColor m_clearColor;
    TextEditingController *m_controller = nullptr;
    std::function<void()> m_edited;
    std::function<void()> m_submitted;
    bool m_showing = false;
};
