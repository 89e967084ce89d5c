#include "textstyle/MyDocument.h"
#include "textstyle/MyRichTextLabel.h"
#include "textstyle/MyWebPictures.h"

#include "support/LoopbackHttpServer.h"
#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"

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

TEST_F(MyRichTextLabelTest, ActivatedLinkRunsItsSegmentsTapAction)
{
    RecordingUrlLauncher &launcher = installRecordingUrlLauncher();
    MyRichTextLabel label;
    label.setTextSpan(linked(u"see <a href=\"https://a.example/x\">here</a> or <a href=\"file:///etc\">there</a>"_s));
    const QRegularExpression anchor(u"<a href=\"([^\"]*)\">"_s);
    QStringList anchors;
    for (const QRegularExpressionMatch &match : anchor.globalMatch(label.text()))
        anchors.append(match.captured(1));
    ASSERT_EQ(anchors.size(), 1) << "only the web link can be followed";
    emit label.linkActivated(anchors[0]);
    emit label.linkActivated(u"file:///etc"_s);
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
    server.setDefaultReply(LoopbackHttpServer::Reply::ok("not a picture"));
    const QString html = u"a<img src=\""_s + server.url(u"/broken.png"_s) + u"\">b"_s;
    MyRichTextLabel label;
    label.setTextSpan(MyDocument::fromHtml(html));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 10'000));
    QTest::qWait(50);
    label.setTextSpan(MyDocument::fromHtml(html));
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(label.textSpan().toPlainText(), u"ab"_s);
    EXPECT_FALSE(label.text().contains(u"<img"_s));
}

TEST_F(MyRichTextLabelTest, PicturesOutsideTheWebAreNeverLoaded)
{
    QTemporaryDir folder;
    const QString local = folder.filePath(u"p.png"_s);
    QImage(4, 4, QImage::Format_ARGB32).save(local);
    MyRichTextLabel label;
    for (const QString &source : {local, u"file://"_s + local, u"qrc:/x.png"_s}) {
        label.setTextSpan(MyDocument::fromHtml(u"a<img src=\""_s + source + u"\">b"_s));
        QTest::qWait(20);
        EXPECT_FALSE(label.text().contains(u"<img"_s)) << source.toStdString();
        EXPECT_FALSE(MyWebPictures::find(source)) << source.toStdString();
    }
}

} // namespace
