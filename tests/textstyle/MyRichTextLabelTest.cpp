#include "textstyle/MyDocument.h"
#include "textstyle/MyRichTextLabel.h"
#include "textstyle/MyWebPictures.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"
#include "support/UserInput.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

MyTextSpan linked(const QString &html)
{
    MyDocument::Options options;
    options.detectLinks = true;
    return MyDocument::fromHtml(html, options);
}

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Loads a picture of the server's after the work under test, so that whatever that work started
// has had its turn; a test of what did not happen waits on this, not on a sleep.
void loadAfterward(LoopbackHttpServer &server, const QString &pathAndQuery)
{
    QObject receiver;
    bool loaded = false;
    MyWebPictures::request(server.url(pathAndQuery), &receiver, [&loaded] { loaded = true; });
    ASSERT_TRUE(QTest::qWaitFor([&loaded] { return loaded; }, 10'000)) << pathAndQuery.toStdString();
}

QStringList pathsAsked(const LoopbackHttpServer &server)
{
    QStringList paths;
    for (const auto &request : server.requests())
        paths.append(request.path);
    return paths;
}

class MyRichTextLabelTest : public ::testing::Test {
protected:
    void TearDown() override { MyWebPictures::clear(); }
};

TEST_F(MyRichTextLabelTest, StylesBecomeQtRichTextWithTheTextEscaped)
{
    MyRichTextLabel label;
    label.setTextSpan(MyDocument::fromHtml(u"<b>a &lt;i&gt;</b><br><font color=red>c</font><sup>2</sup>"_s));
    const QString html = label.text();
    EXPECT_EQ(label.textFormat(), Qt::RichText);
    EXPECT_TRUE(html.contains(u"font-weight:700;\">a &lt;i&gt;</span><br>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"color:#ff0000;\">c</span>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"vertical-align:super;\">2</span>"_s)) << html.toStdString();
    EXPECT_FALSE(html.contains(u"<i>"_s));

    label.setTextSpan(MyDocument::fromHtml(u"<p>a</p><p><b>b</b></p>"_s));
    EXPECT_TRUE(label.text().endsWith(u"\">b</span></span>"_s)) << "no empty lines at the end: " << label.text().toStdString();
}

TEST_F(MyRichTextLabelTest, ClickOnALinkRunsItsSegmentsTapAction)
{
    RecordingUrlLauncher &launcher = installRecordingUrlLauncher();
    MyRichTextLabel label;
    label.setTextSpan(linked(u"<a href=\"https://a.example/x\">here</a> or <a href=\"file:///etc\">there</a>"_s));
    const QRegularExpression anchor(u"<a href=\"([^\"]*)\">"_s);
    QStringList anchors;
    for (const QRegularExpressionMatch &match : anchor.globalMatch(label.text()))
        anchors.append(match.captured(1));
    ASSERT_EQ(anchors.size(), 1) << "only the web link can be followed";
    label.adjustSize();
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));

    UserInput::tapAt(&label, QPoint(label.width() - 3, label.height() / 2));
    EXPECT_TRUE(launcher.opened.isEmpty()) << "a click on the local link does nothing";
    UserInput::tapAt(&label, QPoint(3, label.height() / 2));
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened[0], QUrl(u"https://a.example/x"_s));
}

TEST_F(MyRichTextLabelTest, WebPictureIsFetchedOnceAndShownWithItsSizeAndBorder)
{
    LoopbackHttpServer server;
    server.setDefaultReply(LoopbackHttpServer::Reply::ok(pngOf(5, 5)));
    const QString html = u"a<img src=\""_s + server.url(u"/p.png"_s) + u"\" width=20 height=10>b"_s;
    MyRichTextLabel first;
    first.setTextSpan(MyDocument::fromHtml(html));
    EXPECT_FALSE(first.text().contains(u"<img"_s)) << "nothing is shown while the picture loads";
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.text().contains(u"<img"_s); }, 10'000));
    EXPECT_TRUE(first.text().contains(u"src=\"data:image/png;base64,"_s));
    EXPECT_TRUE(first.text().contains(u"width=\"28\" height=\"18\""_s)) << "the given size and a border of 4";

    MyRichTextLabel second;
    second.setTextSpan(MyDocument::fromHtml(html));
    EXPECT_TRUE(second.text().contains(u"<img"_s)) << "a loaded picture shows at once";
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(MyRichTextLabelTest, PictureThatFailsIsNotAskedForAgain)
{
    LoopbackHttpServer server;
    server.script({LoopbackHttpServer::Reply::ok("not a picture")});
    server.setDefaultReply(LoopbackHttpServer::Reply::ok(pngOf(5, 5)));
    const QString html = u"a<img src=\""_s + server.url(u"/broken.png"_s) + u"\">b"_s;
    MyRichTextLabel label;
    label.setTextSpan(MyDocument::fromHtml(html));
    loadAfterward(server, u"/first-after.png"_s);
    label.setTextSpan(MyDocument::fromHtml(html));
    loadAfterward(server, u"/second-after.png"_s);
    EXPECT_EQ(pathsAsked(server), (QStringList{u"/broken.png"_s, u"/first-after.png"_s, u"/second-after.png"_s}));
    EXPECT_EQ(label.textSpan().toPlainText(), u"ab"_s);
    EXPECT_FALSE(label.text().contains(u"<img"_s));
}

TEST_F(MyRichTextLabelTest, PicturesOutsideTheWebAreNeverLoaded)
{
    LoopbackHttpServer server;
    server.setDefaultReply(LoopbackHttpServer::Reply::ok(pngOf(5, 5)));
    QTemporaryDir folder;
    const QString local = folder.filePath(u"p.png"_s);
    QImage(4, 4, QImage::Format_ARGB32).save(local);
    MyRichTextLabel label;
    const QStringList sources{local, u"file://"_s + local, u"qrc:/x.png"_s};
    for (const QString &source : sources) {
        label.setTextSpan(MyDocument::fromHtml(u"a<img src=\""_s + source + u"\">b"_s));
        loadAfterward(server, u"/after-%1.png"_s.arg(sources.indexOf(source)));
        EXPECT_FALSE(label.text().contains(u"<img"_s)) << source.toStdString();
        EXPECT_FALSE(MyWebPictures::find(source)) << source.toStdString();
    }
    EXPECT_EQ(server.requests().size(), sources.size()) << "only the pictures loaded afterwards";
}

} // namespace
