// Lazy lists: rows made only in view, scrolled with real wheel and key events.

#include "PageFixture.h"
#include "UserInput.h"
#include "support/LiveCount.h"
#include "support/ResidentFrames.h"
#include "support/SpinUntil.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/ChoiceRow.h"
#include "uiutilandroid/EditField.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewA.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int rowHeight = 30;

// Rows of one text each, 30 high; it remembers which rows were asked for.
class CountingAdapter : public ListViewAdapter {
public:
    explicit CountingAdapter(int64_t rows) : rows(rows) {}
    int64_t getCount() const override { return rows; }
    Twin getView(int64_t position, WidgetState *state) override
    {
        ++calls;
        asked.insert(position);
        return TextViewWidget(state).text(prefix + QString::number(position)).layout_height(rowHeight);
    }
    int64_t rows;
    QString prefix = QStringLiteral("Row ");
    int calls = 0;
    std::set<int64_t> asked;
};

struct ListPage {
    ListViewA list;
    std::shared_ptr<CountingAdapter> adapter;
    explicit ListPage(int64_t rows) : adapter(std::make_shared<CountingAdapter>(rows)) { list.adapter = adapter; }
    Twin build(WidgetState &s) { return ListViewWidget(list, &s).layout_width(View::MATCH_PARENT); }
    LazyRowArea *area(PageFixture &page) { return qobject_cast<LazyRowArea *>(page.root()->elementWidget()); }
};

QString textOf(TwinFrame *row) { return qobject_cast<QLabel *>(row->elementWidget())->text(); }

TEST(ListView, TenThousandRowsOpenAskingOnlyForTheRowsInView)
{
    ListPage model(10000);
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(400, 300));
    LazyRowArea *area = model.area(page);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->height(), 300) << "the list takes the height it is offered";
    // 10 rows in view and half a screen below them.
    EXPECT_EQ(*model.adapter->asked.rbegin(), 14);
    EXPECT_LE(model.adapter->calls, 2 * 15);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 10000 * rowHeight - 300);

    UserInput::scroll(area, 5);  // over the rows, which pass it on to the list
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    EXPECT_LT(*model.adapter->asked.rbegin(), 40);

    area->setFocus();
    UserInput::key(page, area, Qt::Key_End);
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
    ASSERT_TRUE(area->rowFrame(9999));
    EXPECT_EQ(textOf(area->rowFrame(9999)), QStringLiteral("Row 9999"));
    EXPECT_EQ(area->rowFrame(9999)->geometry().bottom(), area->viewport()->height() - 1);
    EXPECT_LT(model.adapter->asked.size(), 100u) << "rows passed over by the jump are never made";
    EXPECT_LE(area->rowsInView(), 15u);
}

TEST(ListView, RowsLeavingTheViewAreAskedForAgainWhenTheyComeBack)
{
    ListPage model(200);
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(400, 300));
    LazyRowArea *area = model.area(page);
    area->setFocus();
    UserInput::key(page, area, Qt::Key_End);
    EXPECT_FALSE(area->rowFrame(0));
    model.adapter->asked.clear();
    UserInput::key(page, area, Qt::Key_Home);
    EXPECT_TRUE(model.adapter->asked.count(0));
    EXPECT_EQ(area->rowFrame(0)->y(), 0);
}

TEST(ListView, ARebuildShowsNewAdapterContentAndKeepsThePosition)
{
    ListPage model(100);
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(400, 300));
    LazyRowArea *area = model.area(page);
    UserInput::scroll(area, 3);
    const int position = area->verticalScrollBar()->value();
    ASSERT_GT(position, 0);
    const int64_t firstInView = position / rowHeight;
    model.adapter->prefix = QStringLiteral("Word ");
    page.host->rebuild();
    page.settle();
    EXPECT_EQ(model.area(page), area) << "the same scrolling element";
    EXPECT_EQ(area->verticalScrollBar()->value(), position);
    EXPECT_EQ(textOf(area->rowFrame(firstInView)), QStringLiteral("Word %1").arg(firstInView));

    model.adapter->rows = 5;
    page.host->rebuild();
    page.settle();
    EXPECT_EQ(area->rowCount(), 5);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->rowFrame(0)->y(), 0);
}

// Rows of 20 and 60 in turn: until measured, rows count as high as the average of those seen.
class MixedAdapter : public ListViewAdapter {
public:
    int64_t getCount() const override { return 500; }
    Twin getView(int64_t position, WidgetState *state) override
    {
        return TextViewWidget(state).text(QString::number(position)).layout_height(position % 2 ? 60 : 20);
    }
};

