// The demonstration page as a person would use it: readable at both window sizes, and its
// buttons work.

#include "DemoPage.h"
#include "PageFixture.h"
#include "UserInput.h"
#include "support/TestName.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QList<QLabel *> shownLabels(QWidget *page)
{
    QList<QLabel *> shown;
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->isVisibleTo(page) && !label->text().isEmpty())
            shown.append(label);
    return shown;
}

// The part of w not cut off by a scroll area, in page coordinates.
QRect inPage(QWidget *page, QWidget *w)
{
    const QRect seen = w->visibleRegion().boundingRect();
    return QRect(w->mapTo(page, seen.topLeft()), seen.size());
}

QLabel *labelWithText(QWidget *page, const QString &prefix)
{
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->text().startsWith(prefix))
            return label;
    return nullptr;
}

void tap(PageFixture &page, QWidget *target)
{
    ASSERT_TRUE(target);
    UserInput::tap(page, target);
}

class DemoPageLook : public ::testing::TestWithParam<QSize> {};

TEST_P(DemoPageLook, TextsAreNeitherClippedNorOverlapping)
{
    DemoPage demo;
    PageFixture page([&demo](WidgetState &s) { return demo.build(s); }, GetParam());
    const QList<QLabel *> labels = shownLabels(page.host.get());
    ASSERT_GE(labels.size(), 8);
    for (QLabel *label : labels) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().height()) << label->text().toStdString();
    }
    const auto seen = std::count_if(labels.begin(), labels.end(),
                                    [&](QLabel *l) { return !inPage(page.host.get(), l).isEmpty(); });
    EXPECT_GE(seen, 8);
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(inPage(page.host.get(), labels[i]).intersects(inPage(page.host.get(), labels[j])))
                << labels[i]->text().toStdString() << " / " << labels[j]->text().toStdString();

    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the page for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        page.host->grab().save(QDir(dir).filePath(
            QStringLiteral("demo-%1x%2.png").arg(GetParam().width()).arg(GetParam().height())));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DemoPageLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) {
                             return testName(QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height())
                                                 .toLatin1().constData());
                         });

TEST(DemoPage, ButtonsChangeTheModelsAndThePageFollows)
{
    DemoPage demo;
    PageFixture page([&demo](WidgetState &s) { return demo.build(s); }, QSize(800, 600));
    QLabel *counter = labelWithText(page.host.get(), QStringLiteral("Words learnt"));
    tap(page, labelWithText(page.host.get(), QStringLiteral("  +1")));
    tap(page, labelWithText(page.host.get(), QStringLiteral("  +1")));
    EXPECT_EQ(demo.count(), 2);
    EXPECT_EQ(labelWithText(page.host.get(), QStringLiteral("Words learnt")), counter) << "the same widget";
    EXPECT_EQ(counter->text(), QStringLiteral("Words learnt today: 2"));

    tap(page, labelWithText(page.host.get(), QStringLiteral("Hide the hint")));
    EXPECT_FALSE(labelWithText(page.host.get(), QStringLiteral("Tap +1")));
    tap(page, labelWithText(page.host.get(), QStringLiteral("Show the hint")));
    EXPECT_TRUE(labelWithText(page.host.get(), QStringLiteral("Tap +1")));
}

} // namespace
