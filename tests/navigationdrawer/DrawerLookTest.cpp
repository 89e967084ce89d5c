// The main window with the drawer open, as a person sees it at the two window sizes.

#include "ShellFixture.h"

#include "prgutil/AppUIUtil.h"
#include "prgutil/ProgramState.h"
#include "support/TestName.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

class DrawerLook : public ShellFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(DrawerLook, EntriesAreNeitherClippedNorOverlapping)
{
    ProgramState::setProgramStarted(true);
    QMainWindow &window = main->window();
    window.resize(GetParam());
    window.show();
    AppUIUtil::openSlidingMenu();
    for (int i = 0; i < 3; ++i) {
        scheduler.runDue();
        QApplication::processEvents();
    }
    QWidget *drawer = window.findChild<QWidget *>(QStringLiteral("slidingMenu"));
    ASSERT_TRUE(drawer);
    QList<QLabel *> labels;
    for (QLabel *label : drawer->findChildren<QLabel *>())
        if (label->isVisibleTo(drawer) && !label->text().isEmpty())
            labels.append(label);
    ASSERT_GE(labels.size(), 11);
    for (QLabel *label : labels) {
        // A wrapping text needs the height of its lines at its width; another one its whole width.
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        else
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().height()) << label->text().toStdString();
        EXPECT_LE(label->mapTo(drawer, QPoint(label->width(), 0)).x(), drawer->width()) << label->text().toStdString();
    }
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(QRect(labels[i]->mapTo(drawer, QPoint()), labels[i]->size())
                             .intersects(QRect(labels[j]->mapTo(drawer, QPoint()), labels[j]->size())))
                << labels[i]->text().toStdString() << " / " << labels[j]->text().toStdString();

    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window.grab().save(QDir(dir).filePath(
            QStringLiteral("drawer-%1x%2.png").arg(GetParam().width()).arg(GetParam().height())));
    ProgramState::setProgramStarted(false);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DrawerLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) {
                             return testName(QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height())
                                                 .toLatin1()
                                                 .constData());
                         });

} // namespace
