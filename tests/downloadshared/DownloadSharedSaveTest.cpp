// Saving a downloaded shared list and playing it, with the buttons pressed through the window:
// what becomes of each kind of row, the checks before saving, the picture chosen for the list,
// the question afterwards and the download counter.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "downloadshared/MyDownloadSharedSubPanel.h"
#include "edit/MyCategoryEditHeaderLayout.h"
#include "edit/MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyCategoryEditListAdapter.h"
#include "game/MyGameTeacherSubPanel.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/AlertDriver.h"
#include "support/DownloadPagesDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/SettableClock.h"
#include "support/SpinUntil.h"
#include "support/StoredCatalogue.h"
#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;
using Words = MyCategoryEditDataStore;

namespace {

constexpr int patienceMs = 30'000;

QString tr(const QString &key) { return MyUtil::fordit2(key); }

struct Row {
    std::optional<QString> code, word1, word2, quizXml;
};

class DownloadSharedSave : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), sync.url(u"/"_s));
        sync.setDefaultReply(Reply::ok("<result></result>"));
        DownloadPagesDriver::pointTheSiteAtNoServer();
        storeCatalogueOfTheInstalledFiles();
        db.execSQL(u"UPDATE download SET refresh_date = '"_s + MyUtilDate::getInstallDateTimeString(MyUtil::getTodayNow())
                   + u"'"_s);
        installFakeAudio(scheduler);
        installFakeSpeech(scheduler);
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
        settle();
    }
    void TearDown() override
    {
        for (QDialog *alert : AlertDriver::openAlerts())
            AlertDriver::escape(alert);
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        SysDataDbFixture::TearDown();
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            scheduler.advance(200);
            UserInput::settle();
        }
    }
    // The download page as the search opens it, with the list's values and its rows.
    std::shared_ptr<MyDownloadSharedSubPanel> open(const QString &name, bool quiz, const std::vector<Row> &rows)
    {
        auto chosen = std::make_shared<MySearchSharedDataStore>();
        chosen->addRowWithNulls();
        chosen->set(0, MySearchSharedDataStore::PROGRAM_TYPE, u"DIZE"_s);
        chosen->set(0, MySearchSharedDataStore::REG_EMAIL_ID, Value(int64_t(31)));
        chosen->set(0, MySearchSharedDataStore::MODULE_CODE, u"CUSTOM"_s);
        chosen->set(0, MySearchSharedDataStore::CATEGORY_CODE, u"CODE4_9"_s);
        chosen->set(0, MySearchSharedDataStore::NAME, name);
        chosen->set(0, MySearchSharedDataStore::LANG1, u"en"_s);
        chosen->set(0, MySearchSharedDataStore::LANG2, u"hu"_s);
        chosen->set(0, MySearchSharedDataStore::IS_QUIZ, quiz ? u"Y"_s : u"N"_s);
        auto words = std::make_shared<Words>();
        int64_t order = 0;
        for (const Row &row : rows) {
            const int64_t at = words->addRowWithNulls();
            words->set(at, Words::WORD_CODE, Value(row.code));
            words->set(at, Words::WORD1, Value(row.word1));
            words->set(at, Words::WORD2, Value(row.word2));
            words->set(at, Words::QUIZ_XML, Value(row.quizXml));
            words->set(at, Words::ORDER_NUM, Value(++order));
        }
        AppUIUtil::openDownloadSharedSubPanel([chosen, words] {
            MyDownloadSharedSubPanel::current()->loadDownloadSharedSubPanel(*chosen, words);
        });
        settle();
        const auto page = MyDownloadSharedSubPanel::current();
        return page && page->categoryEditListView ? page : nullptr;
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    void press(const View &button)
    {
        QWidget *frame = frameOf(button);
        ASSERT_TRUE(frame);
        UserInput::tap(frame);
        settle();
    }
    std::shared_ptr<MyStackSubPanel> topPage() const { return main->navigator().pageRoutes().back()->page(); }
    qsizetype counted() const
    {
        qsizetype n = 0;
        for (const auto &request : sync.requests())
            n += request.path == u"/sync/downloaded.php"_s;
        return n;
    }
    // The saved list's entries as "order: code = texts", in order.
    static QStringList entries()
    {
        QStringList found;
        for (const auto &row : AppUtil::getSysDataDb().queryRows(
                 u"SELECT d.order_num, d.word_code, e.word1, e.word2 FROM learncategory_detail d LEFT JOIN learnwordext e"
                 " USING (word_code) WHERE d.module_code = 'CUSTOM' ORDER BY d.order_num"_s,
                 {}))
            found << row[0].toString() + u": "_s + row[1].toString() + u" = "_s + row[2].toString() + u'/' + row[3].toString();
        return found;
    }
    static QByteArray jpeg()
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(qRgb(120, 90, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }

    // An own word stored as an earlier list left it, in no list now; checked as often as told.
    static void storeWordInNoList(const QString &word, const QString &meaning, int64_t checkedCount)
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const QString code = *MyLearnUtil::generateWordCode(word, meaning);
        MyLearnUtil::saveCustomCategoryItem(u"GONE"_s, 1, std::nullopt, code, word, meaning, std::nullopt,
                                            std::nullopt, std::nullopt);
        db.execSQL(u"DELETE FROM learncategory_detail WHERE category_code = 'GONE'"_s);
        db.execSQL(u"UPDATE learnword SET checked_count = ? WHERE word_code = ?"_s, {Value(checkedCount), code});
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    SettableClock &clock = installSettableClock();
    LoopbackHttpServer sync{50};
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(DownloadSharedSave, AnEmptyNameIsRefusedAndNothingIsStored)
{
    const auto page = open(QString(), false, {{std::nullopt, u"owl"_s, u"bagoly"_s}});
    ASSERT_TRUE(page);
    press(page->downloadButton);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()),
              tr(u"You_must_fill_in_this_field_"_s) + u" ("_s + tr(u"Word_list_name_"_s).remove(u':') + u")"_s);
    EXPECT_EQ(AppUtil::getSysDataDb().queryRows(u"SELECT COUNT(*) FROM learncategory"_s, {})[0][0].toInt(), 0);
    EXPECT_EQ(topPage(), page) << "the page stays";
    EXPECT_EQ(counted(), 0);
}

