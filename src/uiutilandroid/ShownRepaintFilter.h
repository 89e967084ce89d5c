#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

// Drops the repaint a widget asks for when it is shown, when a paint since then already drew
// what it asks for. A scroll bar that the first layout of a page shows posts that request while
// the page's first paint is already queued: it arrived after that paint and painted the page a
// second time.
class ShownRepaintFilter : public QObject {
public:
    // Watches widget for as long as it lives.
    static void install(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ShownRepaintFilter(QWidget *widget);

    bool m_shown = false;
    QRegion m_painted;  // painted since the show
};
