// Synchronisation runs as the program starts them, against the stand-in: the account check, one
// run at a time, how each way of ending shows, the learning rows of the modules, and the end.

#include "SyncRunFixture.h"

#include "learn/MyCategorySubPanel.h"
#include "sync/MySyncTables.h"
#include "uiutilandroid/RichTextElement.h"

#include "support/TestName.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

const StandInRoute connectRoute{u"/index.php"_s, u"prgsync"_s, u"CONNECT"_s};
const StandInRoute pictureRoute{u"/sync/imageupload.php"_s, {}, {}};

class SyncRun : public SyncRunFixture {
protected:
    // Every text the window shows now, labels and rich texts alike.
    QStringList shownTexts()
    {
        QStringList texts;
        for (QLabel *label : window().findChildren<QLabel *>())
            if (label->isVisible())
                texts << label->text();
        for (RichTextElement *rich : window().findChildren<RichTextElement *>())
            if (rich->isVisible())
                texts << rich->textSpan().toPlainText();
        return texts;
    }
};

TEST_F(SyncRun, WithoutAnEmailTheBoxAndTheLoginPageComeAndASuccessfulLoginStartsTheRun)
{
    installA1();
    MySyncDisplayThread::startSync(false);
    QDialog *box = waitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::title(box), tr(u"Synchronization"_s));
    EXPECT_EQ(AlertDriver::message(box), tr(u"You_must_fill_in_the_email_field_"_s));
    AlertDriver::press(box, AlertDriver::buttons(box).value(0));
    settle();
    EXPECT_EQ(requests(u"CONNECT"_s), 0u) << "nothing runs before the login";

    makeTheAccountOnTheLoginPage();
    ASSERT_TRUE(waitFor([this] { return requests(u"CONNECT"_s) == 1; })) << "the saved login starts the run";
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(toasts.last(), tr(u"Synchronization_is_finished"_s));
    EXPECT_EQ(server().recorded(connectRoute).back().value(u"email"_s), email);
    EXPECT_GT(MyUtil::stringToInt(db().getProperty(u"DEV_UP_ID"_s)), 0);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// The first picture upload gets no answer, so the run stands at it while the learner looks at the
// drawer and starts again; a minute without data later the upload is sent again and the run goes on.
TEST_F(SyncRun, TheDrawerMarksTheRunningRunASecondStartOnlyShowsTheToastAndTheCountFallsToZero)
{
    ownList(u"Birds"_s, {u"owl"_s, u"lark"_s});
    installA1();
    signIn();
    MyUtil::saveToFile("picture", MyDbUtil::getImagePathForSync(true) + u"/Pixa-owl.jpg"_s);
    server().injectFault(pictureRoute, LoopbackHttpServer::Reply::silent(), 1);
    openDrawerWithTheMenuButton();
    const std::optional<QString> waiting = syncRow().count;
    ASSERT_TRUE(waiting && waiting->toInt() > 0) << "the own list's rows wait";
    EXPECT_FALSE(syncRow().html.endsWith(u" ..!!.."_s));
    closeDrawer();

    MySyncDisplayThread::startSync(false);
    ASSERT_TRUE(waitFor([this] { return !server().recorded(pictureRoute).empty(); }));
    openDrawerWithTheMenuButton();
    EXPECT_TRUE(syncRow().html.endsWith(u" ..!!.."_s)) << "during the run";
    closeDrawer();
    const auto first = MySyncDisplayThread::runningThread;
    ASSERT_TRUE(first);
    MySyncDisplayThread::startSync(false);
    ASSERT_TRUE(waitFor([this] { return !toasts.isEmpty(); }));
    EXPECT_EQ(toasts, QStringList{tr(u"Synchronization"_s)});
    EXPECT_EQ(MySyncDisplayThread::runningThread, first) << "the second start is not queued";

    scheduler.advance(60'000);
    ASSERT_TRUE(waitFor([] { return !MySyncDisplayThread::runningThread; }));
    settle();
    EXPECT_EQ(toasts.last(), tr(u"Synchronization_is_finished"_s));
    EXPECT_EQ(requests(u"CONNECT"_s), 1u);
    openDrawerWithTheMenuButton();
    EXPECT_FALSE(syncRow().html.endsWith(u" ..!!.."_s)) << "after the run";
    EXPECT_EQ(syncRow().count, std::nullopt) << "nothing waits any more";
    closeDrawer();
}

enum class Fault { None, ErrorReply, LostConnection, MissingPictureFolder, NoModule };

struct EndCase {
    const char *name;
    Fault fault;
    bool isAuto;
    // The boxes as "title: message", each matched by its beginning; the last toast, when given.
    QStringList boxes;
    QString lastToast;
};

void PrintTo(const EndCase &c, std::ostream *os) { *os << c.name; }

class SyncRunEnd : public SyncRun, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SyncRunEnd, ShowsWhatWentWrongAndLetsTheNextRunStart)
{
    const EndCase &c = GetParam();
    ownList(u"Birds"_s, {u"owl"_s});
    if (c.fault != Fault::NoModule)
        installA1();
    else
        storeCatalogueOfTheInstalledFiles();
    signIn();
    if (c.fault == Fault::ErrorReply)
        server().injectFault(connectRoute, StandInServer::ok(u"<error error=\"ERROR: the account is closed\"></error>"_s));
    if (c.fault == Fault::LostConnection)
        server().injectFault(connectRoute, LoopbackHttpServer::Reply::drop());
    if (c.fault == Fault::MissingPictureFolder)
        QDir(MyDbUtil::getImagePathForSync(true)).removeRecursively();

