#pragma once

#include "uiutilandroid/PlainTextLabel.h"

#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QMainWindow>
#include <QTest>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// What a person would see as broken on a page: a visible text cut off, two texts on top of each
// other, or a text outside the window.
inline void expectTextsWhole(QWidget *window)
{
    QList<QLabel *> labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            labels.append(label);
    const auto area = [window](QLabel *label) { return QRect(label->mapTo(window, QPoint()), label->size()); };
    for (QLabel *label : labels) {
        // A text with a line limit wraps; it is whole when its lines hold all of it.
        if (const auto *limited = qobject_cast<PlainTextLabel *>(label); limited && limited->maxLines()) {
            EXPECT_EQ(limited->shownLines().join(QString()), label->text()) << label->text().toStdString();
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        } else if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        EXPECT_TRUE(window->rect().contains(area(label))) << label->text().toStdString();
    }
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(area(labels[i]).intersects(area(labels[j])))
                << labels[i]->text().toStdString() << " / " << labels[j]->text().toStdString();
}

// LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
inline void keepScreenshot(QWidget *window, const QString &name, QSize size)
{
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(QDir(dir).filePath(u"%1-%2x%3.png"_qs.arg(name).arg(size.width()).arg(size.height())));
}

// Runs what is due in the next 600 ms of virtual time and the layouts it causes.
inline void settleLook(VirtualScheduler &scheduler)
{
    for (int i = 0; i < 3; ++i) {
        scheduler.advance(200);
        UserInput::settle();
    }
}

// The main window shown at the size, ready to be looked at.
inline void showForLook(QMainWindow &window, QSize size, VirtualScheduler &scheduler)
{
    window.resize(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settleLook(scheduler);
}

// The test name of a window size: "800x600".
inline std::string windowSizeName(const ::testing::TestParamInfo<QSize> &info)
{
    return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
}
