// Rebuilds: handlers, coalescing, and widgets kept for the same models.

#include "PageFixture.h"
#include "UserInput.h"
#include "support/AlertDriver.h"
#include "support/ConsoleCapture.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/EditField.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyErrorPath.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilFile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyleHints>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int64_t MATCH = View::MATCH_PARENT;

using UserInput::tap;

struct ClickPage {
    TextView box;
    int clicks = 0;
    bool fail = false;

    ClickPage()
    {
        box.layout_width = 100;
        box.layout_height = 40;
        box.onClickListener = [this] {
            ++clicks;
            box.setText(QStringLiteral("clicked %1").arg(clicks));
            if (fail)
                throw MyStateError(QStringLiteral("handler failed"));
        };
    }
    Twin build(WidgetState &s)
    {
        return LinearLayoutWidget(&s).isColumn(true).children({TextViewWidget(&s).textView(box)});
    }
};

TEST(Rebuild, TapRunsTheHandlerThenExactlyOneRebuild)
{
    ClickPage model;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    const int builds = page.host->buildCount();
    tap(page, page.child(0));
    EXPECT_EQ(model.clicks, 1);
    EXPECT_EQ(page.host->buildCount(), builds + 1);
    EXPECT_EQ(static_cast<QLabel *>(page.child(0)->elementWidget())->text(), QStringLiteral("clicked 1"));
}

TEST(Rebuild, HandlerThatThrowsStillGetsItsRebuildAndTheErrorBox)
{
    QTemporaryDir logDir;
    MyUtil::setErrorLogName(logDir.filePath(QStringLiteral("errorlog.txt")));
    VirtualScheduler &time = installVirtualScheduler();
    ClickPage model;
    model.fail = true;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    const int builds = page.host->buildCount();
    tap(page, page.child(0));
    EXPECT_EQ(page.host->buildCount(), builds + 1);
    EXPECT_EQ(static_cast<QLabel *>(page.child(0)->elementWidget())->text(), QStringLiteral("clicked 1"));

    time.advance(MyErrorPath::boxDelayMs);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), QStringLiteral("Bad state: handler failed\n"));
    AlertDriver::press(AlertDriver::top(), QStringLiteral("Ok"));
    EXPECT_TRUE(MyUtilFile::getFileInString(MyUtil::getErrorLogName()).contains(QStringLiteral("handler failed")));
}

TEST(Rebuild, OnlyALongClickHandlerIgnoresTapsAndRunsOnALongPress)
{
    VirtualScheduler &time = installVirtualScheduler();
    TextView box;
    box.layout_width = 100;
    box.layout_height = 40;
    int longPresses = 0;
    box.onLongClickListener = [&longPresses] { ++longPresses; };
    PageFixture page([&box](WidgetState &s) { return TextViewWidget(&s).textView(box); });
    const QPoint at = page.root()->rect().center();
    const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    tap(page, page.root());
    time.advance(hold);
    EXPECT_EQ(longPresses, 0) << "a tap leaves no long press waiting";

    UserInput::pressAt(page.root(), at);
    EXPECT_TRUE(page.root()->isPressed()) << "the ink of the ripple shows while pressed";
    time.advance(hold - 1);
    UserInput::releaseAt(page.root(), at);
    time.advance(hold);
    EXPECT_EQ(longPresses, 0) << "let go just before the long-press time";

    UserInput::longPress(page.root(), time);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(time.pendingCount(), 0u);
}

TEST(Rebuild, InvisibleElementTakesNoInput)
{
    ClickPage model;
    model.box.visibility = View::INVISIBLE;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    tap(page, page.child(0));
    EXPECT_EQ(model.clicks, 0);
    EXPECT_EQ(page.child(0)->size(), QSize(100, 40)) << "it keeps its place";
}

TEST(Rebuild, RequestsBeforeTheRebuildRunsAreMergedIntoOne)
{
    int builds = 0;
    PageFixture page([&builds](WidgetState &s) {
        ++builds;
        return SpaceWidget(10, &s);
    });
    builds = 0;
    page.host->setState();
    page.host->setState([] {});
    page.host->markNeedsBuild();
    EXPECT_EQ(builds, 0) << "a request never rebuilds inside the caller";
    page.settle();
    EXPECT_EQ(builds, 1);
}

TEST(Rebuild, SameModelsKeepTheirWidgetsFocusAndScrollPosition)
{
    ScrollViewA scroll;
    TextView first, second;
    bool swapped = false;
    PageFixture page([&](WidgetState &s) {
        std::vector<Twin> rows;
        for (int i = 0; i < 40; ++i)
            rows.push_back(SpaceWidget(30, &s).layout_width(MATCH));
        Twin list = ScrollViewWidget(std::move(rows), &s).scrollView(scroll);
        Twin a = TextViewWidget(&s).textView(swapped ? second : first);
        Twin b = TextViewWidget(&s).textView(swapped ? first : second);
        return LinearLayoutWidget(&s).isColumn(true).layout_width(MATCH).layout_height(MATCH).children({a, b, list});
    });
    TwinFrame *firstFrame = page.child(0);
    TwinFrame *listFrame = page.child(2);
    auto *area = static_cast<QScrollArea *>(listFrame->elementWidget());
    area->setFocus();
    area->verticalScrollBar()->setValue(300);

    swapped = true;
    first.setText(QStringLiteral("changed"));
    page.host->setState();
    page.settle();

    EXPECT_EQ(page.child(1), firstFrame) << "the frame follows its model to its new place";
    EXPECT_EQ(page.child(2), listFrame);
    EXPECT_TRUE(area->hasFocus());
    EXPECT_EQ(area->verticalScrollBar()->value(), 300);
    EXPECT_EQ(static_cast<QLabel *>(firstFrame->elementWidget())->text(), QStringLiteral("changed"));
    EXPECT_EQ(page.host->reconciler().counts().created, 44) << "nothing made anew by the second build";
}

