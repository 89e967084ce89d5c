// The learning start screen, its parameters page and the count-down as a person sees them at the
// two window sizes: no text clipped or overlapping; pictures kept for a person to look at.

#include "LearnStartFixture.h"

#include "learn/MyLearnCountDownSubPanel.h"
#include "prgutil/ProgramState.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/TestName.h"
#include "uiutilandroid/ChoiceRow.h"
#include "uiutilandroid/PlainTextLabel.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LearnStartLook : public LearnStartFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        LearnStartFixture::SetUp();
        ProgramState::setProgramStarted(true);
        installFakeAudio(scheduler);
        installFakeSpeech(scheduler);
        MySysDataDbSQL::LearnCategoryValues values;
        values.name = u"Colours and shapes"_s;
        db->setLearnCategory2(u"CUSTOM"_s, u"L1"_s, values);
        showWindow(GetParam());
    }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        LearnStartFixture::TearDown();
    }

    // Every text shown in the window is whole and apart from the others.
    void expectNeitherClippedNorOverlapping(const char *what)
    {
        QWidget &window = main->window();
        QList<QLabel *> labels;
        for (QLabel *label : window.findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                labels.append(label);
        ASSERT_FALSE(labels.isEmpty()) << what;
        // Check boxes and radio buttons wrap their labels.
        for (ChoiceRow *row : window.findChildren<ChoiceRow *>()) {
            if (row->isVisible()) {
                EXPECT_GE(row->height(), row->heightForWidth(row->width())) << what << ": " << row->text().toStdString();
            }
        }
        for (QLabel *label : labels) {
            const std::string text = what + (": " + label->text().toStdString());
            if (label->wordWrap() || qobject_cast<PlainTextLabel *>(label))
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text;
            else
                EXPECT_GE(label->width(), label->sizeHint().width()) << text;
            EXPECT_LE(label->mapTo(&window, QPoint(label->width(), 0)).x(), window.width()) << text;
        }
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(QRect(labels[i]->mapTo(&window, QPoint()), labels[i]->size())
                                 .intersects(QRect(labels[j]->mapTo(&window, QPoint()), labels[j]->size())))
                    << what << ": " << labels[i]->text().toStdString() << " / " << labels[j]->text().toStdString();
    }
    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window.
    void keepPicture(const QString &name)
    {
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(
                QDir(dir).filePath(u"%1-%2x%3.png"_s.arg(name).arg(GetParam().width()).arg(GetParam().height())));
    }
};

TEST_P(LearnStartLook, MainAndChoosePages)
{
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"L1"_s, u"Colours and shapes"_s));
    ASSERT_TRUE(page);
    expectNeitherClippedNorOverlapping("main page");
    keepPicture(u"learn-start"_s);
    // The picture header spans the window, and the last button stands whole under it unscrolled.
    QWidget *picture = frameOf(page->imageImageView);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), main->window().width());
    QWidget *last = frameOf(page->selectCheckButton);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->visibleRegion().boundingRect(), last->rect());
    tap(page->selectLearnButton);
    expectNeitherClippedNorOverlapping("choose page");
    keepPicture(u"learn-start-choose"_s);
}

// The cards' descriptions wrap in the scrolling column and take the height of their lines.
TEST_P(LearnStartLook, GamePage)
{
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"L1"_s, u"Colours and shapes"_s));
    ASSERT_TRUE(page);
    tap(page->selectGameGroupButton);
    ASSERT_TRUE(frameOf(page->learnStartGameHomeworkButton));
    expectNeitherClippedNorOverlapping("game page");
    keepPicture(u"learn-start-game"_s);
}

TEST_P(LearnStartLook, ParametersWithOtherSettingsOpen)
{
    auto session = std::make_shared<MyLearnProperties>();
    session->fillParametersFromSavedParameters(u"LEARN"_s);
    MyLearnStartSubPanel *page = openStart(list(u"CUSTOM"_s, u"L1"_s, u"Colours and shapes"_s), session, [] {});
    ASSERT_TRUE(page);
    ASSERT_TRUE(shown(page->parameters.myCollapseLinearLayout));
    expectNeitherClippedNorOverlapping("parameters page");
    keepPicture(u"learn-parameters"_s);
    QWidget *order = frameOf(page->parameters.abcOrderRadioButton);
    ASSERT_TRUE(order);
    QWidget *area = order->parentWidget();
    while (area && !qobject_cast<QScrollArea *>(area))
        area = area->parentWidget();
    ASSERT_TRUE(area);
    static_cast<QScrollArea *>(area)->ensureWidgetVisible(order, 0, 200);
    settle();
    keepPicture(u"learn-parameters-order"_s);
}

TEST_P(LearnStartLook, CountDown)
{
    AppUIUtil::openAndLoadLearnCountDownSubPanel();
    open();
    ASSERT_TRUE(std::dynamic_pointer_cast<MyLearnCountDownSubPanel>(main->getLastStackSubPanel()));
    expectNeitherClippedNorOverlapping("count-down");
    keepPicture(u"count-down"_s);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LearnStartLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) {
                             return testName(QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height())
                                                 .toLatin1()
                                                 .constData());
                         });

} // namespace