TEST_F(DownloadSharedSave, TheToolBarShowsOnlyTheMenuWhichOffersNothingButCancel)
{
    const auto page = open(u"Birds"_s, false, {{std::nullopt, u"owl"_s, u"bagoly"_s}});
    ASSERT_TRUE(page);
    EXPECT_FALSE(frameOf(MyAppMainPanel::specMenu()));
    EXPECT_FALSE(frameOf(MyAppMainPanel::searchMenu()));
    EXPECT_FALSE(frameOf(MyAppMainPanel::downloadMenu()));
    press(MyAppMainPanel::otherMenu());
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), tr(u"Please_select_an_operation"_s));
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), QStringList{tr(u"Cancel"_s)});
}

TEST_F(DownloadSharedSave, RowsBecomeOwnWordsAndEmptyOnesDoNotCount)
{
    const QString missingModuleWord = u"123456"_s;
    const auto page = open(u"Birds"_s, false,
                           {{missingModuleWord, u"owl"_s, u"bagoly"_s},
                            {std::nullopt, std::nullopt, std::nullopt},
                            {u"W==gone==gone"_s, QString(), QString()},
                            {std::nullopt, u"hawk"_s, u"héja"_s}});
    ASSERT_TRUE(page);
    AppUtil::getSysDataDb().setDbParameter(u"QUESTION_DOWNLOAD_SHARED"_s, u"NO"_s);
    press(page->downloadButton);
    const QString owl = *MyLearnUtil::generateWordCode(u"owl"_s, u"bagoly"_s);
    const QString hawk = *MyLearnUtil::generateWordCode(u"hawk"_s, u"héja"_s);
    EXPECT_EQ(entries(), (QStringList{u"0: "_s + owl + u" = owl/bagoly"_s, u"1: "_s + hawk + u" = hawk/héja"_s}));
    EXPECT_EQ(AppUtil::getSysDataDb().queryRows(u"SELECT name, shared, orig_category_code, orig_reg_email_id FROM learncategory"_s, {})
                  .value(0),
              (QList<Value>{u"Birds"_s, u"N"_s, u"CODE4_9"_s, Value(int64_t(31))}));
    // Asked nothing afterwards; the counter once.
    ASSERT_TRUE(spinUntil([&] { return counted() == 1; }, patienceMs));
    settle();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_NE(topPage(), page) << "the page closed";
}

