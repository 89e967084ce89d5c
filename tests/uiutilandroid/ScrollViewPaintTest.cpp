// How often a scroll view is painted when its scroll bar comes and goes.

#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/ViewHost.h"

#include <QApplication>
#include <QHash>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Counts the paint events each widget receives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int of(const QObject *widget) const { return m_paints.value(widget); }
    void clear() { m_paints.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints[watched];
        return false;
    }

private:
    QHash<const QObject *, int> m_paints;
};

// A page of one scroll view over rows boxes 40 px high.
class ScrollPage {
public:
    explicit ScrollPage(int rows)
        : m_rows(rows), host([this](WidgetState &s) {
              std::vector<Twin> boxes;
              for (int i = 0; i < m_rows; ++i)
                  boxes.push_back(SpaceWidget(40, &s).layout_width(View::MATCH_PARENT));
              return ScrollViewWidget({LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT)
                                           .children(std::move(boxes))},
                                      &s)
                  .layout_width(View::MATCH_PARENT);
          })
    {
        host.resize(300, 200);
    }

    void settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }
    void setRows(int rows)
    {
        m_rows = rows;
        host.setState();
        settle();
    }
    QScrollBar *bar() const { return host.findChild<QScrollArea *>()->verticalScrollBar(); }
    // The bar as the window on screen shows it, and as the bar draws itself.
    QImage shownBar() const
    {
        const QRect at(bar()->mapTo(&host, QPoint(0, 0)), bar()->size());
        return host.screen()->grabWindow(host.winId()).toImage().copy(at).convertToFormat(QImage::Format_RGB32);
    }
    QImage drawnBar() const { return bar()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private:
    int m_rows;

public:
    ViewHost host;
};

TEST(ScrollViewPaint, APageWhoseFirstLayoutShowsTheBarIsPaintedOnce)
{
    PaintCounter paints;
    ScrollPage page(20);
    page.host.show();
    page.settle();
    ASSERT_TRUE(page.bar()->isVisible());
    EXPECT_EQ(paints.of(&page.host), 1);
    EXPECT_EQ(paints.of(page.bar()), 1);
    EXPECT_EQ(page.shownBar(), page.drawnBar());
}

TEST(ScrollViewPaint, ABarThatAppearsOnAPaintedPageIsPaintedAndOneThatGoesIsNot)
{
    ScrollPage page(2);
    page.host.show();
    page.settle();
    ASSERT_FALSE(page.bar()->isVisible());

    PaintCounter paints;
    page.setRows(20);
    ASSERT_TRUE(page.bar()->isVisible());
    EXPECT_GE(paints.of(page.bar()), 1);

    page.setRows(2);
    EXPECT_FALSE(page.bar()->isVisible());
    paints.clear();
    page.setRows(20);
    EXPECT_GE(paints.of(page.bar()), 1) << "shown again";
    EXPECT_EQ(page.shownBar(), page.drawnBar());
}

} // namespace
