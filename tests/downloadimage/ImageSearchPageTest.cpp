// The picture search as a person uses it against scripted server replies: the request it sends,
// paging while scrolling, error replies, choosing a preview with real clicks, and the dialog form.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "downloadimage/MyImageSearchResultAdapter.h"
#include "downloadimage/MyImageSearchSelectDialog.h"
#include "downloadimage/MyImageSearchSelectDialogInterface.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "downloadimage/MyImageSearchSubPanelDialog.h"
#include "downloadimage/PictureBytes.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutil/MyMessageBar.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/AlertDriver.h"
#include "support/SettableClock.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The loopback server answers on the real clock; a machine busy with a parallel test run needs
// more than the usual ten seconds.
constexpr int loopbackPatienceMs = 30'000;

QString b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text); }

struct RecordingReceiver : MyImageSearchSelectDialogInterface {
    void resultOfMyImageSearchSelectDialogInterface(const Text &fileName, const std::optional<QByteArray> &bytes,
                                                    const Text &webAddress, const Text &author) override
    {
        ++calls;
        got = {fileName.value_or(u"<null>"_s), webAddress.value_or(u"<null>"_s), author.value_or(u"<null>"_s)};
        gotBytes = bytes.value_or(QByteArray());
        pagesOnTopWhenCalled = int(myAppMainPanel->navigator().pageRoutes().size());
    }
    int calls = 0;
    QStringList got;
    QByteArray gotBytes;
    int pagesOnTopWhenCalled = 0;
};

