#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"

#include <QColor>
#include <QString>

#include <vector>

class Button;
class TextViewWidget;

// What the synchronisation's dialog pages share: a top bar with the page's title (empty unless
// the page sets one) over a scrolled column of content and the row of buttons under it.
class SyncDialogPage : public MyStackSubPanel {
public:
    // The text as wide as the column, wrapped onto the lines it needs (a plain text stays on one
    // line otherwise).
    static TextViewWidget wrapping(TextViewWidget text);

    QString title;

protected:
    // The page with one button (left null) or a grey left and a right button in its style.
    Twin frame(WidgetState &state, std::vector<Twin> content, Button *left, Button &right,
               const QString &rightStyle = QStringLiteral("blue"));
    // A text of the column, translated from key; a heading is bold and large.
    static Twin heading(WidgetState &state, const QString &key, const QColor &color = Qt::black);
    static Twin paragraph(WidgetState &state, const QString &key);
    // What a synchronisation does for the learner, on the start and the settings page.
    static Twin explanation(WidgetState &state);

private:
    MyPageTopBar m_topBar;
};
