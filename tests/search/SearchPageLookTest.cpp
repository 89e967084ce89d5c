// The search page with a full result list, as a person sees it at the two window sizes.

#include "SearchPageFixture.h"

#include "learn/MyLearnUtil.h"
#include "prgutil/ProgramState.h"
#include "search/MySearchItemLayout.h"
#include "prgutil/AppUtil.h"
#include "support/ColourPixels.h"
#include "support/TestName.h"
#include "uiutilandroid/GroupArrows.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyColor.h"
#include "uiutil/MyMessageBar.h"
#include "uiutilandroid/LazyRowArea.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class SearchPageLook : public SearchPageFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void putModules() override
    {
        SearchPageFixture::putModules();
        QStringList rows;
        for (int i = 0; i < 40; ++i)
            rows << u"D2-%1|ma%2word|sz\u00f3 %3"_s.arg(i, 4, 10, QChar(u'0')).arg(QChar(u'a' + i % 26)).arg(i);
        put(u"D2.wdic"_s, searchModule(u"D2"_s, u"Second dictionary"_s, rows));
        ownList(u"L1"_s, u"Sailing"_s, {});
        MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L1"_s, u"Sailing"_s, u"W==mast==arboc"_s, u"mast"_s,
                                                    u"\u00e1rboc"_s, {}, {}, {});
    }
    void keepScreenshot(const QString &name)
    {
        // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(
                QDir(dir).filePath(u"%1-%2x%3.png"_s.arg(name).arg(GetParam().width()).arg(GetParam().height())));
    }
    // The texts wholly in the list's view: at least 8, each whole and none over another. Returns them
    // from the top down.
    QList<QLabel *> expectLabelsWholeAndApart(LazyRowArea *list)
    {
        QWidget &window = main->window();
        QList<QLabel *> labels;
        for (QLabel *label : list->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty()
                && list->viewport()->rect().contains(QRect(label->mapTo(list->viewport(), QPoint()), label->size())))
                labels.append(label);
        EXPECT_GE(labels.size(), 8);
        for (QLabel *label : labels) {
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            else
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(QRect(labels[i]->mapTo(&window, QPoint()), labels[i]->size())
                                 .intersects(QRect(labels[j]->mapTo(&window, QPoint()), labels[j]->size())))
                    << labels[i]->text().toStdString() << " / " << labels[j]->text().toStdString();
        std::sort(labels.begin(), labels.end(), [list](const QLabel *a, const QLabel *b) {
            return a->mapTo(list, QPoint()).y() < b->mapTo(list, QPoint()).y();
        });
        return labels;
    }
};

TEST_P(SearchPageLook, AFullListIsNeitherClippedNorOverlapping)
{
    ProgramState::setProgramStarted(true);
    open(GetParam());
    type(u"ma"_s);
    // The message bar of the list set-up is not part of the page.
    if (QLabel *bar = MyMessageBar::current())
        bar->hide();
    QWidget &window = main->window();
    auto *list = window.findChild<LazyRowArea *>();
    ASSERT_TRUE(list);
    EXPECT_GE(list->height(), 100);
    EXPECT_LE(list->mapTo(&window, QPoint(list->width(), list->height())).y(), window.height());

    expectLabelsWholeAndApart(list);

    // The group arrows read on the page's dark background.
    const auto *arrows = list->findChild<GroupArrows *>();
    ASSERT_TRUE(arrows && arrows->isVisible());
    EXPECT_GT(QColor::fromRgba(arrows->color()).lightnessF(), 0.8);

    keepScreenshot(u"search"_s);
    ProgramState::setProgramStarted(false);
}

// A dictionary of 400 hits paged to the end of the list and back to its middle: the rows that
// come back show their own hits, in order, whole and apart.
class LongSearchPageLook : public SearchPageLook {
protected:
    void putModules() override
    {
        SearchPageLook::putModules();
        QStringList rows;
        for (int i = 0; i < 400; ++i)
            rows << u"D3-%1|ma%1long|hossz\u00fa %2"_s.arg(i, 4, 10, QChar(u'0')).arg(i);
        put(u"D3.wdic"_s, searchModule(u"D3"_s, u"Third dictionary"_s, rows));
    }
};

TEST_P(LongSearchPageLook, RowsComingBackInTheMiddleOfALongListShowTheirOwnHits)
{
    ProgramState::setProgramStarted(true);
    open(GetParam());
    type(u"ma"_s);
    if (QLabel *bar = MyMessageBar::current())
        bar->hide();
    auto *list = main->window().findChild<LazyRowArea *>();
    ASSERT_TRUE(list);
    ASSERT_GT(list->rowCount(), 200) << "a long list";
    QScrollBar *bar = list->verticalScrollBar();
    while (bar->value() < bar->maximum())
        UserInput::key(list, Qt::Key_PageDown);
    while (bar->value() > bar->maximum() / 2)
        UserInput::key(list, Qt::Key_PageUp);
    settle();

    // Each row as high as its card measures, right below the one above it.
    for (int64_t r = 0; r + 1 < list->rowCount(); ++r) {
        const TwinFrame *row = list->rowFrame(r);
        const TwinFrame *next = list->rowFrame(r + 1);
        if (!row || !next)
            continue;
        EXPECT_EQ(row->height(), row->sizeHint().height()) << r;
        EXPECT_EQ(next->y(), row->y() + row->height()) << r;
    }
    QList<int> hits;
    for (const QLabel *label : expectLabelsWholeAndApart(list))
        // The typed part of a hit is bold.
        if (const QString text = label->text().remove(QRegularExpression(u"<[^>]*>"_s));
            text.startsWith(u"ma"_s) && text.endsWith(u"long"_s))
            hits << text.mid(2, 4).toInt();
    ASSERT_GE(hits.size(), 3);
    for (int i = 1; i < hits.size(); ++i)
        EXPECT_EQ(hits[i], hits[i - 1] + 1) << "one row after the other, none twice or missing";
    keepScreenshot(u"search-middle"_s);
    ProgramState::setProgramStarted(false);
}

// A hit the learner knows carries its known ring, drawn green.
TEST_P(SearchPageLook, AKnownHitsRingIsGreen)
{
    AppUtil::getSysDataDb().setLearnWord2(u"CUSTOM"_s, u"W==mast==arboc"_s,
                                          {2, Date(), Date(), Date(), 3, std::nullopt, 0, {}}, Date(), 0, 0);
    open(GetParam());
    type(u"mast"_s);
    QWidget *ring = nullptr;
    for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
        if (frame->isVisible() && frame->model() && frame->model()->id == u"searchKnownImageView"_s)
            ring = frame;
    ASSERT_TRUE(ring) << "the known hit shows its ring";
    EXPECT_GT(pixelsOfColour(ring, MyColor::MyGreen3), 20);
}

const auto sizeName = [](const auto &info) {
    return testName(u"%1x%2"_s.arg(info.param.width()).arg(info.param.height()).toLatin1().constData());
};
INSTANTIATE_TEST_SUITE_P(WindowSizes, SearchPageLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)), sizeName);
INSTANTIATE_TEST_SUITE_P(WindowSizes, LongSearchPageLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         sizeName);

} // namespace
