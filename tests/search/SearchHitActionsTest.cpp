// The actions of a hit through real presses: adding and removing with the target own list, the
// list chooser, playing a side, and the copy menu.

#include "SearchPageFixture.h"

#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "support/AlertDriver.h"
#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"
#include "support/SpinUntil.h"
#include "uiutil/MyMessageBar.h"

#include <QDialog>
#include <QLabel>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class SearchHitActions : public SearchPageFixture {
protected:
    // The shown widgets of the rows' controls with that id, top first.
    QList<TwinFrame *> controls(const QString &id) const
    {
        QList<TwinFrame *> found;
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() && frame->model()->id == id && frame->isVisible())
                found << frame;
        std::sort(found.begin(), found.end(), [this](TwinFrame *a, TwinFrame *b) {
            return a->mapTo(&main->window(), QPoint()).y() < b->mapTo(&main->window(), QPoint()).y();
        });
        return found;
    }
    void press(const QString &id, int row = 0)
    {
        const auto found = controls(id);
        ASSERT_GT(found.size(), row) << id.toStdString();
        UserInput::tap(found[row]);
        settle();
    }
    static int64_t entries(const QString &list, const QString &word)
    {
        return AppUtil::getSysDataDb().getLearnCategoryDetailCount(u"CUSTOM"_s, list, word);
    }
    QString messageBar()
    {
        scheduler->advance(100);
        settle();
        const QLabel *bar = MyMessageBar::current();
        return bar ? bar->text() : QString();
    }
};

TEST_F(SearchHitActions, RemovingAMemberOfTheTargetListAsksFirst)
{
    ownList(u"T"_s, u"Travel"_s, {u"10002"_s});
    AppUtil::getSysDataDb().setDbParameter(MySearchSubPanel::LAST_SEARCH_CATEGORY_TO_ADD, u"T"_s);
    open();
    EXPECT_EQ(MySearchSubPanel::searchCategoryToAdd, u"T"_s) << "the stored target is loaded";
    type(u"map"_s);
    press(u"searchAddImageButton"_s);
    QDialog *alert = AlertDriver::top();
    EXPECT_EQ(AlertDriver::message(alert), u"Are_you_sure_you_want_to_delete_this_item_ (map/t\u00e9rk\u00e9p)"_s);
    EXPECT_EQ(AlertDriver::buttons(alert), (QStringList{u"No"_s, u"Yes"_s}));
    EXPECT_EQ(entries(u"T"_s, u"10002"_s), 1) << "nothing is removed before the answer";
    AlertDriver::press(alert, u"Yes"_s);
    settle();
    EXPECT_EQ(entries(u"T"_s, u"10002"_s), 0);
    EXPECT_TRUE(page()->mustRefresh) << "every page reloads";
}

TEST_F(SearchHitActions, ANonMemberOpensTheAddPageWhoseSaveAddsIt)
{
    ownList(u"T"_s, u"Travel"_s, {});
    AppUtil::getSysDataDb().setDbParameter(MySearchSubPanel::LAST_SEARCH_CATEGORY_TO_ADD, u"T"_s);
    open();
    type(u"map"_s);
    // The text area adds too, like the button.
    press(u"searchWordLinearLayout"_s);
    scheduler->advance(200);
    settle();
    const auto add = std::dynamic_pointer_cast<MySearchAddToCustomCategorySubPanel>(main->getLastStackSubPanel());
    ASSERT_TRUE(add) << "the add-to-own-list page is on top";
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    tap(add->okButton);
    scheduler->advance(1000);
    settle();
    EXPECT_EQ(entries(u"T"_s, u"10002"_s), 1);
}

TEST_F(SearchHitActions, WithoutATargetTheChooserAsksAndThePickIsNotStored)
{
    ownList(u"A"_s, u"Animals"_s, {});
    ownList(u"B"_s, u"Birds"_s, {});
    open();
    type(u"map"_s);
    press(u"searchAddImageButton"_s);
    QDialog *alert = AlertDriver::top();
    EXPECT_EQ(AlertDriver::title(alert), u"Please_select_a_word_list"_s);
    AlertDriver::press(alert, u"Birds"_s);
    scheduler->advance(200);
    settle();
    EXPECT_EQ(MySearchSubPanel::searchCategoryToAdd, u"B"_s);
    EXPECT_FALSE(storedProperty(MySearchSubPanel::LAST_SEARCH_CATEGORY_TO_ADD));
    EXPECT_TRUE(std::dynamic_pointer_cast<MySearchAddToCustomCategorySubPanel>(main->getLastStackSubPanel()))
        << "the action goes on with the picked list";
}

