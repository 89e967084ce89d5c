// The stand-in's picture search over its folder of pictures, read by the program's own reader,
// and the pictures it serves.

#include "lexora-server/StandInServer.h"

#include "downloadimage/MyImageSearchDataStore.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "downloadshared/MySearchSharedThread.h"
#include "util/MyUtil.h"

#include "support/AwaitTask.h"
#include "support/QtPrinters.h"
#include "support/StandInFixture.h"
#include "support/TestName.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// In name order: the four pictures have the ids 1 to 4.
const QStringList folder{u"Barn Owl.PNG"_s, u"cat.png"_s, u"notes.txt"_s, u"owl.png"_s, u"snowy-owl.jpg"_s};

class StandInPictures : public StandInFixture {
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(serverPath(u"pictures"_s)));
        for (const QString &name : folder) {
            QFile file(serverPath(u"pictures/"_s + name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("bytes of " + name.toUtf8());
        }
    }
    QByteArray fetch(const QString &url)
    {
        auto outcome = awaitTask(MyUtil::getHttpUrlFile(url));
        EXPECT_TRUE(outcome.done && outcome.value);
        return outcome.value.value_or(QByteArray());
    }
    // "id name" of every hit, the name taken from its picture's address.
    QStringList search(const QString &query, int from, int count)
    {
        const QString reply = QString::fromUtf8(fetch(
            server().syncServerUrl() + u"sync/imagesearch.php?search="_s + MySearchSharedThread::encodeTextValue(query) +
            u"&program_type="_s + MySearchSharedThread::encodeTextValue(u"DIZE"_s) +
            u"&fromrow=%1&count=%2"_s.arg(from).arg(count) + MySearchSharedThread::getDeviceIdentifiersForURL()));
        EXPECT_FALSE(MySearchSharedThread::errorMessage(reply)) << reply.toStdString();
        const auto page = MyImageSearchSubPanel::importImageSearchXML(reply);
        QStringList hits;
        for (int64_t row = 0; row < page->getRowCount(); ++row) {
            const QString image = page->getStringValueAt(row, u"IMAGE_URL"_s).value_or(QString());
            EXPECT_EQ(page->getStringValueAt(row, u"PREVIEW_URL"_s), image);
            EXPECT_FALSE(page->getStringValueAt(row, u"IMAGE_AUTHOR"_s).value_or(QString()).isEmpty());
            hits << page->getStringValueAt(row, u"ID"_s).value_or(QString()) + u' ' +
                        QUrl::fromPercentEncoding(image.section(u'/', -1).toUtf8());
        }
        return hits;
    }
};

TEST_F(StandInPictures, FindsThePicturesWhoseNamesHoldEveryWordPageByPage)
{
    EXPECT_EQ(search(u"owl"_s, 0, 40), (QStringList{u"1 Barn Owl.PNG"_s, u"3 owl.png"_s, u"4 snowy-owl.jpg"_s}));
    EXPECT_EQ(search(u"owl"_s, 1, 1), QStringList{u"3 owl.png"_s});
    EXPECT_EQ(search(u"owl"_s, 3, 40), QStringList{});
    EXPECT_EQ(search(u"snowy  owl"_s, 0, 40), QStringList{u"4 snowy-owl.jpg"_s});
    EXPECT_EQ(search(u"notes"_s, 0, 40), QStringList{}) << "only pictures";
    EXPECT_EQ(search(u"bagoly"_s, 0, 40), QStringList{});
}

TEST_F(StandInPictures, ServesItsPicturesAndNothingElse)
{
    const QStringList hits = search(u"barn owl"_s, 0, 40);
    ASSERT_EQ(hits.size(), 1);
    const QString base = server().siteUrl() + u"/pictures/"_s;
    EXPECT_EQ(fetch(base + u"Barn%20Owl.PNG"_s), QByteArray("bytes of Barn Owl.PNG"));
    EXPECT_EQ(fetch(base + u"cat.png"_s), QByteArray("bytes of cat.png"));
    for (const QString &name : {u"notes.txt"_s, u"..%2F"_s + QString::fromLatin1(StandInServer::stateFileName),
                                u"missing.png"_s})
        EXPECT_TRUE(fetch(base + name).startsWith("ERROR:")) << name.toStdString();
}

} // namespace
