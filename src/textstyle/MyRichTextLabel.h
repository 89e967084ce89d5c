#pragma once

#include "textstyle/MyTextSpan.h"

#include <QLabel>

// A label that shows a formatted text: its links run their tap actions, and its web pictures
// appear once they have loaded.
class MyRichTextLabel : public QLabel {
public:
    explicit MyRichTextLabel(QWidget *parent = nullptr);

    void setTextSpan(MyTextSpan span);
    const MyTextSpan &textSpan() const { return m_span; }

private:
    void render();

    MyTextSpan m_span;
};
