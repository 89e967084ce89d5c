// A shared list on its way between two installations on one stand-in server: installation A
// shares an own list and synchronises; installation B finds it, opens it and saves it as an own
// list that remembers its origin, and later refreshes it after A changed it.

#include "sync/StandInSyncFixture.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadshared/MyDownloadSharedSubPanel.h"
#include "downloadshared/MySearchSharedResultExpandableAdapter.h"
#include "downloadshared/MySearchSharedSubPanel.h"
#include "downloadshared/MySearchSharedThread.h"
#include "learn/MyLearnUtil.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/ProgramState.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilHttp.h"

#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/DownloadPagesDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/QtPrinters.h"
#include "support/SpinUntil.h"
#include "support/StoredCatalogue.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QMainWindow>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int patienceMs = 30'000;

QString tr(const QString &key) { return MyUtil::fordit2(key); }

struct ListText {
    QString name = QStringLiteral("Birds of prey");
    QString description = QStringLiteral("Raptors of Europe");
    QString lang1 = QStringLiteral("en");
    QString lang2 = QStringLiteral("hu");
};

class SharedListRoad : public StandInSyncFixture {
protected:
    void TearDown() override
    {
        main.reset();
        StandInSyncFixture::TearDown();
    }
    // A's own list with its words, shared: the list of listCode, or a new one.
    QString shareList(const QList<QPair<QString, QString>> &words, const ListText &text = ListText(), bool asNew = false)
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const QString code = listCode.isEmpty() || asNew ? MyLearnUtil::getNewCategoryCode() : listCode;
        db.runInTransaction([&] {
            db.updateLearnCategoryName(u"CUSTOM"_s, code, text.name, text.description);
            db.updateLearnCategoryFolderName(u"CUSTOM"_s, code, u"Animals"_s);
            db.updateLearnCategoryLangsAndTags(u"CUSTOM"_s, code, text.lang1, text.lang2, u"N"_s, std::nullopt, QString(),
                                               u"nature"_s, u"birds"_s);
            db.updateLearnCategoryShared(u"CUSTOM"_s, code, u"Y"_s);
            for (const auto &entry : db.queryRows(u"SELECT word_code FROM learncategory_detail WHERE category_code = ?"_s, {code}))
                db.deleteLearnCategoryDetail(u"CUSTOM"_s, code, entry[0].toString(), true);
            int64_t order = 0;
            for (const auto &[word, meaning] : words)
                MyLearnUtil::saveCustomCategoryItem(code, ++order, std::nullopt, MyLearnUtil::generateWordCode(word, meaning),
                                                    word, meaning, std::nullopt, std::nullopt, std::nullopt);
            MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
        });
        return code;
    }
    // Installation B as a learner starts it: no account, the catalogue of today with nothing to
    // fetch, the main window shown.
    void startB(QSize size = QSize(800, 600))
    {
        main.reset();
        use(1);
        DownloadPagesDriver::pointTheSiteAtNoServer();
        storeCatalogueOfTheInstalledFiles();
        sql(u"UPDATE download SET refresh_date = '"_s + MyUtilDate::getInstallDateTimeString(MyUtil::getTodayNow()) + u"'"_s);
        installFakeAudio(*time);
        installFakeSpeech(*time);
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            time->advance(200);
            UserInput::settle();
        }
    }
    std::shared_ptr<MyStackSubPanel> topPage() const
    {
        const auto routes = main->navigator().pageRoutes();
        return routes.empty() ? nullptr : routes.back()->page();
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    LazyRowArea *list() const
    {
        for (LazyRowArea *area : main->window().findChildren<LazyRowArea *>())
            if (area->isVisible())
                return area;
        return nullptr;
    }
    template <typename Done> bool waitFor(Done done)
    {
        return spinUntil([&] {
            time->advance(50);
            UserInput::settle();
            return done();
        }, patienceMs);
    }
    QList<StandInServer::Recorded> requestsTo(const QString &path)
    {
        QList<StandInServer::Recorded> found;
        for (const auto &request : server->recorded())
            if (request.path == path)
                found << request;
        return found;
    }
    void keepScreenshot(const QString &name)
    {
        // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(QDir(dir).filePath(
                u"%1-%2x%3.png"_s.arg(name).arg(main->window().width()).arg(main->window().height())));
    }
    std::shared_ptr<MySearchSharedSubPanel> openSearch()
    {
        main->navigator().pushNamed(u"/search_shared"_s);
        settle();
        return std::dynamic_pointer_cast<MySearchSharedSubPanel>(topPage());
    }
    // Types the query and waits until the list shows that many hits.
    bool search(MySearchSharedSubPanel &page, const QString &query, int64_t hits)
    {
        QWidget *field = page.searchEditTextX.focusNode->widget();
        UserInput::type(field, query);
        UserInput::key(field, Qt::Key_Return);
        return waitFor([&] { return page.adapter->table->getRowCount() == hits && list() && list()->rowFrame(hits); });
    }
    // Opens the first hit and waits for its words on the download page.
    std::shared_ptr<MyDownloadSharedSubPanel> openFirstHit()
    {
        // Row 0 is the result group's header.
        UserInput::tap(list()->rowFrame(1));
        if (!waitFor([] {
                const auto page = MyDownloadSharedSubPanel::current();
                return page && page->categoryEditListView;
            }))
            return nullptr;
        settle();
        return MyDownloadSharedSubPanel::current();
    }
    // B searches, opens the one hit and waits for its words on the download page.
    std::shared_ptr<MyDownloadSharedSubPanel> findAndOpen(const QString &query)
    {
        const auto page = openSearch();
        if (!page || !search(*page, query, 1))
            return nullptr;
        return openFirstHit();
    }
    void pressDownload(const std::shared_ptr<MyDownloadSharedSubPanel> &page)
    {
        QWidget *button = frameOf(page->downloadButton);
        ASSERT_TRUE(button);
        UserInput::tap(button);
        settle();
    }
    // The own lists that came from A's list, with their words in list order.
    QStringList savedLists()
    {
        QStringList lists;
        for (const auto &row : AppUtil::getSysDataDb().queryRows(
                 u"SELECT category_code, name, description, folder_name, shared, orig_program_type, orig_module_code, "
                 "orig_reg_email_id FROM learncategory WHERE module_code = 'CUSTOM' AND orig_category_code = ? ORDER BY 1"_s,
                 {listCode})) {
            QStringList words;
            for (const auto &word : AppUtil::getSysDataDb().queryRows(
                     u"SELECT e.word1 || '=' || e.word2 FROM learncategory_detail d JOIN learnwordext e USING (word_code)"
                     " WHERE d.module_code = 'CUSTOM' AND d.category_code = ? ORDER BY d.order_num"_s,
                     {row[0]}))
                words << word[0].toString();
            QStringList cells;
            for (qsizetype i = 1; i < row.size(); ++i)
                cells << row[i].toString();
            lists << cells.join(u" | "_s) + u": "_s + words.join(u", "_s);
        }
        return lists;
    }

    std::unique_ptr<MyAppMainPanel> main;
    QString listCode;
};