class ImageSearchPage : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting),
                                               sync.url(u"/"_s));
        pictures.setDefaultReply(Reply::ok(picture));
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
    }
    void TearDown() override
    {
        main.reset();
        // The closed pages and the client's finished connections go before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        SysDataDbFixture::TearDown();
    }
    void showWindow(QSize size)
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.advance(200);
            UserInput::settle();
        }
    }
    // n hits numbered from first; the previews and pictures come from the picture server.
    QByteArray page(int n, int first = 1) const
    {
        QString xml = u"<result>"_s;
        for (int i = first; i < first + n; ++i)
            xml += u"<previewimage id=\"%1\" preview_URL=\"%2\" image_URL=\"%3\" author=\"%4\"/>\n"_s.arg(i).arg(
                b64(pictures.url(u"/p/%1.png"_s.arg(i))), b64(pictures.url(u"/f/%1.jpg"_s.arg(i))), b64(u"Ann %1"_s.arg(i)));
        return (xml + u"</result>"_s).toUtf8();
    }
    void open(const QString &word = u"Owl"_s)
    {
        AppUIUtil::openImageSearchSubPanel(word, receiver);
        settle();
        ASSERT_TRUE(search());
    }
    std::shared_ptr<MyImageSearchSubPanel> search() const
    {
        return std::dynamic_pointer_cast<MyImageSearchSubPanel>(main->navigator().pageRoutes().back()->page());
    }
    // Waits until the server got count requests and the search has none running, then settles.
    void waitForRequests(qsizetype count)
    {
        // Virtual time runs on too: replies are applied through posted steps.
        ASSERT_TRUE(spinUntil([&] {
            scheduler.advance(20);
            return sync.requests().size() >= count;
        }, loopbackPatienceMs)) << sync.requests().size();
        ASSERT_TRUE(spinUntil([&] { return !search() || !search()->isRequestRunning(); }, loopbackPatienceMs));
        settle();
    }
    int64_t rows() const { return search()->adapter->getCount(); }
    // A new query typed over the old one, as a person does: all selected, then the letters.
    void typeQuery(const QString &text)
    {
        QWidget *field = search()->imageSearchEditTextX.focusNode->widget();
        ASSERT_TRUE(field && field->isVisible());
        UserInput::key(field, Qt::Key_A, Qt::ControlModifier);
        UserInput::type(field, text);
        settle();
        ASSERT_EQ(search()->imageSearchEditTextX.getText(), text);
    }
    // Scrolls to the end, where a page asks for more, and checks that it did not: the scroll was
    // handled (the grid is at its end) and no request started, which the page does at once.
    void expectNoRequestAtTheEnd()
    {
        const qsizetype sent = sync.requests().size();
        UserInput::key(grid(), Qt::Key_Home);
        scrollToTheEnd();
        const MyImageSearchResultGridView &view = search()->imageSearchGridView;
        ASSERT_GE(view.getScrollY(), view.getScrollMaxPosition() - MyImageSearchSubPanel::nearEndPx);
        EXPECT_FALSE(search()->isRequestRunning());
        EXPECT_EQ(sync.requests().size(), sent);
    }
    // Waits until the server has written the slow reply and the page is held by no more than
    // holders: a request holds its page while it runs, so the reply has then been handled.
    void waitUntilTheSlowReplyIsHandled(const std::shared_ptr<MyImageSearchSubPanel> &page, long holders)
    {
        ASSERT_TRUE(spinUntil([&] {
            scheduler.advance(20);
            return sync.openConnections() == 0 && page.use_count() <= holders;
        }, loopbackPatienceMs)) << page.use_count() << " holders, " << sync.openConnections() << " connections";
    }
    // The query pairs of a request, text values decoded back.
    QMap<QString, QString> pairs(qsizetype request) const
    {
        QMap<QString, QString> decoded;
        for (const QString &pair : sync.requests().at(request).query.split(u'&')) {
            const qsizetype eq = pair.indexOf(u'=');
            const QString key = pair.left(eq);
            const QString value = MyUtilHttp::getURLDecoded(pair.mid(eq + 1));
            decoded[key] = key == u"fromrow"_s || key == u"count"_s ? value : MyUtilBase64::officialBase64ToString(value);
        }
        return decoded;
    }
    LazyRowArea *grid() const { return main->window().findChild<LazyRowArea *>(); }
    void scrollToTheEnd()
    {
        grid()->setFocus();
        UserInput::key(grid(), Qt::Key_End);
        settle();
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    QWidget *cellAt(int row) const
    {
        TwinFrame *tiles = grid()->rowFrame(0);
        return tiles ? tiles->childFrames().at(size_t(row)) : nullptr;
    }
    void tap(QWidget *target)
    {
        UserInput::tap(target);
        settle();
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    SettableClock &clock = installSettableClock();
    LoopbackHttpServer sync{200};
    LoopbackHttpServer pictures{400};
    QByteArray picture = pngBytes(QSize(1000, 800), QColor(30, 120, 200));
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(ImageSearchPage, TheRequestCarriesTheQueryThePageAndTheDeviceTail)
{
    sync.script({Reply::ok(page(3))});
    open(u"Big {x} Owl [y] "_s);
    waitForRequests(1);
    EXPECT_EQ(sync.requests()[0].method, "GET");
    EXPECT_EQ(sync.requests()[0].path, u"/sync/imagesearch.php"_s);
    const auto sent = pairs(0);
    EXPECT_EQ(sync.requests()[0].query.section(u'&', 0, 3).split(u'&').size(), 4);
    EXPECT_EQ(sent[u"search"_s], u"big owl"_s) << "trimmed, lower-cased, braces and brackets gone";
    EXPECT_EQ(sent[u"program_type"_s], u"DIZE"_s);
    EXPECT_EQ(sent[u"fromrow"_s], u"0"_s);
    EXPECT_EQ(sent[u"count"_s], u"40"_s);
    for (const char *key : {"pt", "em", "h1", "h2", "la", "hl", "pm", "pv", "cr"})
        EXPECT_TRUE(sent.contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(sent[u"pt"_s], u"DIZE"_s);
    EXPECT_EQ(sent[u"pv"_s], u"10.0.0"_s);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(search()->title, MyUtil::fordit2(u"Pick_image"_s) + u" - "_s + MyImageSearchSubPanel::serviceName());
}

TEST_F(ImageSearchPage, AFullPagePagesOnNearTheEndWithTheFirstQueryAndAShortPageStops)
{
    showWindow(QSize(600, 800));
    // By the row asked for, so a request the client sends again gets the same page; from row 80 on
    // a short page of 39.
    sync.setResponder([this](const LoopbackHttpServer::Request &request) {
        const int from = QUrlQuery(request.query).queryItemValue(u"fromrow"_s).toInt();
        return std::optional<Reply>(Reply::ok(page(from >= 80 ? 39 : 40, from + 1)));
    });
    open();
    waitForRequests(1);
    ASSERT_EQ(rows() % 40, 0);
    ASSERT_GT(search()->imageSearchGridView.getScrollMaxPosition(), 30) << "the test needs a grid that scrolls";
    const auto nextPage = [&] {
        const int64_t before = rows();
        clock.advanceMilliseconds(501);
        UserInput::key(grid(), Qt::Key_Home);
        scrollToTheEnd();
        ASSERT_TRUE(spinUntil([&] { return rows() > before && !search()->isRequestRunning(); })) << before;
        settle();
        EXPECT_EQ(pairs(sync.requests().size() - 1)[u"fromrow"_s], QString::number(before)) << "the rows in the grid";
    };

    // The field was edited since: the next page still asks for the first query.
    typeQuery(u"cat"_s);
    nextPage();
    EXPECT_EQ(pairs(sync.requests().size() - 1)[u"search"_s], u"owl"_s);

    // Within 500 ms of the last next-page request nothing is sent.
    expectNoRequestAtTheEnd();

    while (rows() < 119 && !HasFatalFailure())
        nextPage();
    ASSERT_EQ(rows(), 119);

    // 39 rows: the end.
    clock.advanceMilliseconds(1000);
    expectNoRequestAtTheEnd();
}

TEST_F(ImageSearchPage, AWindowThatShowsAWholePageAsksForTheNextOne)
{
    // Two columns of cells 300 wide and 200 high: the page's 20 rows fit.
    showWindow(QSize(600, 4400));
    sync.script({Reply::ok(page(40)), Reply::ok(page(10, 41))});
    open();
    waitForRequests(2);
    ASSERT_EQ(rows(), 50);
    EXPECT_EQ(pairs(1)[u"fromrow"_s], u"40"_s) << sync.requests()[1].query.toStdString();
}

TEST_F(ImageSearchPage, AnEmptyFirstReplyEmptiesTheGridWithAMessage)
{
    showWindow(QSize(800, 600));
    sync.script({Reply::ok(page(5)), Reply::ok("<result></result>")});
    open();
    waitForRequests(1);
    ASSERT_EQ(rows(), 5);
    tap(frameOf(search()->imageSearchImageButton));
    waitForRequests(2);
    EXPECT_EQ(rows(), 0);
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_EQ(MyMessageBar::current()->text(), MyUtil::fordit2(u"Hit_s_"_s) + u": 0"_s);
}

struct FailureCase {
    const char *name;
    std::vector<Reply> replies;
    const char16_t *messageStart;
    bool translatedKey = false;
};

class ImageSearchFailure : public ImageSearchPage, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImageSearchFailure, IsShownAndChangesNothing)
{
    showWindow(QSize(600, 800));
    sync.script({Reply::ok(page(40))});
    for (const Reply &reply : GetParam().replies)
        sync.script({reply});
    open();
    waitForRequests(1);
    typeQuery(u"cat"_s);
    tap(frameOf(search()->imageSearchImageButton));
    waitForRequests(qsizetype(1 + GetParam().replies.size()));
    // The box comes after the failed request has ended: wait for it, not for the request.
    ASSERT_TRUE(spinUntil([] {
        UserInput::settle();
        return !AlertDriver::openAlerts().isEmpty();
    }, loopbackPatienceMs));
    settle();
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    const QString start = QString::fromUtf16(GetParam().messageStart);
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top())
                    .startsWith(GetParam().translatedKey ? MyUtil::fordit2(start) + u"\n\n"_s : start))
        << AlertDriver::message(AlertDriver::top()).toStdString();
    EXPECT_EQ(rows(), 40);
    EXPECT_EQ(search()->lastQuery, u"owl"_s);
    EXPECT_EQ(search()->lastPage->getRowCount(), 40);
    EXPECT_FALSE(search()->isRequestRunning()) << "a failed request is forgotten";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ImageSearchFailure,
    ::testing::Values(FailureCase{"error line", {Reply::ok("<x>\nERROR: no search today\n")}, u"ERROR: no search today"},
                      FailureCase{"error page", {Reply::withStatus(500, "<b>Fatal error</b> in search.php")},
                                  u"Please check your internet connection and try it again.\n\nFatal error"},
                      FailureCase{"dropped connection", {Reply::drop(), Reply::drop(), Reply::drop()},
                                  u"Please_check_your_internet_connection_and_try_it_again_", true}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(ImageSearchPage, AReplyOfASupersededSearchIsDropped)
{
    showWindow(QSize(800, 600));
    // The first search answers slowly; a second search is started meanwhile and answers first.
    sync.script({Reply::drip(page(3), 3), Reply::ok(page(2, 100))});
    open();
    ASSERT_TRUE(spinUntil([&] { return sync.requests().size() == 1; }));
    typeQuery(u"cat"_s);
    tap(frameOf(search()->imageSearchImageButton));
    ASSERT_TRUE(spinUntil([&] { return rows() == 2 && !search()->isRequestRunning(); }));
    settle();
    // The slow request still holds the page; the navigator and this test hold it besides.
    const auto page = search();
    waitUntilTheSlowReplyIsHandled(page, page.use_count() - 1);
    settle();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(search()->lastQuery, u"cat"_s);
    EXPECT_EQ(search()->adapter->table->getLongValueAt2(0, MyImageSearchDataStore::ID), 100);
}

TEST_F(ImageSearchPage, AReplyAfterThePageClosedLandsNowhere)
{
    showWindow(QSize(800, 600));
    sync.script({Reply::drip(page(3), 3)});
    open();
    const auto closing = search();
    ASSERT_TRUE(spinUntil([&] { return sync.requests().size() == 1; }));
    main->goBack();
    settle();
    ASSERT_FALSE(search());
    // Closed, the page is held by this test alone once its request has ended.
    waitUntilTheSlowReplyIsHandled(closing, 1);
    settle();
    EXPECT_EQ(closing->adapter->getCount(), 0);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_TRUE(MyImageSearchDownload::downloadedUrlHashMap().isEmpty());
}

TEST_F(ImageSearchPage, ATappedPreviewIsChosenWithOkOnceBothPagesClosed)
{
    showWindow(QSize(800, 600));
    sync.script({Reply::ok(page(6))});
    open();
    waitForRequests(1);
    ASSERT_TRUE(spinUntil([&] { return pictures.requests().size() >= 6; }));
    settle();
    const size_t pagesBefore = main->navigator().pageRoutes().size();

    tap(cellAt(1));
    settle();
    auto preview = std::dynamic_pointer_cast<MyImageSearchSelectDialog>(main->navigator().pageRoutes().back()->page());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->fileName, u"Pixa-2.jpg"_s);
    ASSERT_TRUE(spinUntil([&] { return preview->okButton.enabled; }));
    settle();
    tap(frameOf(preview->okButton));
    for (int i = 0; i < 5; ++i)
        settle();
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->got, (QStringList{u"Pixa-2.jpg"_s, pictures.url(u"/f/2.jpg"_s), u"Ann 2"_s}));
    EXPECT_EQ(receiver->gotBytes, picture) << "the picture as downloaded, not scaled";
    EXPECT_EQ(receiver->pagesOnTopWhenCalled, int(pagesBefore) - 1) << "the preview and the search had closed";
    EXPECT_TRUE(MyImageSearchDownload::downloadedUrlHashMap().isEmpty()) << "the closed search emptied its cache";
}