TEST(ListView, RowsOfMeasuredHeightsEndExactlyAtTheBottom)
{
    ListViewA list;
    list.adapter = std::make_shared<MixedAdapter>();
    PageFixture page([&list](WidgetState &s) { return ListViewWidget(list, &s); }, QSize(400, 300));
    auto *area = qobject_cast<LazyRowArea *>(page.root()->elementWidget());
    EXPECT_EQ(area->rowFrame(1)->geometry(), QRect(0, 20, area->viewport()->width(), 60));
    area->setFocus();
    UserInput::key(page, area, Qt::Key_End);
    QScrollBar *bar = area->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(bar->maximum(), 250 * 80 - 300);
    EXPECT_EQ(area->rowFrame(499)->geometry().bottom(), 299);
    EXPECT_EQ(area->rowFrame(498)->geometry().bottom(), 239);
    EXPECT_EQ(area->rowFrame(493)->y(), 0);
    // A page up moves the rows by one page, although the rows met meanwhile change the estimate
    // of every row above them.
    UserInput::key(page, area, Qt::Key_PageUp);
    EXPECT_EQ(area->rowFrame(493)->y(), 300);
    EXPECT_EQ(area->rowFrame(492)->geometry(), QRect(0, 280, area->viewport()->width(), 20));
}

// Rows of a tick box and a text field, 40 high. Each row's models are made anew whenever the list
// shows the row, and report every change to the test's own table of states, from which a row made
// again starts; the adapter counts the row models alive.
class FormAdapter : public ListViewAdapter {
public:
    struct Row {
        explicit Row(std::shared_ptr<int> tally) : counted(std::move(tally)) {}
        LiveCount counted;
        CheckBox box;
        EditText field;
    };

    explicit FormAdapter(int64_t rows) : ticked(size_t(rows)), typed(size_t(rows)) {}
    int64_t getCount() const override { return int64_t(ticked.size()); }
    Twin getView(int64_t position, WidgetState *state) override
    {
        auto row = std::make_shared<Row>(liveRows);
        const size_t at = size_t(position);
        row->box.checked = ticked[at];
        row->box.setOnCheckedChangeListener([this, at, box = &row->box] { ticked[at] = box->isChecked(); });
        row->field.setText(typed[at]);
        row->field.onTextChangedListener = [this, at, field = &row->field] { typed[at] = field->getText(); };
        Twin shown = LinearLayoutWidget(state).layout_width(View::MATCH_PARENT).layout_height(40).children(
            {CheckBoxWidget(row->box, state).text(QString::number(position)).layout_width(120),
             EditTextWidget(row->field, state).maxLines(1).layout_width(200)});
        shown->keptObjects = std::move(row);
        return shown;
    }
    std::vector<bool> ticked;
    std::vector<QString> typed;
    std::shared_ptr<int> liveRows = std::make_shared<int>(0);
};

ChoiceRow *boxOf(LazyRowArea *area, int64_t row)
{
    return qobject_cast<ChoiceRow *>(area->rowFrame(row)->childFrames().at(0)->elementWidget());
}

QLineEdit *fieldOf(LazyRowArea *area, int64_t row)
{
    auto *field = area->rowFrame(row)->childFrames().at(1)->elementWidget();
    return qobject_cast<EditField *>(field)->lineEdit();
}

TEST(ListView, ScrollingTenThousandRowsHoldsAboutAScreenOfRowsAndShowsTheKeptStatesAgain)
{
    ListViewA list;
    const auto adapter = std::make_shared<FormAdapter>(10000);
    list.adapter = adapter;
    PageFixture page([&list](WidgetState &s) { return ListViewWidget(list, &s).layout_width(View::MATCH_PARENT); },
                     QSize(400, 300));
    auto *area = qobject_cast<LazyRowArea *>(page.root()->elementWidget());
    QScrollBar *bar = area->verticalScrollBar();
    // 300 / 40: 8 rows in view; with half a screen around them and the frames put aside for the
    // next rows, a few screens at most, whatever the length of the list. Each frame holds the
    // models of one row.
    const int screen = 300 / 40 + 1;
    const int bound = 4 * screen + 2;
    const int &liveRows = *adapter->liveRows;

    UserInput::tap(page, boxOf(area, 1));
    UserInput::type(page, fieldOf(area, 2), QStringLiteral("kept"));
    ASSERT_TRUE(adapter->ticked[1]);
    ASSERT_EQ(adapter->typed[2], QStringLiteral("kept"));

    int most = residentRowFrames(area);
    int mostRows = liveRows;
    const auto note = [&] {
        most = std::max(most, residentRowFrames(area));
        mostRows = std::max(mostRows, liveRows);
    };
    for (int i = 0; i < 20; ++i) {
        UserInput::scroll(area, 3);
        note();
    }
    EXPECT_GT(bar->value(), 20 * 40);
    while (bar->value() < bar->maximum()) {
        const int before = bar->value();
        UserInput::key(page, area, Qt::Key_PageDown);
        note();
        ASSERT_GT(bar->value(), before);
    }
    EXPECT_LE(most, bound);
    EXPECT_LE(mostRows, bound) << "the models of rows given back go with their frames";
    ASSERT_TRUE(area->rowFrame(9999));
    EXPECT_FALSE(area->rowFrame(1));
    UserInput::tap(page, boxOf(area, 9998));
    EXPECT_TRUE(adapter->ticked[9998]);

    UserInput::key(page, area, Qt::Key_Home);
    EXPECT_LE(residentRowFrames(area), bound);
    EXPECT_LE(liveRows, bound);
    EXPECT_GE(liveRows, int(area->rowsInView())) << "the rows shown keep their models";
    EXPECT_TRUE(boxOf(area, 1)->content().selected);
    EXPECT_FALSE(boxOf(area, 0)->content().selected);
    EXPECT_EQ(fieldOf(area, 2)->text(), QStringLiteral("kept"));
    EXPECT_EQ(fieldOf(area, 3)->text(), QString());

    UserInput::type(page, fieldOf(area, 3), QStringLiteral("new"));
    EXPECT_EQ(adapter->typed[3], QStringLiteral("new")) << "the row made again reports to the table";

    UserInput::key(page, area, Qt::Key_End);
    UserInput::scroll(area, -2);
    EXPECT_LE(residentRowFrames(area), bound);
    EXPECT_LE(liveRows, bound);
    ASSERT_TRUE(area->rowFrame(9998));
    EXPECT_TRUE(boxOf(area, 9998)->content().selected);
    EXPECT_FALSE(boxOf(area, 9997)->content().selected);
}