TEST_F(SearchHitActions, TheSettingsRowsPickIsStoredAndTargetedOnANewPage)
{
    ownList(u"A"_s, u"Animals"_s, {});
    open();
    type(u"map"_s);
    tap(adapter().mySearchItemStartLayout->searchCategoryToAddButton);
    AlertDriver::press(AlertDriver::top(), u"Animals"_s);
    settle();
    EXPECT_EQ(storedProperty(MySearchSubPanel::LAST_SEARCH_CATEGORY_TO_ADD), u"A"_s);
    EXPECT_EQ(adapter().mySearchItemStartLayout->searchCategoryToAddButton.text,
              u"  Own_word_list_ Animals  "_s);

    // A new program run: a new main window and a new page.
    main.reset();
    MySearchSubPanel::forgetKept();
    main = std::make_unique<MyAppMainPanel>();
    main->start();
    open();
    EXPECT_EQ(MySearchSubPanel::searchCategoryToAdd, u"A"_s);
}

TEST_F(SearchHitActions, TheHungarianSidePlaysTwoRecordingsAndSpeaksTheThirdMeaning)
{
    open();
    type(u"make"_s);
    press(u"huSearchWordFlagImageButton"_s);
    EXPECT_EQ(messageBar(), u"Speech_generator"_s) << audio->log.join(u"; ").toStdString() << " | "
                                                   << speech->log.join(u"; ").toStdString();
    scheduler->advance(5000);
    settle();
    EXPECT_EQ(audio->log.filter(u" play "_s).size(), 2) << audio->log.join(u"; ").toStdString();
    EXPECT_EQ(speech->log.filter(u" say "_s), QStringList{u"e1 say gy\u00e1rt"_s}) << speech->log.join(u"; ").toStdString();
}

TEST_F(SearchHitActions, TheEnglishSideOfAnOwnWordIsSpoken)
{
    open();
    type(u"mast"_s);
    press(u"enSearchWordFlagImageButton"_s);
    scheduler->advance(3000);
    settle();
    EXPECT_TRUE(audio->log.filter(u" play "_s).isEmpty());
    EXPECT_EQ(speech->log.filter(u" say "_s), QStringList{u"e1 say mast"_s});
}

TEST_F(SearchHitActions, TheFlagsOfAnExampleRowPlayItsSentences)
{
    MySearchSubPanel::searchInExampleSentences = true;
    open();
    type(u"tea"_s);
    ASSERT_EQ(adapter().sourceDS->getRowCount(), 1);
    press(u"enSearchWordFlagImageButton"_s);
    scheduler->advance(3000);
    settle();
    press(u"huSearchWordFlagImageButton"_s);
    scheduler->advance(3000);
    settle();
    EXPECT_EQ(speech->log.filter(u" say "_s),
              (QStringList{u"e1 say I make tea."_s, u"e2 say Te\u00e1t f\u0151z\u00f6k."_s}));
}

TEST_F(SearchHitActions, TheCopyMenuOffersTheEnglishSideAndEachMeaning)
{
    RecordingClipboard &clipboard = installRecordingClipboard();
    addOwnWord(u"W==long"_s, u"make up one's mind about something"_s, u"1. d\u00f6nt 2. elhat\u00e1roz"_s);
    open();
    type(u"make up"_s);
    const auto texts = controls(u"searchWordLinearLayout"_s);
    ASSERT_FALSE(texts.isEmpty());
    UserInput::longPress(texts.first(), *scheduler);
    settle();
    QDialog *alert = AlertDriver::top();
    EXPECT_EQ(AlertDriver::title(alert), u"Please_select_an_operation"_s);
    EXPECT_EQ(AlertDriver::buttons(alert), (QStringList{u"Copy: make up one's mind about somet"_s, u"Copy: d\u00f6nt"_s,
                                                        u"Copy: elhat\u00e1roz"_s, u"Cancel"_s}));
    AlertDriver::press(alert, u"Copy: make up one's mind about somet"_s);
    EXPECT_EQ(clipboard.text(), u"make up one's mind about something"_s) << "the label is cut, the copy whole";
    EXPECT_EQ(messageBar(), u"Ok"_s);
}

} // namespace
