#include "stackpanel/MyStatefulWidget.h"
#include "stackpanel/MyStatefulWidgetState.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewHost.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class CounterRow : public MyStatefulWidget {
public:
    Twin build(WidgetState &state) override
    {
        ++builds;
        return TextViewWidget(&state).text(QString::number(count));
    }
    int count = 0;
    int builds = 0;
};

struct RowsPage {
    std::vector<std::unique_ptr<CounterRow>> rows;
    int builds = 0;

    Twin build(WidgetState &state)
    {
        ++builds;
        std::vector<Twin> children;
        for (const auto &row : rows)
            children.push_back(row->widget(&state));
        return LinearLayoutWidget(&state).isColumn(true).children(std::move(children));
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QStringList shownTexts(const QWidget &host)
{
    QStringList texts;
    for (const QLabel *label : host.findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

TEST(StatefulWidget, SetStateRebuildsOnlyItsPart)
{
    RowsPage page;
    page.rows.push_back(std::make_unique<CounterRow>());
    page.rows.push_back(std::make_unique<CounterRow>());
    ViewHost host([&page](WidgetState &s) { return page.build(s); });
    host.show();
    settle();
    ASSERT_TRUE(page.rows[0]->state->isMounted());

    const int pageBuilds = page.builds;
    const int otherBuilds = page.rows[1]->builds;
    CounterRow &row = *page.rows[0];
    row.state->setState([&row] { row.count = 5; });
    settle();
    EXPECT_EQ(page.builds, pageBuilds);
    EXPECT_EQ(page.rows[1]->builds, otherBuilds);
    EXPECT_EQ(shownTexts(host), (QStringList{QStringLiteral("5"), QStringLiteral("0")}));

    host.rebuild();
    EXPECT_EQ(page.rows[1]->builds, otherBuilds + 1) << "a rebuild of the page rebuilds its parts";
}

TEST(StatefulWidget, AnUnmountedStateIgnoresSetState)
{
    RowsPage page;
    page.rows.push_back(std::make_unique<CounterRow>());
    page.rows.push_back(std::make_unique<CounterRow>());
    ViewHost host([&page](WidgetState &s) { return page.build(s); });
    host.show();
    settle();

    std::unique_ptr<CounterRow> dropped = std::move(page.rows[1]);
    page.rows.pop_back();
    host.rebuild();
    settle();
    EXPECT_FALSE(dropped->state->isMounted());
    const int builds = dropped->builds;
    bool changed = false;
    dropped->state->setState([&] { changed = true; });
    settle();
    EXPECT_FALSE(changed);
    EXPECT_EQ(dropped->builds, builds);
}