TEST_F(SharedListRoad, BFindsASharedListSavesItWithItsOriginAndRefreshesItAfterAChangedIt)
{
    use(0);
    signIn(true);
    listCode = shareList({{u"owl"_s, u"bagoly"_s}, {u"hawk"_s, u"héja"_s}, {u"eagle"_s, u"sas"_s}});
    synchronise();
    const QString accountA = *server->state().rows(u"SELECT reg_email_id FROM sync_account WHERE email = ?"_s, {email})[0][0];

    startB();
    auto page = findAndOpen(u"PREY europe"_s);
    ASSERT_TRUE(page);
    const auto download = requestsTo(u"/sync/downloadshared.php"_s);
    ASSERT_EQ(download.size(), 1);
    EXPECT_EQ(download[0].value(u"reg_email_id"_s), accountA);
    EXPECT_EQ(MyUtilBase64::officialBase64ToString(download[0].value(u"table_unique_code"_s).value_or(QString())),
              u"CUSTOM|"_s + listCode);
    EXPECT_EQ(page->categoryDS->getRowCount(), 3);
    pressDownload(page);

    // Saved, the page gone, and the question whether to look at the list.
    const QString expected = u"Birds of prey | Raptors of Europe | Animals | N | DIZE | CUSTOM | "_s + accountA
                             + u": owl=bagoly, hawk=héja, eagle=sas"_s;
    EXPECT_EQ(savedLists(), QStringList{expected});
    page.reset();
    EXPECT_FALSE(MyDownloadSharedSubPanel::current()) << "closed and let go";
    ASSERT_TRUE(waitFor([] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), (QStringList{tr(u"Never_ask_again"_s), tr(u"No"_s), tr(u"Yes"_s)}));
    AlertDriver::press(AlertDriver::top(), tr(u"No"_s));
    ASSERT_TRUE(waitFor([&] { return requestsTo(u"/sync/downloaded.php"_s).size() == 1; }));
    const QString savedCode =
        AppUtil::getSysDataDb().queryRows(u"SELECT category_code FROM learncategory WHERE orig_category_code = ?"_s, {listCode})[0][0].toString();

    // A drops the hawk and adds the kite.
    main.reset();
    use(0);
    shareList({{u"owl"_s, u"bagoly"_s}, {u"kite"_s, u"kánya"_s}, {u"eagle"_s, u"sas"_s}});
    synchronise();

    startB();
    page = findAndOpen(u"birds"_s);
    ASSERT_TRUE(page);
    pressDownload(page);
    page.reset();
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), tr(u"This_word_list_have_been_already_downloaded_"_s));
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()),
              (QStringList{tr(u"Cancel"_s), tr(u"Download"_s), tr(u"Refresh"_s)}));
    AlertDriver::press(AlertDriver::top(), tr(u"Refresh"_s));
    settle();

    EXPECT_EQ(savedLists(), QStringList{u"Birds of prey | Raptors of Europe | Animals | N | DIZE | CUSTOM | "_s + accountA
                                        + u": owl=bagoly, kite=kánya, eagle=sas"_s});
    EXPECT_EQ(AppUtil::getSysDataDb()
                  .queryRows(u"SELECT category_code FROM learncategory WHERE orig_category_code = ?"_s, {listCode})[0][0]
                  .toString(),
              savedCode)
        << "the refreshed list keeps its code";
    const QString hawk = *MyLearnUtil::generateWordCode(u"hawk"_s, u"héja"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM sync_deleted WHERE table_name = 'learncategory_detail' AND table_unique_code = 'CUSTOM|"_s
                    + savedCode + u'|' + hawk + u"'"_s),
              1)
        << "the dropped word leaves a tombstone";
    ASSERT_TRUE(waitFor([] { return !AlertDriver::openAlerts().isEmpty(); }));
    AlertDriver::press(AlertDriver::top(), tr(u"Never_ask_again"_s));
    EXPECT_EQ(AppUtil::getSysDataDb().getProperty(u"QUESTION_DOWNLOAD_SHARED"_s), u"NO"_s);
    ASSERT_TRUE(waitFor([&] { return requestsTo(u"/sync/downloaded.php"_s).size() == 2; }));
}