// Counts the paints each widget gets.
class PaintTally : public QObject {
public:
    PaintTally() { qApp->installEventFilter(this); }
    ~PaintTally() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[target];
        return false;
    }
    std::map<const QObject *, int> paints;
};

// The texts of the rows wholly in view, with their paints so far.
std::vector<std::pair<QString, int>> paintsOfRowsInView(LazyRowArea *area, const PaintTally &tally)
{
    std::vector<std::pair<QString, int>> rows;
    for (int64_t r = 0; r < area->rowCount(); ++r)
        if (TwinFrame *row = area->rowFrame(r);
            row && row->y() >= 0 && row->geometry().bottom() < area->viewport()->height()) {
            const QLabel *label = qobject_cast<QLabel *>(row->elementWidget());
            const auto found = tally.paints.find(label);
            rows.emplace_back(label->text(), found == tally.paints.end() ? 0 : found->second);
        }
    return rows;
}

// Rows made in a shown window, on opening and on scrolling, are painted in the next frame only,
// not once more in the one after it.
TEST(ListView, RowsComingIntoViewArePaintedOnce)
{
    PaintTally tally;
    ListPage model(1000);
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(400, 300));
    LazyRowArea *area = model.area(page);
    const auto allPainted = [&] {
        const auto rows = paintsOfRowsInView(area, tally);
        return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const auto &row) { return row.second > 0; });
    };
    const auto expectPaintedOnce = [&](const char *when) {
        ASSERT_TRUE(spinUntil(allPainted)) << when;
        page.settle();
        for (const auto &[text, paints] : paintsOfRowsInView(area, tally))
            EXPECT_EQ(paints, 1) << when << ": " << text.toStdString();
    };
    expectPaintedOnce("opened");

    area->setFocus();
    tally.paints.clear();
    UserInput::key(page, area, Qt::Key_End);
    expectPaintedOnce("at the end");
}

// Rows 30 high, of which those in the gone set are gone.
class GoneRowsAdapter : public ListViewAdapter {
public:
    int64_t getCount() const override { return 100; }
    Twin getView(int64_t position, WidgetState *state) override
    {
        auto text = std::make_shared<TextView>();
        text->visibility = gone.count(position) ? View::GONE : View::VISIBLE;
        Twin row =
            TextViewWidget(state).textView(*text).text(QStringLiteral("Row %1").arg(position)).layout_height(rowHeight);
        row->keptObjects = std::move(text);
        return row;
    }
    std::set<int64_t> gone;
};

TEST(ListView, AGoneRowTakesNoRoomAndShowsAgainWhenItComesBack)
{
    ListViewA list;
    const auto adapter = std::make_shared<GoneRowsAdapter>();
    adapter->gone = {1, 2};
    list.adapter = adapter;
    PageFixture page([&list](WidgetState &s) { return ListViewWidget(list, &s).layout_width(View::MATCH_PARENT); });
    auto *area = qobject_cast<LazyRowArea *>(page.root()->elementWidget());
    EXPECT_EQ(area->rowFrame(1)->height(), 0);
    EXPECT_EQ(area->rowFrame(3)->y(), rowHeight) << "right below the first row";
    EXPECT_EQ(textOf(area->rowFrame(3)), QStringLiteral("Row 3"));

    adapter->gone = {3};
    page.host->rebuild();
    page.settle();
    EXPECT_EQ(textOf(area->rowFrame(1)), QStringLiteral("Row 1"));
    EXPECT_EQ(area->rowFrame(2)->y(), 2 * rowHeight);
    EXPECT_EQ(area->rowFrame(3)->height(), 0);
    EXPECT_EQ(textOf(area->rowFrame(4)), QStringLiteral("Row 4"));
    EXPECT_EQ(area->rowFrame(4)->y(), 3 * rowHeight);
}

TEST(ListView, AListWithoutAdapterIsEmpty)
{
    ListViewA list;
    PageFixture page([&list](WidgetState &s) { return ListViewWidget(list, &s); });
    auto *area = qobject_cast<LazyRowArea *>(page.root()->elementWidget());
    EXPECT_EQ(area->rowCount(), 0);
    EXPECT_EQ(area->rowsInView(), 0u);
}

} // namespace