// The save ends with the recount of every own list, which also drops what no list holds.
TEST_F(DownloadSharedSave, SavingRecountsEveryOwnListAndDropsBrokenEntriesAndUnusedWords)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([&] {
        db.updateLearnCategoryName(u"CUSTOM"_s, u"OLD"_s, u"Old"_s, QString());
        int64_t order = 0;
        for (const auto &[word, meaning] : {std::pair(u"owl"_s, u"bagoly"_s), std::pair(u"hawk"_s, u"héja"_s)})
            MyLearnUtil::saveCustomCategoryItem(u"OLD"_s, ++order, std::nullopt, MyLearnUtil::generateWordCode(word, meaning),
                                                word, meaning, std::nullopt, std::nullopt, std::nullopt);
        db.setLearnWordKnownAndChecked(MyLearnUtil::generateWordCode(u"owl"_s, u"bagoly"_s), true, true);
        // An entry whose word has no learning row, and counters that no longer hold.
        db.execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, mod_up_id,"
                   " mod_dev_id) VALUES ('CUSTOM', 'OLD', 'W==ghost==szellem', 3, 0, 0)"_s);
        db.execSQL(u"UPDATE learncategory SET known = 0, checked = 5, word_count = 9 WHERE category_code = 'OLD'"_s);
        storeWordInNoList(u"lone"_s, u"magányos"_s, 0);
        storeWordInNoList(u"kept"_s, u"megtartott"_s, 1);
    });
    db.setDbParameter(u"QUESTION_DOWNLOAD_SHARED"_s, u"NO"_s);
    const auto page = open(u"Birds"_s, false, {{std::nullopt, u"owl"_s, u"bagoly"_s}, {std::nullopt, u"eagle"_s, u"sas"_s}});
    ASSERT_TRUE(page);
    press(page->downloadButton);
    ASSERT_NE(topPage(), page) << "saved and closed";

    QStringList lists;
    for (const auto &row : db.queryRows(u"SELECT name, known, checked, example_checked, word_count FROM learncategory"
                                        " WHERE module_code = 'CUSTOM' ORDER BY name"_s, {}))
        lists << row[0].toString() + u": "_s + row[1].toString() + u' ' + row[2].toString() + u' ' + row[3].toString()
                     + u' ' + row[4].toString();
    EXPECT_EQ(lists, (QStringList{u"Birds: 1 1 0 2"_s, u"Old: 1 1 0 2"_s}));
    QStringList words;
    for (const auto &row : db.queryRows(u"SELECT word_code FROM learnword ORDER BY word_code"_s, {}))
        words << row[0].toString();
    const auto code = [](const QString &word, const QString &meaning) { return *MyLearnUtil::generateWordCode(word, meaning); };
    QStringList expected{code(u"owl"_s, u"bagoly"_s), code(u"hawk"_s, u"héja"_s), code(u"kept"_s, u"megtartott"_s),
                         code(u"eagle"_s, u"sas"_s)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(words, expected) << "the word in no list that was never checked is gone";
    EXPECT_EQ(db.queryRows(u"SELECT count(*) FROM learncategory_detail WHERE word_code = 'W==ghost==szellem'"_s, {})[0][0].toInt(), 0);
}

