#pragma once

#include "textstyle/MyRichTextLabel.h"

// The element of a formatted text, told apart from a plain text's when a rebuild switches. It
// wraps at the width it is given: box layouts ask the height for the layout's whole width, so
// the size hint follows the given width instead of relying on height-for-width.
class RichTextElement : public MyRichTextLabel {
    Q_OBJECT
public:
    using MyRichTextLabel::MyRichTextLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int heightAt(int width) const;
};