TEST_F(ImageSearchPage, AHitWithoutNumberOrAddressCannotBeChosen)
{
    showWindow(QSize(800, 600));
    const QString xml = u"<r><previewimage preview_URL=\"%1\" image_URL=\"%2\"/><previewimage id=\"7\" preview_URL=\"%1\" "
                        u"image_URL=\"%3\"/></r>"_s.arg(b64(pictures.url(u"/p/1.png"_s)), b64(pictures.url(u"/f/1.jpg"_s)),
                                                       b64(u"file:///etc/passwd"_s));
    sync.script({Reply::ok(xml.toUtf8())});
    open();
    waitForRequests(1);
    ASSERT_EQ(rows(), 2);
    for (int cell = 0; cell < 2; ++cell) {
        tap(cellAt(cell));
        ASSERT_EQ(AlertDriver::openAlerts().size(), 1) << cell;
        AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Ok"_s));
        settle();
        EXPECT_TRUE(search()) << "no preview opened";
    }
}

TEST(ImportImageSearchXML, ReadsTheHitsInOrderWithBadNumbersAsZero)
{
    const QString reply = u"<R><PreviewImage ID=\"12\" Preview_url=\"%1\" IMAGE_URL=\"%2\" author=\"\"/>"
                          u"<previewimage id=\"abc\"/><other id=\"5\"/><previewimage/></R>"_s.arg(b64(u"p"_s), b64(u"\u00e1"_s));
    const auto table = MyImageSearchSubPanel::importImageSearchXML(reply);
    ASSERT_EQ(table->getRowCount(), 3);
    EXPECT_EQ(table->getLongValueAt2(0, MyImageSearchDataStore::ID), 12);
    EXPECT_EQ(table->getStringValueAt2(0, MyImageSearchDataStore::PREVIEW_URL), u"p"_s);
    EXPECT_EQ(table->getStringValueAt2(0, MyImageSearchDataStore::IMAGE_URL), u"\u00e1"_s);
    EXPECT_EQ(table->getStringValueAt2(0, MyImageSearchDataStore::IMAGE_AUTHOR), std::nullopt) << "empty is null";
    EXPECT_EQ(table->getLongValueAt2(1, MyImageSearchDataStore::ID), 0);
    EXPECT_EQ(table->getLongValueAt2(2, MyImageSearchDataStore::ID), std::nullopt);
}