TEST_F(SharedListRoad, TheStandInFindsSharedListsByTheirWordsIgnoringCaseAPageAtATime)
{
    use(0);
    signIn(true);
    listCode = shareList({{u"owl"_s, u"bagoly"_s}});
    shareList({{u"stork"_s, u"gólya"_s}}, {u"Village BIRDS"_s, u"Roofs"_s, u"en"_s, u"hu"_s}, true);
    shareList({{u"hen"_s, u"tyúk"_s}}, {u"Farm"_s, u"Hens and ducks"_s, u"en"_s, u"hu"_s}, true);
    const QString unshared = shareList({{u"crow"_s, u"varjú"_s}}, {u"Crows"_s, QString(), u"en"_s, u"hu"_s}, true);
    AppUtil::getSysDataDb().updateLearnCategoryShared(u"CUSTOM"_s, unshared, u"N"_s);
    synchronise();

    const auto names = [](const QString &query, int64_t fromRow) {
        const auto reply = awaitTask(MyUtilHttp::getHttpUrlData(MySearchSharedThread::searchUrl(query, fromRow), u"UTF-8"_s, false));
        QStringList found;
        if (reply.value) {
            const auto rows = MySearchSharedThread::importSearchSharedXML(*reply.value);
            for (int64_t row = 0; row < rows->getRowCount(); ++row)
                found << rows->text(row, MySearchSharedDataStore::NAME).value_or(QString()) + u'/'
                             + QString::number(rows->getLongValueAt2(row, MySearchSharedDataStore::WORD_COUNT).value_or(-1));
        }
        return found;
    };
    // Name, description, folder name ("Animals") and tags ("birds") all count; the unshared list never.
    EXPECT_EQ(names(u"birds"_s, 0), (QStringList{u"Birds of prey/1"_s, u"Village BIRDS/1"_s, u"Farm/1"_s}));
    EXPECT_EQ(names(u"roofs village"_s, 0), QStringList{u"Village BIRDS/1"_s});
    EXPECT_EQ(names(u"ducks"_s, 0), QStringList{u"Farm/1"_s});
    EXPECT_TRUE(names(u"crows"_s, 0).isEmpty());
    EXPECT_EQ(names(u"animals"_s, 2), QStringList{u"Farm/1"_s}) << "from the third hit on";
}

