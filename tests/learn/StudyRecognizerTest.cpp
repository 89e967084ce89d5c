// The Recognizer page: word and example mode, the skipped example numbers, the last word without
// its example, the script with its recognizer step, the flag without the British voice, and a
// long round of words without examples.

#include "StudyPageFixture.h"

#include "prgutil/SpecUtil.h"
#include "support/AlertDriver.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StudyRecognizer : public StudyPageFixture {
protected:
    std::shared_ptr<MyLearnRecognizerSubPanel> openRecognizer(std::shared_ptr<MyLearnProperties> s)
    {
        return openStandalone<MyLearnRecognizerSubPanel>(std::move(s));
    }
    static QString plain(const TextView &view) { return view.getText().value_or(QString()); }
};

// Examples for the meaning numbers 1 and 3 of three; "2" is a plain word after it.
const StudyWord gapped{u"1"_s, u"one"_s, u"1. egy 2. \u00e9n 3. valaki"_s, u"1. One day. 2. 3. Someone came."_s,
                       u"1. Egy nap. 2. 3. Valaki j\u00f6tt."_s};
const StudyWord plainWord{u"2"_s, u"two"_s, u"kett\u0151"_s, u"Two cats."_s, u"K\u00e9t macska."_s};

TEST_F(StudyRecognizer, ExampleModeSkipsAnExampleNumberWithoutItsPairThroughNext)
{
    putModule({gapped, plainWord});
    showWindow();
    const auto page = openRecognizer(session(u"LEARNRECOGNIZER_EXAMPLE"_s));
    EXPECT_EQ(plain(page->enWordTextView), u"One day."_s);
    EXPECT_EQ(plain(page->huWordTextView), u"Egy nap."_s);
    EXPECT_EQ(page->playStopButton.image, SpecUtil::getAssetImage(u"icon_play_forward.png"_s));
    // Start/stop with WITHSTEPTONEXTWORD on moves on.
    UserInput::tap(page->playStopButton.focusNode->widget());
    settle();
    EXPECT_EQ(page->curWordCode, u"1"_s);
    EXPECT_EQ(page->curMeaningIndex, 2) << "number 2 was skipped";
    EXPECT_EQ(plain(page->enWordTextView), u"Someone came."_s);
    EXPECT_EQ(page->messageLinearLayout.visibility, View::GONE);
}

TEST_F(StudyRecognizer, ALastWordWithoutItsFirstExampleClosesTheScreen)
{
    putModule({{u"3"_s, u"three"_s, u"h\u00e1rom"_s, QString(), QString()}});
    const int below = main->getStackSubPanelCount();
    const auto page = openRecognizer(session(u"LEARNRECOGNIZER_EXAMPLE"_s));
    EXPECT_EQ(main->getStackSubPanelCount(), below) << "closed at once, also stand-alone";
}

TEST_F(StudyRecognizer, WordModeShowsAllMeaningsAndEndsEveryStepAtTheRecognizer)
{
    StudyWord word = gapped;
    word.pictures = 3;
    putModule({word});
    auto s = session(u"LEARNRECOGNIZER_WORD"_s, 0);
    s->imageSize = u"S"_s;
    const auto page = openRecognizer(s);
    EXPECT_EQ(scriptOf(*page, 0, 0),
              (QStringList{u"DISPLAYED"_s, u"BEGIN_LAYOUT_ANIMATIONS"_s, u"STOP_LAYOUT_ANIMATIONS"_s,
                           u"START_RECOGNIZER"_s}));
    EXPECT_EQ(plain(page->huWordTextView), u"1. egy\n2. \u00e9n\n3. valaki"_s) << "all meanings, one per line";
    EXPECT_EQ(page->imageImageView.image, SpecUtil::convertByteArrayToImageProvider(picture(u"1IMAGE"_s)));
    EXPECT_FALSE(page->imageLinearLayout.layout_width) << "only the picture itself is sized";

    s->repeatHuWordCount = 1;
    EXPECT_TRUE(scriptOf(*page, 0, 0).contains(u"1:HU_WORD"_s)) << "the first meaning's voice";
}

TEST_F(StudyRecognizer, TheEnglishFlagPlaysNoBritishRecording)
{
    StudyWord word = plainWord;
    word.withBritishVoice = true;
    putModule({word});
    showWindow();
    const auto page = openRecognizer(session(u"LEARNRECOGNIZER_WORD"_s));
    QWidget *flag = page->enWordFlagImageButton.focusNode->widget();
    ASSERT_TRUE(flag && flag->isVisible());
    UserInput::tap(flag);
    settle();
    EXPECT_TRUE(page->playMp3->isPlaying()) << "the word's own voice";
    EXPECT_EQ(queue(*page), QStringList{u"STOP"_s});
}

TEST_F(StudyRecognizer, TheSpeechRecognitionEntryOnlyClosesTheMenu)
{
    putModule({plainWord});
    showWindow();
    const auto page = openRecognizer(session(u"LEARNRECOGNIZER_WORD"_s));
    const int count = main->getStackSubPanelCount();
    UserInput::tap(MyAppMainPanel::otherMenu().focusNode->widget());
    settle();
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    AlertDriver::press(AlertDriver::top(), u"Android_Speech_Recognition_settings"_s);
    advance(500);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(main->getStackSubPanelCount(), count);
}

TEST_F(StudyRecognizer, TenThousandWordsWithoutExamplesEndTheRoundOneEventLoopStepPerWord)
{
    QList<StudyWord> words;
    QStringList codes;
    for (int i = 0; i < 10000; ++i) {
        codes.append(QString::number(100000 + i));
        words.append({codes.last(), u"w%1"_s.arg(i), u"m%1"_s.arg(i), QString(), QString(), false});
    }
    putModule(words, false);
    const int below = main->getStackSubPanelCount();
    std::shared_ptr<MyLearnRecognizerSubPanel> page;
    AppUIUtil::openLearnRecognizerSubPanel([&page, codes] {
        page = MyLearnRecognizerSubPanel::instance();
        page->startEmbedded(session(u"LEARNRECOGNIZER_EXAMPLE"_s), inputs(codes));
    });
    int64_t previous = -1;
    int64_t largestStep = 0;
    int runs = 0;
    while (scheduler.runOne() && runs < 50000) {
        ++runs;
        if (page) {
            largestStep = std::max(largestStep, page->curPlayItemIndex - previous);
            previous = page->curPlayItemIndex;
        }
    }
    ASSERT_TRUE(page);
    EXPECT_EQ(page->curPlayItemIndex, 9999);
    EXPECT_LE(largestStep, 1) << "one word per step of the event loop, never a nested run";
    EXPECT_TRUE(page->isClosed());
    EXPECT_EQ(main->getStackSubPanelCount(), below);
}

} // namespace
