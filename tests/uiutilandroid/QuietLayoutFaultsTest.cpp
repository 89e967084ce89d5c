// A repaired layout fault says nothing on the program's console.

#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/ViewWidget.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList g_lines;

void collect(QtMsgType, const QMessageLogContext &, const QString &message) { g_lines.append(message); }

TEST(QuietLayoutFaults, AFullHeightChildOfAScrollViewIsRepairedWithoutAConsoleLine)
{
    TextView text;
    text.layout_height = View::MATCH_PARENT;
    ScrollViewA scroll;
    scroll.children.add(std::shared_ptr<View>(&text, [](View *) {}));

    g_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&collect);
    Twin twin = scroll.buildCustomWidget(nullptr);
    twin->prepare();
    twin->build();
    qInstallMessageHandler(previous);

    EXPECT_EQ(text.layout_height, 150);
    EXPECT_EQ(g_lines, QStringList());
}

} // namespace
