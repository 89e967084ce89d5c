// The module list: its six cards and their counts, the reload after other pages changed them,
// and the tab that leads to the own lists.

#include "ListsFixture.h"

#include "learn/MyCategorySubPanel.h"
#include "learn/MyModuleItemLayout.h"
#include "learn/MyModuleSubPanel.h"
#include "prgutil/AppUIUtil.h"
#include "support/AlertDriver.h"
#include "support/PaintRecorder.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

namespace {

class ModuleListTest : public ListsFixture {
protected:
    std::shared_ptr<MyModuleSubPanel> page() const { return MyModuleSubPanel::kept(); }
    // Word count and ring text of each card, in card order.
    QStringList cards() const
    {
        QStringList shown;
        for (const auto &card : page()->moduleItemV)
            shown.append(card->moduleCode + u' ' + QString::number(card->wordCount) + u' '
                         + card->percentView.getText().value_or(QString()));
        return shown;
    }
    // Titles of the cards whose texts are on the page, in card order.
    QStringList titlesShown() const
    {
        QStringList shown;
        for (const auto &card : page()->moduleItemV)
            if (const auto title = card->titleView.getText(); title && label(*title))
                shown.append(*title);
        return shown;
    }
    // A module of the given number of words, the first known ones learnt.
    void moduleWithKnownWords(const QString &code, int words, int known)
    {
        LearnModule module{code};
        for (int i = 1; i <= words; ++i)
            module.words.append(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
        install(module);
        markKnown(code, module.words.mid(0, known));
    }
    // Known words, held by one of the module's lists as its reconciled learning rows are.
    void markKnown(const QString &code, const QStringList &words)
    {
        db->runInTransaction([&] {
            MySysDataDbSQL::LearnWordValues known;
            known.knownDate = Date();
            for (const QString &word : words) {
                db->setLearnWord2(code, word, known, Date(), std::nullopt, std::nullopt);
                addEntry(code + u"/L1"_qs, word);
            }
        });
    }
};

TEST_F(ModuleListTest, WithoutModulesSixCardsShowTheirDefaultCountsAtZero)
{
    start();
    EXPECT_EQ(cards(), (QStringList{u"A1 1400 0 %"_qs, u"A2 1500 0 %"_qs, u"B1 1800 0 %"_qs, u"B2 1400 0 %"_qs,
                                    u"ECON 1400 0 %"_qs, u"TOUR 1100 0 %"_qs}));
    for (const auto &card : page()->moduleItemV) {
        EXPECT_EQ(card->progress.value, 0.0);
        EXPECT_EQ(card->bottomMargin, card->moduleCode == u"TOUR"_qs ? 10 : 0) << "only below the last card";
    }
    // Under "en" every card speaks English.
    EXPECT_TRUE(label(u"A1 starter level"_qs));
    EXPECT_TRUE(label(u"B2 secondary level"_qs));
    EXPECT_TRUE(label(u"Economy"_qs));
    EXPECT_TRUE(label(u"Tourism, hospitality and travel terms"_qs));
    EXPECT_FALSE(label(u"Gazdasági"_qs));
}

// The cards below the window are filled after its first paint; the first paint has every card
// whose title the window shows, in a window of the size it opens at and in one that opens
// maximised (its normal height would show two cards).
TEST_F(ModuleListTest, TheFirstPaintHasTheCardsInViewAndTheOthersFollowIt)
{
    const QStringList all{u"A1 starter level"_qs, u"A2 elementary level"_qs, u"B1 secondary level"_qs,
                          u"B2 secondary level"_qs, u"Economy"_qs, u"Tourism"_qs};
    for (const bool maximised : {false, true}) {
        main = std::make_unique<MyAppMainPanel>();
        QMainWindow &window = main->window();
        window.resize(800, maximised ? 300 : 600);
        if (maximised)
            window.setWindowState(Qt::WindowMaximized);
        main->start();
        QStringList atFirstPaint;
        int titlesInView = 0;
        PaintRecorder recorder(window, [&] {
            if (!atFirstPaint.isEmpty())
                return;
            atFirstPaint = titlesShown();
            const QLabel *first = label(all.first());
            const int top = first ? first->mapTo(&window, QPoint()).y() : window.height();
            while (titlesInView < all.size() && top + titlesInView * MyModuleItemLayout::pitch() < window.height())
                ++titlesInView;
        });
        window.show();
        settle();
        SCOPED_TRACE(maximised ? "maximised" : "800 x 600");
        EXPECT_GE(atFirstPaint.size(), titlesInView);
        EXPECT_GE(titlesInView, maximised ? 3 : 2);
        if (!maximised) {
            EXPECT_EQ(atFirstPaint, all.mid(0, 4)) << "the cards in view and the one below the first screen";
        }
        EXPECT_EQ(titlesShown(), all);
    }
}

TEST_F(ModuleListTest, AnInstalledModuleCountsItsFileAndItsKnownWords)
{
    moduleWithKnownWords(u"B1"_qs, 1750, 350);
    start();
    EXPECT_EQ(cards().at(2), u"B1 1750 20 %"_qs);
    EXPECT_DOUBLE_EQ(page()->moduleItemV.at(2)->progress.value.value_or(-1), 0.2);
}

struct PercentCase {
    const char *name;
    int64_t words, known;
    double percent;
};

class KnownPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(KnownPercent, FollowsTheShareOfKnownWords)
{
    EXPECT_DOUBLE_EQ(MyModuleItemLayout::knownPercent(GetParam().words, GetParam().known), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownPercent,
                         ::testing::Values(PercentCase{"one of three", 3, 1, 100.0 / 3},
                                           PercentCase{"all known", 3, 3, 100},
                                           PercentCase{"no words", 0, 5, 0}, PercentCase{"none known", 40, 0, 0},
                                           PercentCase{"more known than words", 4, 5, 125}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(ModuleListTest, OneOfThreeKnownShows33Percent)
{
    moduleWithKnownWords(u"A2"_qs, 3, 1);
    start();
    EXPECT_EQ(cards().at(1), u"A2 3 33 %"_qs);
}

TEST_F(ModuleListTest, AfterMustRefreshAllTheCountsAreReadAgain)
{
    moduleWithKnownWords(u"A1"_qs, 3, 0);
    start();
    ASSERT_EQ(cards().at(0), u"A1 3 0 %"_qs);
    const auto first = page();
    main->navigator().pushNamed(u"/search_shared"_qs);
    settle();
    markKnown(u"A1"_qs, {u"00001"_qs});
    main->mustRefreshAll();
    main->navigator().maybePop();
    later();
    EXPECT_EQ(page(), first) << "the same page, reloaded";
    EXPECT_EQ(cards().at(0), u"A1 3 33 %"_qs);
}

TEST_F(ModuleListTest, TheOwnTabOpensTheOwnListsAndTheAdditionsTabDoesNothing)
{
    start();
    tap(label(u"Additions"_qs));
    later();
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
    tap(label(u"Own"_qs));
    later();
    EXPECT_TRUE(std::dynamic_pointer_cast<MyCategorySubPanel>(topPage()));
    EXPECT_EQ(topRouteName(), u"/category"_qs);
}

TEST_F(ModuleListTest, ItsOpenerBringsTheStackedPageForwardAndTheOwnListsOpenerShowsTheKeptPage)
{
    start();
    const auto first = page();
    for (const char *route : {"/play", "/learn_start", "/edit"})
        main->navigator().pushNamed(QString::fromLatin1(route));
    settle();
    AppUIUtil::openAndLoadModuleSubPanel();
    later();
    // The editor and the start screen close at once; Play asks before it lets its session go.
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(topRouteName(), u"/play"_qs);
    AlertDriver::press(AlertDriver::top(), u"Yes"_qs);
    later();
    ASSERT_EQ(main->navigator().pageRoutes().size(), 1u) << "the three pages above were closed, none pushed";
    EXPECT_EQ(topPage(), first);

    AppUIUtil::openAndLoadCategorySubPanel();
    later();
    const auto ownLists = MyCategorySubPanel::kept();
    ASSERT_EQ(topPage(), ownLists);
    main->navigator().maybePop();
    later();
    AppUIUtil::openAndLoadCategorySubPanel();
    later();
    EXPECT_EQ(topPage(), ownLists) << "the kept page is shown again";
}

} // namespace
