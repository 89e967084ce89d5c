#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "support/StoredCatalogue.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/ProgramState.h"
#include "search/MySearchSubPanel.h"

#include "support/AlertDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptPage.h"
#include "support/SysDataDbFixture.h"

#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The main window over a fresh data folder, and a page whose script plays.
class SearchDialog : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        // The module list opens the settings, whose UI language would otherwise be Hungarian.
        AppUtil::getSysDataDb().setProperty(u"LANGUAGE"_s, u"en"_s);
        storeCatalogueOfTheInstalledFiles();
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        scheduler.runDue();
        main->window().resize(800, 600);
        main->window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->window()));
    }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        main.reset();
        MyDownloadSite::forgetSites();
        MyDbUtil::resetRegistry();
        SysDataDbFixture::TearDown();
    }
    // The direction and query the search page on top searched, or "" when it is not on top.
    QString searchOnTop() const
    {
        const auto page = std::dynamic_pointer_cast<MySearchSubPanel>(main->getLastStackSubPanel());
        if (!page)
            return QString();
        return (page->dizeSearch ? u"en-hu "_s : u"hu-en "_s) + page->searchEditTextX.getText();
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    FakeAudio &audio = installFakeAudio(scheduler);
    FakeSpeech &speech = installFakeSpeech(scheduler);
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(SearchDialog, PausesTheScriptAndSearchesTheChosenPart)
{
    ScriptPage page(scheduler, u".test.mp3"_s, u".test2.mp3"_s);
    page.queue({u"WAIT:5000"_s, ScriptPage::mark()});
    page.player->startAndPlayNext();
    ProgramState::setProgramStarted(true);  // texts in the UI language
    MyLearnUtil::opearation_SEARCH_DIALOG(*page.player, true, u"The dogs ran, the dogs sat"_s);
    EXPECT_TRUE(page.player->stopped);
    QDialog *alert = AlertDriver::top();
    EXPECT_EQ(AlertDriver::title(alert), u"Special operations"_s);
    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the dialog for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        main->window().grab().save(QDir(dir).filePath(u"search-dialog-window.png"_s));
        alert->grab().save(QDir(dir).filePath(u"search-dialog.png"_s));
    }
    EXPECT_EQ(AlertDriver::buttons(alert),
              (QStringList{u"Search: the"_s, u"Search: dogs"_s, u"Search: ran"_s, u"Search: sat"_s, u"Cancel"_s}));
    AlertDriver::press(alert, u"Search: dogs"_s);
    scheduler.advance(1000);
    EXPECT_EQ(searchOnTop(), u"en-hu dogs"_s);
    EXPECT_TRUE(page.player->stopped) << "the paused script stays paused";
    EXPECT_TRUE(page.headIsMark());
}

TEST_F(SearchDialog, ATextWithoutSearchablePartsOffersCancelOnly)
{
    ScriptPage page(scheduler, u".test.mp3"_s, u".test2.mp3"_s);
    MyLearnUtil::opearation_SEARCH_DIALOG(*page.player, false, u"a, b!"_s);
    QDialog *alert = AlertDriver::top();
    EXPECT_EQ(AlertDriver::buttons(alert), QStringList{u"Cancel"_s});
    AlertDriver::press(alert, u"Cancel"_s);
    scheduler.advance(1000);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

} // namespace
