// The Play page as a person sees it: portrait and landscape windows, the discs clear of each
// other and of the cards' texts' ends, nothing cut off at the window's edges.
#include "PlayScreenFixture.h"

#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QRect inWindow(QWidget *w) { return QRect(w->mapTo(w->window(), QPoint()), w->size()); }

class PlayLook : public PlayScreenFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void openOnTwoWords(QSize size)
    {
        addOwnList({u"elephant=elefánt"_s, u"dog=kutya"_s});
        showWindow(size);
        auto session = newSession(u"LEARN"_s);
        session->withRepeat5 = session->withGame5 = false;
        openPlay(session);
        run(9000); // past the notices of the list's making
    }
    // The discs in a row at the bottom of an upright window, in a column at the right of a wide
    // one; none over another or a card, nothing outside the window. shot names the screenshot.
    void expectDiscsAndCardsPlaced(const QString &shot)
    {
        QWidget *window = &main->window();
        QList<QRect> rects;
        for (const ImageButton *disc : {&page->startImageButton, &page->knownImageButton, &page->nextImageButton}) {
            QWidget *frame = frameOf(*disc);
            ASSERT_TRUE(frame) << disc->id.toStdString();
            const QRect r = inWindow(frame);
            EXPECT_TRUE(window->rect().contains(r)) << disc->id.toStdString();
            rects.append(r);
        }
        for (int i = 0; i < rects.size(); ++i)
            for (int j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
        if (window->width() <= window->height()) {
            EXPECT_EQ(rects[0].top(), rects[2].top()) << "a row";
            EXPECT_GT(rects[0].bottom(), window->height() * 3 / 4) << "at the bottom";
        } else {
            EXPECT_EQ(rects[0].left() + rects[0].width() / 2, rects[2].left() + rects[2].width() / 2) << "a column";
            EXPECT_GT(rects[0].left(), window->width() * 3 / 4) << "at the right";
            // The cards leave the control column free.
            EXPECT_LT(inWindow(frameOf(page->enWord.layout)).right(), rects[1].left());
        }
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            EXPECT_TRUE(window->rect().contains(inWindow(label))) << label->text().toStdString();
        }
        // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            window->grab().save(QDir(dir).filePath(shot + u".png"_s));
    }
    static QString sizeName(QSize size) { return u"%1x%2"_s.arg(size.width()).arg(size.height()); }
};

TEST_P(PlayLook, DiscsAndCardsAreNeitherClippedNorOverlapping)
{
    openOnTwoWords(GetParam());
    expectDiscsAndCardsPlaced(u"play-"_s + sizeName(GetParam()));
}

// The user drags the shown window from wide to upright and back while a word plays.
TEST_F(PlayLook, TheControlsMoveWhenTheWindowTurns)
{
    openOnTwoWords(QSize(1000, 600));
    // A message bar keeps the place it was shown at; this test is about the page.
    for (int i = 0; i < 100 && MyMessageBar::current(); ++i) {
        run(100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_FALSE(MyMessageBar::current());
    expectDiscsAndCardsPlaced(u"play-turn-before-1000x600"_s);
    for (const QSize size : {QSize(600, 1000), QSize(1000, 600)}) {
        SCOPED_TRACE(sizeName(size).toStdString());
        resizeWindow(size);
        run(300);
        expectDiscsAndCardsPlaced(u"play-turn-after-"_s + sizeName(size));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlayLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080), QSize(600, 900)),
                         [](const auto &info) {
                             return testName(u"%1x%2"_s.arg(info.param.width()).arg(info.param.height())
                                                 .toLatin1()
                                                 .constData());
                         });

} // namespace
