// What Play shows of a mark at once: a control that has nothing to offer leaves no blank disc,
// and a mark from the menu shows while play stays paused behind it.

#include "PlayScreenFixture.h"

#include "learn/MyKnownRules.h"
#include "mp3/WaitAndPlayNextThread.h"
#include "support/AlertDriver.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PlayMarksShown : public PlayScreenFixture {
protected:
    void SetUp() override
    {
        PlayScreenFixture::SetUp();
        addOwnList({u"cat=macska"_s, u"dog=kutya"_s});
        showWindow();
    }
    // Word 0 shown, the player in a wait of 5 s with the given items behind it.
    MyLearnPlaySubPanel &waitingOnFirstWord(const QString &mode, std::initializer_list<const char16_t *> rest)
    {
        auto session = quietSession(mode);
        MyLearnPlaySubPanel &play = openPlay(session);
        MyPlayMp3 &player = *play.playMp3;
        player.operationV.removeAllElements();
        player.operationV.add(Value(u"WAIT:5000"_s));
        for (const char16_t *item : rest)
            player.operationV.add(Value(QString::fromUtf16(item)));
        player.startAndPlayNext();
        settle();
        return play;
    }
    // Pixels of the disc blue in the square of the given side around the control's centre, as the
    // window shows them.
    int discPixelsAround(const ImageButton &button, int side)
    {
        QWidget *control = frameOf(button);
        if (!control)
            return -1;
        const QPoint centre = control->mapTo(&main->window(), control->rect().center());
        const QImage shot = main->window().grab().toImage();
        const QColor disc(0x1e, 0x88, 0xe5);
        int count = 0;
        for (int y = centre.y() - side / 2; y < centre.y() + side / 2; ++y)
            for (int x = centre.x() - side / 2; x < centre.x() + side / 2; ++x) {
                const QColor c = shot.pixelColor(x * shot.width() / main->window().width(),
                                                 y * shot.height() / main->window().height());
                if (std::abs(c.red() - disc.red()) < 24 && std::abs(c.green() - disc.green()) < 24
                    && std::abs(c.blue() - disc.blue()) < 24)
                    ++count;
            }
        return count;
    }
    int64_t box() const { return MyKnownRules::getBoxNumber(page->curWordCode.value_or(QString())); }
};

TEST_F(PlayMarksShown, AfterKnownIsPressedItsDiscGoesWithIt)
{
    MyLearnPlaySubPanel &play = waitingOnFirstWord(u"LEARN"_s, {u"STATUS:WORD", u"WAIT:3000", u"MARK"});
    ASSERT_GT(discPixelsAround(play.knownImageButton, 90), 500) << "the disc shows while it can be pressed";
    UserInput::tap(frameOf(play.knownImageButton));
    run(200);
    ASSERT_EQ(play.knownImageButton.visibility, View::INVISIBLE);
    EXPECT_EQ(discPixelsAround(play.knownImageButton, 90), 0);
}

TEST_F(PlayMarksShown, WhileASelfCheckWaitsNeitherAnswerShowsABlankDisc)
{
    MyLearnPlaySubPanel &play = waitingOnFirstWord(u"CHECK"_s, {u"CHECK_WAIT_CHOOSE", u"MARK", u"MARK"});
    ASSERT_EQ(play.knownImageButton.visibility, View::INVISIBLE);
    ASSERT_EQ(play.nextImageButton.visibility, View::INVISIBLE);
    EXPECT_EQ(discPixelsAround(play.knownImageButton, 90), 0);
    EXPECT_EQ(discPixelsAround(play.nextImageButton, 60), 0);
}

TEST_F(PlayMarksShown, KnownFromTheMenuShowsAtOnceWhilePlayIsPaused)
{
    MyLearnPlaySubPanel &play = waitingOnFirstWord(u"LEARN"_s, {u"STATUS:WORD", u"WAIT:3000", u"MARK"});
    ASSERT_TRUE(frameOf(play.knownImageButton)->isVisible());
    ASSERT_FALSE(frameOf(play.enWord.knownImageView) && frameOf(play.enWord.knownImageView)->isVisible());
    UserInput::tap(frameOf(MyAppMainPanel::otherMenu()));
    settle();
    scheduler.advance(500);
    settle();
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    AlertDriver::press(AlertDriver::top(), u"Known (Words)"_s);
    settle();
    EXPECT_EQ(box(), 2) << "the mark is stored";
    EXPECT_FALSE(frameOf(play.knownImageButton)->isVisible()) << "the Known control goes at once";
    ASSERT_TRUE(frameOf(play.enWord.knownImageView));
    EXPECT_TRUE(frameOf(play.enWord.knownImageView)->isVisible()) << "the word's known icon shows at once";
}

} // namespace
