// The search page with a full result list, as a person sees it at the two window sizes.

#include "SearchPageFixture.h"

#include "learn/MyLearnUtil.h"
#include "prgutil/ProgramState.h"
#include "search/MySearchItemLayout.h"
#include "prgutil/AppUtil.h"
#include "support/ColourPixels.h"
#include "support/TestName.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyColor.h"
#include "uiutil/MyMessageBar.h"
#include "uiutilandroid/LazyRowArea.h"

#include <QDir>
#include <QLabel>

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

    QList<QLabel *> labels;
    for (QLabel *label : list->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty()
            && list->viewport()->rect().contains(QRect(label->mapTo(list->viewport(), QPoint()), label->size())))
            labels.append(label);
    ASSERT_GE(labels.size(), 8);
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

    // The group arrows read on the page's dark background.
    int arrows = 0;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisible() || (label->text() != u"\u25B4"_s && label->text() != u"\u25BE"_s))
            continue;
        ++arrows;
        EXPECT_GT(label->palette().color(label->foregroundRole()).lightnessF(), 0.8);
    }
    EXPECT_GT(arrows, 0);

    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window.grab().save(
            QDir(dir).filePath(u"search-%1x%2.png"_s.arg(GetParam().width()).arg(GetParam().height())));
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

INSTANTIATE_TEST_SUITE_P(WindowSizes, SearchPageLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) {
                             return testName(
                                 u"%1x%2"_s.arg(info.param.width()).arg(info.param.height()).toLatin1().constData());
                         });

} // namespace
