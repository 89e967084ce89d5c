#pragma once

#include "uiutilandroid/SharedMeasures.h"
#include "uiutilandroid/TextOverflow.h"

#include <QLabel>

#include <optional>

// The element of a plain text. Without a line limit it is a one-line label; with one, the text
// wraps onto at most that many lines and what does not fit is cut, or ends in an ellipsis.
class PlainTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit PlainTextLabel(QWidget *parent = nullptr);

    void setLineLimit(std::optional<int> maxLines, TextOverflow overflow);
    std::optional<int> maxLines() const { return m_maxLines; }
    // The lines as painted at the current width (the last one elided where the text is cut).
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList layoutLines(int width, bool elide) const;
    // A one-line label's hints: the toolkit lays its text out three times to find them.
    SharedMeasures::Sizes oneLineHints() const;

    std::optional<int> m_maxLines;
    TextOverflow m_overflow = TextOverflow::Clip;
};