struct NameCase {
    const char *name;
    const char16_t *address;
    const char16_t *fileName;
};

class PictureFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureFileName, IsAPlainNameWithAPictureExtension)
{
    EXPECT_EQ(MyImageSearchSubPanel::pictureFileName(123, QString::fromUtf16(GetParam().address)),
              QString::fromUtf16(GetParam().fileName));
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PictureFileName,
    ::testing::Values(NameCase{"jpg", u"https://x.org/a/b.jpg", u"Pixa-123.jpg"},
                      NameCase{"query after the name", u"https://x.org/b.png?size=2", u"Pixa-123.png"},
                      NameCase{"dot in a folder", u"https://x.org/a.b/c", u"Pixa-123"},
                      NameCase{"separator after the dot", u"https://x.org/a.jpg%2F..%2Fx", u"Pixa-123"},
                      NameCase{"not a picture", u"https://x.org/run.exe", u"Pixa-123"}),
    [](const auto &info) { return testName(info.param.name); });

TEST(PictureFileName, ANameWithoutExtensionTakesThePicturesFormat)
{
    EXPECT_EQ(MyImageSearchSelectDialog::completedFileName(u"Pixa-1"_s, pngBytes(QSize(2, 2), Qt::black)), u"Pixa-1.png"_s);
    EXPECT_EQ(MyImageSearchSelectDialog::completedFileName(u"Pixa-1.jpg"_s, pngBytes(QSize(2, 2), Qt::black)), u"Pixa-1.jpg"_s);
}