class SharedLook : public SharedListRoad, public ::testing::WithParamInterface<QSize> {};

TEST_P(SharedLook, RecommendationsHitsAndADownloadedListAtTheWindowSizes)
{
    use(0);
    signIn(true);
    listCode = shareList({{u"owl"_s, u"bagoly"_s}, {u"hawk"_s, u"héja"_s}, {u"eagle"_s, u"sas"_s}, {u"kite"_s, u"kánya"_s}});
    shareList({{u"swallow"_s, u"die Schwalbe"_s}, {u"stork"_s, u"der Storch"_s}},
              {u"Birds in the village"_s, u"Garden and roof birds, in German"_s, u"en"_s, u"de"_s}, true);
    shareList({{u"sparrow"_s, u"veréb"_s}}, {u"Small birds"_s, QString(), u"en"_s, u"hu"_s}, true);
    synchronise();

    startB(GetParam());
    // The texts as a learner reads them, in English.
    AppUtil::getSysDataDb().setDbParameter(u"LANGUAGE"_s, u"en"_s);
    MyLanguageUtil::resetCurLanguageCode();
    ProgramState::setProgramStarted(true);
    struct Untranslated {
        ~Untranslated() { ProgramState::setProgramStarted(false); }
    } untranslated;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const std::pair<const char16_t *, const char16_t *> recommended[] = {
        {u"Travel", u"At the airport"}, {u"Travel", u"In the hotel"}, {u"Travel", u"Asking the way"},
        {u"Business", u"Meetings"},     {u"Business", u"E-mails"},    {u"Exams", u"Phrasal verbs"}};
    for (const auto &[group, name] : recommended) {
        MySysDataDbSQL::RecommValues values;
        values.groupName = QString::fromUtf16(group);
        values.name = QString::fromUtf16(name);
        values.origProgramType = u"DIZE"_s;
        values.origModuleCode = u"CUSTOM"_s;
        values.origCategoryCode = u"CODE9_1"_s;
        values.lang1 = u"en"_s;
        values.lang2 = u"hu"_s;
        values.taskCount = 24;
        db.setRecomm(-1, values);
    }
    const auto page = openSearch();
    ASSERT_TRUE(page);
    ASSERT_TRUE(list() && list()->rowFrame(0));
    UserInput::tap(list()->rowFrame(0));
    settle();
    keepScreenshot(u"shared-recomm"_s);

    ASSERT_TRUE(search(*page, u"birds"_s, 3));
    settle();
    keepScreenshot(u"shared-hits"_s);
    const QWidget *row = list()->rowFrame(1);
    const int left = row->mapTo(&main->window(), QPoint()).x();
    EXPECT_NEAR(left, main->window().width() - (left + row->width()), 40) << "the column stands in the middle";

    ASSERT_TRUE(openFirstHit());
    keepScreenshot(u"shared-download"_s);
}

INSTANTIATE_TEST_SUITE_P(Windows, SharedLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) { return std::to_string(info.param.width()); });

} // namespace
