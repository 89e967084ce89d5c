#pragma once

#include "textstyle/MyRichTextLabel.h"

#include <memory>

// The element of a formatted text, told apart from a plain text's when a rebuild switches. It
// wraps at the width it is given: box layouts ask the height for the layout's whole width, so
// the size hint follows the given width instead of relying on height-for-width.
class RichTextElement : public MyRichTextLabel {
    Q_OBJECT
public:
    explicit RichTextElement(QWidget *parent = nullptr);
    ~RichTextElement() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Measured;
    // The document of the current text and font, made again when either changed.
    Measured &measured() const;
    int heightAt(int width) const;

    mutable std::unique_ptr<Measured> m_measured;
};