TEST(Rebuild, TwinsWithoutModelAreKeptByPositionAndClass)
{
    bool textFirst = true;
    PageFixture page([&textFirst](WidgetState &s) {
        Twin text = TextViewWidget(&s).text(QStringLiteral("a"));
        Twin gap = SpaceWidget(10, &s);
        return LinearLayoutWidget(&s).isColumn(true).children(
            {textFirst ? text : gap, SpaceWidget(5, &s), textFirst ? gap : text});
    });
    TwinFrame *first = page.child(0);
    TwinFrame *middle = page.child(1);
    textFirst = false;
    page.host->setState();
    page.settle();
    EXPECT_NE(page.child(0), first) << "another twin class at the same place gets a new widget";
    EXPECT_EQ(page.child(1), middle);
}

// Positions count every child twin, gone ones too: a sibling in front that is or turns gone
// leaves the row without model after it, and so its field, as they were.
TEST(Rebuild, AGoneSiblingInFrontKeepsTheWidgetsAfterIt)
{
    EditText field;
    int64_t firstVisibility = View::GONE;
    PageFixture page([&](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).layout_width(MATCH).children(
            {SpaceWidget(20, &s).visibility(firstVisibility),
             LinearLayoutWidget(&s).layout_width(MATCH).children(
                 {EditTextWidget(field, &s).maxLines(1).layout_width(MATCH)})});
    });
    const auto lineEdit = [&page] {
        TwinFrame *row = page.root()->childFrames().back();
        return qobject_cast<EditField *>(row->childFrames().at(0)->elementWidget())->lineEdit();
    };
    field.requestFocus();
    page.settle();
    QPointer<QLineEdit> line = lineEdit();
    ASSERT_TRUE(line->hasFocus());
    UserInput::type(page, line, QStringLiteral("hal"));

    for (const int64_t visibility : {View::GONE, View::VISIBLE, View::INVISIBLE, View::GONE}) {
        firstVisibility = visibility;
        page.host->setState();
        page.settle();
        ASSERT_EQ(lineEdit(), line.data()) << "visibility " << visibility;
        EXPECT_TRUE(line->hasFocus()) << "visibility " << visibility;
        EXPECT_EQ(line->text(), QStringLiteral("hal")) << "visibility " << visibility;
        EXPECT_EQ(page.root()->childFrames().size(), visibility == View::GONE ? 1u : 2u);
    }
    UserInput::type(page, line, QStringLiteral("f"));
    EXPECT_EQ(field.getText(), QStringLiteral("half"));
}

TEST(Rebuild, ScrollToBringsTheListBackToTheTopAfterTheNextFrame)
{
    auto scroll = std::make_shared<ScrollViewA>();
    for (int i = 0; i < 40; ++i) {
        auto row = std::make_shared<TextView>();
        row->setText(QStringLiteral("row %1").arg(i));
        row->layout_height = 30;
        scroll->children.add(row);
    }
    PageFixture page([scroll](WidgetState &s) { return scroll->buildCustomWidget(&s); });
    auto *area = static_cast<QScrollArea *>(page.root()->elementWidget());
    area->verticalScrollBar()->setValue(400);
    ASSERT_EQ(scroll->scrollController->offset(), 400);

    page.host->setState([&] { scroll->scrollTo(); });
    EXPECT_EQ(area->verticalScrollBar()->value(), 400) << "not before the frame";
    page.settle();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);

    // Not shown: the jump has nothing to move and reports nothing.
    VirtualScheduler &time = installVirtualScheduler();
    ConsoleCapture console;
    area->verticalScrollBar()->setValue(400);
    page.host->hide();
    scroll->scrollTo();
    page.settle();
    time.advance(MyErrorPath::boxDelayMs);
    EXPECT_EQ(area->verticalScrollBar()->value(), 400);
    EXPECT_EQ(scroll->scrollController->offset(), 400);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_TRUE(console.lines().isEmpty()) << console.lines().join(u'\n').toStdString();
}

TEST(Rebuild, ModelListChildrenBuildTheirOwnTwins)
{
    LinearLayout layout;
    layout.orientation = 1;
    auto a = std::make_shared<TextView>();
    a->setText(QStringLiteral("one"));
    layout.children.add(a);
    layout.children.add(std::make_shared<TextView>());
    PageFixture page([&layout](WidgetState &s) { return layout.buildCustomWidget(&s); });
    ASSERT_EQ(page.root()->childFrames().size(), 2u);
    EXPECT_EQ(static_cast<QLabel *>(page.child(0)->elementWidget())->text(), QStringLiteral("one"));
    EXPECT_LT(page.child(0)->y(), page.child(1)->y());
}

} // namespace