// The save turns the event loop between its steps, so the page can be closed meanwhile: then the
// page that is on top when the save ends stays open.
TEST_F(DownloadSharedSave, APageClosedWhileItSavesLeavesThePageBelowOpen)
{
    // A word no list holds gives the recount a step of its own.
    storeWordInNoList(u"lone"_s, u"magányos"_s, 0);
    AppUtil::getSysDataDb().setDbParameter(u"QUESTION_DOWNLOAD_SHARED"_s, u"NO"_s);
    const auto below = open(u"Birds"_s, false, {{std::nullopt, u"owl"_s, u"bagoly"_s}});
    const auto page = open(u"Fish"_s, false, {{std::nullopt, u"trout"_s, u"pisztráng"_s}});
    ASSERT_TRUE(below && page);
    ASSERT_EQ(topPage(), page);
    // Escape comes as the save takes its first turn of the event loop.
    QMetaObject::invokeMethod(
        &main->window(), [this] { UserInput::key(&main->window(), Qt::Key_Escape); }, Qt::QueuedConnection);
    press(page->downloadButton);
    EXPECT_EQ(entries().size(), 1) << "the list is saved";
    EXPECT_EQ(topPage().get(), below.get()) << "the page below the closed one stays";
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST_F(DownloadSharedSave, AQuizListGetsQuizCodesAndPlayingItFirstStillCountsOnce)
{
    const auto page = open(u"Riddles"_s, true, {{std::nullopt, u"What flies at night?"_s, u"an owl"_s, std::nullopt}});
    ASSERT_TRUE(page);
    press(page->giveItAGoButton);
    const auto game = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(topPage());
    ASSERT_TRUE(game);
    ASSERT_TRUE(spinUntil([&] { return counted() == 1; }, patienceMs));
    main->goBack(false);
    settle();
    ASSERT_EQ(topPage(), page);
    AppUtil::getSysDataDb().setDbParameter(u"QUESTION_DOWNLOAD_SHARED"_s, u"NO"_s);
    press(page->downloadButton);
    const QStringList saved = entries();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith(u"0: W==Q=="_s)) << saved[0].toStdString();
    settle();
    EXPECT_EQ(counted(), 1);
}

TEST_F(DownloadSharedSave, GiveItAGoOnAPlainListPlaysItAgainstTheComputerAndSendsNothing)
{
    const auto page = open(u"Birds"_s, false, {{std::nullopt, u"owl"_s, u"bagoly"_s}, {std::nullopt, u"hawk"_s, u"héja"_s}});
    ASSERT_TRUE(page);
    press(page->giveItAGoButton);
    const auto game = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(topPage());
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->againstComputerOpponents);
    ASSERT_TRUE(game->playItemWordCodeV);
    QStringList words;
    for (const Value &word : *game->playItemWordCodeV)
        words << MyWordData::toMyWordData(word)->enWord.value_or(QString());
    EXPECT_EQ(words, (QStringList{u"owl"_s, u"hawk"_s}));
    settle();
    EXPECT_EQ(counted(), 0);
}

TEST_F(DownloadSharedSave, APictureChosenInTheReadOnlyHeaderIsSavedForUploadUnderItsName)
{
    const auto page = open(u"Birds"_s, false, {{std::nullopt, u"owl"_s, u"bagoly"_s}});
    ASSERT_TRUE(page);
    const auto adapter = page->categoryEditListView->getMyAdapter();
    ASSERT_TRUE(spinUntil([&] { return adapter->shownHeader() != nullptr; }, 5'000)) << "the list shows no header";
    const auto header = adapter->shownHeader();
    EXPECT_EQ(header->sharedStateButton.visibility, View::GONE);
    // The picture search hands its choice to the header, as its Ok does.
    MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface(header).resultOfMyImageSearchSelectDialogInterface(
        u"Pixa-7.jpg"_s, jpeg(), u"http://pictures/7.jpg"_s, u"Ann"_s);
    AppUtil::getSysDataDb().setDbParameter(u"QUESTION_DOWNLOAD_SHARED"_s, u"NO"_s);
    press(page->downloadButton);
    EXPECT_EQ(AppUtil::getSysDataDb().queryRows(u"SELECT image_url, image_author FROM learncategory"_s, {}).value(0),
              (QList<Value>{u"Pixa-7.jpg"_s, u"Ann"_s}));
    EXPECT_TRUE(QFile::exists(*MyImageDownload::getImageFileName(u"Pixa-7.jpg"_s, true)));
}

} // namespace
