#pragma once

#include "textstyle/MyTextSpan.h"

#include <QLabel>

// A label that shows a formatted text: its links run their tap actions, and its web pictures
// appear once they have loaded. A press outside a link is not the label's: it goes on to the
// widget beneath, so a text on a clickable row leaves the row clickable.
class MyRichTextLabel : public QLabel {
public:
    explicit MyRichTextLabel(QWidget *parent = nullptr);

    void setTextSpan(MyTextSpan span);
    // Off: web pictures of the text are not fetched and show as missing (a text from outside).
    void setFetchesWebPictures(bool fetches) { m_fetchesWebPictures = fetches; }
    const MyTextSpan &textSpan() const { return m_span; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();
    bool isOnLink(const QMouseEvent &event);

    MyTextSpan m_span;
    QString m_hoveredLink;
    bool m_keepsPress = false;
    bool m_fetchesWebPictures = true;
};