TEST(PreviewImage, LandscapeIsWiderAndAtMostHalfAsHigh)
{
    const QImage square(1000, 1000, QImage::Format_RGB32);
    EXPECT_EQ(MyImageSearchSelectDialog::previewImage(square, false, 800).size(), QSize(960, 480));
    EXPECT_EQ(MyImageSearchSelectDialog::previewImage(square, true, 800).size(), QSize(800, 800));
    const QImage wide(2000, 500, QImage::Format_RGB32);
    EXPECT_EQ(MyImageSearchSelectDialog::previewImage(wide, false, 800).size(), QSize(960, 240));
}

TEST_F(ImageSearchPage, TheDialogFormsCancelClosesOnlyTheDialog)
{
    showWindow(QSize(800, 600));
    sync.script({Reply::ok(page(2))});
    const size_t pagesBefore = main->navigator().pageRoutes().size();
    auto dialog = std::make_shared<MyImageSearchSubPanelDialog>(QString(), u"owl"_s, receiver);
    SpecUtil::showCustomPanel(dialog);
    settle();
    ASSERT_TRUE(spinUntil([&] { return sync.requests().size() == 1; }));
    settle();
    ASSERT_TRUE(dialog->imageSearchSubPanel);
    QWidget *cancel = frameOf(dialog->imageSearchSubPanel->cancelImageButton);
    ASSERT_TRUE(cancel && cancel->isVisible());
    tap(cancel);
    settle();
    EXPECT_EQ(main->navigator().pageRoutes().size(), pagesBefore);
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(ImageSearchPage, AReplyAfterTheDialogFormClosedLandsNowhere)
{
    showWindow(QSize(800, 600));
    sync.script({Reply::drip(page(3), 3)});
    auto dialog = std::make_shared<MyImageSearchSubPanelDialog>(QString(), u"owl"_s, receiver);
    SpecUtil::showCustomPanel(dialog);
    settle();
    ASSERT_TRUE(spinUntil([&] { return sync.requests().size() == 1; }));
    settle();
    const auto closing = dialog->imageSearchSubPanel;
    ASSERT_TRUE(closing);
    tap(frameOf(closing->cancelImageButton));
    settle();
    // The dialog, the search's host, goes while the search still waits for its reply.
    const std::weak_ptr<MyImageSearchSubPanelDialog> host = dialog;
    dialog.reset();
    ASSERT_TRUE(spinUntil([&] { return host.expired(); }));
    ASSERT_EQ(sync.openConnections(), 1) << "the reply is still on its way";
    waitUntilTheSlowReplyIsHandled(closing, 1);
    settle();
    EXPECT_EQ(closing->adapter->getCount(), 0);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(ImageSearchPage, ThePageFormHasNoCancelButton)
{
    showWindow(QSize(800, 600));
    sync.script({Reply::ok(page(2))});
    open();
    waitForRequests(1);
    EXPECT_FALSE(frameOf(search()->cancelImageButton));
}

} // namespace
