// The game's windows as a person sees them at the two window sizes: no text clipped or
// overlapping; pictures kept for a person to look at.

#include "GameFixture.h"
#include "StoredGames.h"

#include "game/MyGameHistorySubPanel.h"
#include "prgutil/ProgramState.h"
#include "uiutilandroid/ChoiceRow.h"
#include "uiutilandroid/PlainTextLabel.h"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GameLook : public GameFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ProgramState::setProgramStarted(true);
        ownList(u"L1"_s, 12, u"Colours and shapes"_s);
        showWindow(GetParam());
    }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        GameFixture::TearDown();
    }
    // Every text shown in the window is whole, inside the window and apart from the others.
    void expectNeitherClippedNorOverlapping(const char *what)
    {
        QWidget &window = main->window();
        QList<QLabel *> labels;
        for (QLabel *label : window.findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty() && !label->visibleRegion().isEmpty())
                labels.append(label);
        ASSERT_FALSE(labels.isEmpty()) << what;
        for (ChoiceRow *row : window.findChildren<ChoiceRow *>())
            if (row->isVisible())
                EXPECT_GE(row->height(), row->heightForWidth(row->width())) << what << ": " << row->text().toStdString();
        for (QLabel *label : labels) {
            const std::string text = what + (": " + label->text().toStdString());
            // A plain label without a line limit stays on one line: it must be as wide as its text.
            const auto *plain = qobject_cast<PlainTextLabel *>(label);
            if (label->wordWrap() || (plain && plain->maxLines()))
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
    void create(MyGameTeacherSubPanel &page, const QString &window)
    {
        tap(page.createGameButton);
        ASSERT_TRUE(spinUntil([&] {
            settle();
            return page.windowType == window;
        }));
    }
};

TEST_P(GameLook, Setup)
{
    auto page = openGame(own(u"L1"_s, u"Colours and shapes"_s), Date::fromDateAndTime(2024, 5, 11, 23, 59, 59));
    ASSERT_TRUE(page);
    expectNeitherClippedNorOverlapping("setup");
    keepPicture(u"game-setup"_s);
}

TEST_P(GameLook, Invite)
{
    auto page = openGame(own(u"L1"_s, u"Colours and shapes"_s), Date::fromDateAndTime(2024, 5, 11, 23, 59, 59));
    ASSERT_TRUE(page);
    create(*page, u"INVITE"_s);
    expectNeitherClippedNorOverlapping("invitation");
    keepPicture(u"game-invite"_s);
}

TEST_P(GameLook, Join)
{
    auto page = openGame(own(u"L1"_s, u"Colours and shapes"_s));
    ASSERT_TRUE(page);
    create(*page, u"JOIN"_s);
    for (const QString &name : {u"Anna"_s, u"Bence"_s, u"Csilla Kovács-Nagy"_s})
        join(*page->gamePin, name);
    tap(page->gamePlayerCountLinearLayout);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return page->playerItemTextViews.size() == 3;
    }));
    expectNeitherClippedNorOverlapping("joining");
    keepPicture(u"game-join"_s);
}

TEST_P(GameLook, StudentLogin)
{
    main->navigator().pushNamed(u"/game_student"_s);
    std::shared_ptr<MyGameTeacherSubPanel> page;
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        page = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main->getLastStackSubPanel());
        return page && page->windowType == u"MAIN"_s;
    }));
    typeInto(page->gameNickNameEditText, u"Csilla"_s);
    expectNeitherClippedNorOverlapping("login");
    keepPicture(u"game-login"_s);
}

TEST_P(GameLook, WaitingForTheComputerOpponents)
{
    auto page = openGame(own(u"L1"_s, u"Colours and shapes"_s), std::nullopt, true);
    ASSERT_TRUE(page);
    create(*page, u"MAIN"_s);
    login(*page, u"Csilla"_s, QString());
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return page->playerItemTextViews.size() == 6;
    }));
    expectNeitherClippedNorOverlapping("waiting");
    keepPicture(u"game-waiting"_s);
}

TEST_P(GameLook, ResultsAndScoreboard)
{
    auto page = openGame(own(u"L1"_s, u"Colours and shapes"_s));
    ASSERT_TRUE(page);
    create(*page, u"JOIN"_s);
    for (const QString &name : {u"Anna"_s, u"Bence"_s, u"Csilla Kovács-Nagy"_s})
        join(*page->gamePin, name);
    startAsTeacher(*page);
    postResult(*page, u"Anna"_s, 1850);
    postResult(*page, u"Bence"_s, 2400);
    ASSERT_TRUE(spinUntil([&] {
        stepVirtualTime(1000);
        return page->playerItemTextViews.size() == 2;
    })) << page->playerItemTextViews.size() << " " << page->finishedNicknameV.size();
    expectNeitherClippedNorOverlapping("results");
    keepPicture(u"game-result"_s);
    postResult(*page, u"Csilla Kovács-Nagy"_s, 990);
    waitForWindow(*page, u"SCORE"_s, 1000);
    expectNeitherClippedNorOverlapping("scoreboard");
    keepPicture(u"game-score"_s);
    tap(page->scoreEvaluateButton);
    ASSERT_FALSE(page->analyzerCards.empty());
    tap(page->analyzerCards[0]->question);
    ASSERT_TRUE(shows(page->analyzerCards[0]->answerPanel));
    expectNeitherClippedNorOverlapping("analysis");
    keepPicture(u"game-analysis"_s);
}

TEST_P(GameLook, EmptyHistory)
{
    main->navigator().pushNamed(u"/game_history"_s);
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        const auto page = MyGameHistorySubPanel::kept();
        return page && shows(page->commentTextView);
    }));
    expectNeitherClippedNorOverlapping("empty history");
    keepPicture(u"game-history-empty"_s);
}

TEST_P(GameLook, History)
{
    StoredGames::storeGame(*db, 31, u"Colours and shapes"_s, u"2024-04-28 08:05:00"_s, std::nullopt,
                           {{u"Anna"_s, 900}, {u"Bence"_s, 700}}, u"2024-05-11 23:59:59"_s);
    StoredGames::storeGame(*db, 32, u"Colours and shapes of the everyday objects in a kitchen, a garden and a school"_s,
                           u"2024-04-25 17:40:12"_s, std::nullopt, {{u"Anna"_s, 900}});
    StoredGames::storeGame(*db, 33, u"Colours"_s, u"2024-04-20 09:00:00"_s, u"Csilla"_s, {{u"Csilla"_s, 800}});
    main->navigator().pushNamed(u"/game_history"_s);
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        const QList<QLabel *> labels = main->window().findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(),
                           [](const QLabel *label) { return label->isVisible() && label->text() == u"Colours"_s; });
    }));
    expectNeitherClippedNorOverlapping("history");
    keepPicture(u"game-history"_s);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) { return std::to_string(info.param.width()) + "x" +
                                                       std::to_string(info.param.height()); });

} // namespace