    MySyncDisplayThread::startSync(c.isAuto);
    ASSERT_TRUE(waitFor([&] {
        return !MySyncDisplayThread::runningThread && AlertDriver::openAlerts().size() == c.boxes.size()
               && (c.lastToast.isEmpty() || toasts.value(toasts.size() - 1) == c.lastToast);
    })) << toasts.join(u" | "_s).toStdString();
    settle();
    const QStringList boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), c.boxes.size()) << boxes.join(u" | "_s).toStdString();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        EXPECT_TRUE(boxes[i].startsWith(c.boxes[i])) << boxes[i].toStdString();
    if (!c.lastToast.isEmpty())
        EXPECT_EQ(toasts.last(), c.lastToast);
    EXPECT_FALSE(MySyncDisplayThread::runningThread);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SyncRunEnd,
    ::testing::Values(
        EndCase{"a normal end", Fault::None, false, {}, tr(u"Synchronization_is_finished"_s)},
        EndCase{"an error reply", Fault::ErrorReply, false,
                {tr(u"Synchronization"_s) + u": ERROR: the account is closed"_s}, {}},
        EndCase{"a lost connection of an automatic run shows only the toast", Fault::LostConnection, true, {},
                tr(u"Synchronization_failed"_s)},
        EndCase{"a lost connection of a run from the menu also shows the box", Fault::LostConnection, false,
                {u": "_s + tr(u"Please_check_your_internet_connection_and_try_it_again_"_s)},
                tr(u"Synchronization_failed"_s)},
        EndCase{"an unexpected failure goes to the error box", Fault::MissingPictureFolder, false,
                {tr(u"Error"_s) + u": "_s}, {}},
        EndCase{"without a word-list module nothing runs", Fault::NoModule, false,
                {u": "_s + tr(u"Synchronization_failed"_s)}, {}}),
    [](const auto &info) { return testName(info.param.name); });

// A module file whose learning rows can never be in line (one word twice): the rows are brought
// up to date once, the start goes once more through the checks, and the run goes on.
TEST_F(SyncRun, ModuleRowsOutOfLineAreUpdatedOnceAndTheStartRunsOnceMore)
{
    installA1({u"A1-1"_s, u"A1-2"_s, u"A1-2"_s}, false);
    signIn();
    ASSERT_TRUE(MyLearnUtil::checkAndUpdateCurrentDb(u"A1"_s, false));
    MySyncDisplayThread::startSync(false);
    ASSERT_TRUE(waitFor([this] { return requests(u"CONNECT"_s) == 1; }));
    ASSERT_TRUE(waitForRunEnd());
    settle();
    EXPECT_EQ(toasts.last(), tr(u"Synchronization_is_finished"_s));
    EXPECT_EQ(requests(u"CONNECT"_s), 1u);
    EXPECT_EQ(db().queryRows(u"SELECT COUNT(*) FROM learnword WHERE module_code='A1'"_s, {}).value(0).value(0).toInt(),
              2)
        << "the update built the module's rows";
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// The own list came back from the account with a counter that its entries do not bear out: the
// end of the run recalculates it and the own-lists page shows it without being opened again.
TEST_F(SyncRun, TheEndRecalculatesTheListsWhenListRowsCameAndRefreshesThePages)
{
    const QString list = ownList(u"Birds"_s, {u"owl"_s, u"lark"_s});
    installA1();
    signIn();
    db().execSQL(u"UPDATE learncategory SET word_count=99 WHERE category_code=?"_s, {Value(list)});
    MySyncDisplayThread::startSync(false);
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_EQ(toasts.last(), tr(u"Synchronization_is_finished"_s));
    EXPECT_EQ(storedProperty(u"NEED_RECALCULATE_LEARNCATEGORY"_s).value_or(u"N"_s), u"N"_s)
        << "no list rows came: nothing to recalculate";

    // Restore from the account: the local lists go, everything comes back.
    MySyncTables().deleteLocalData();
    db().setDbParameter(u"DEV_UP_ID"_s, u"-2"_s);
    db().setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    settle();
    AppUIUtil::openAndLoadCategorySubPanel();
    ASSERT_TRUE(waitFor([this] { return std::dynamic_pointer_cast<MyCategorySubPanel>(topPage()) != nullptr; }));
    settle();
    EXPECT_FALSE(shownTexts().join(u'\n').contains(u"Birds"_s));
    toasts.clear();
    MySyncDisplayThread::startSync(false);
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_EQ(toasts.last(), tr(u"Synchronization_is_finished"_s));
    EXPECT_EQ(db().queryRows(u"SELECT word_count FROM learncategory WHERE category_code=?"_s, {Value(list)})
                  .value(0)
                  .value(0)
                  .toInt(),
              2)
        << "recalculated from the two entries that came";
    EXPECT_EQ(storedProperty(u"NEED_RECALCULATE_LEARNCATEGORY"_s), u"N"_s);
    ASSERT_TRUE(waitFor([this] { return shownTexts().join(u'\n').contains(u"Birds"_s); }))
        << "the open page shows the list that came";
}

} // namespace
