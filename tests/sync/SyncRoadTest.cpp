// Two installations of one account on the stand-in server: what one learns and builds reaches
// the other, and what one deletes goes from the other too.

#include "StandInSyncFixture.h"

#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnUtil.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"

#include "support/QtPrinters.h"
#include "support/SpinUntil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray jpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(120, 90, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

class SyncRoad : public StandInSyncFixture {};

TEST_F(SyncRoad, AListLearnedOnOneInstallationReachesTheOtherAndItsDeletionFollows)
{
    const QString picture = u"Pixa-owl.jpg"_s;
    const QByteArray pictureBytes = jpeg();
    // A: an own list of three words, one with a picture from the picture search; two learned.
    MySysDataDbSQL *db = &use(0);
    signIn(true);
    const QString list = MyLearnUtil::getNewCategoryCode();
    db->updateLearnCategoryName(u"CUSTOM"_s, list, u"Birds"_s, u"Three birds"_s);
    const QStringList words{u"owl"_s, u"lark"_s, u"wren"_s};
    QStringList codes;
    db->runInTransaction([&] {
        for (qsizetype i = 0; i < words.size(); ++i) {
            codes << *MyLearnUtil::generateWordCode(words[i], u"madár "_s + QString::number(i));
            MyLearnUtil::saveCustomCategoryItem(list, i + 1, std::nullopt, codes[i], words[i],
                                                u"madár "_s + QString::number(i), i == 0 ? picture : QString(),
                                                i == 0 ? u"Pixabay"_s : QString(), std::nullopt);
        }
    });
    QFile waiting(MyDbUtil::getImagePathForSync(true) + u'/' + picture);
    ASSERT_TRUE(waiting.open(QIODevice::WriteOnly));
    waiting.write(pictureBytes);
    waiting.close();
    for (int i : {0, 1}) {
        db->setLearnWordKnownAndChecked(codes[i], true, std::nullopt);
        db->updateLearnStat(u"LEARN_KNOWN"_s, u"CUSTOM"_s, list, codes[i]);
    }
    synchronise();
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    const QStringList fromA = ownData();
    ASSERT_GE(fromA.size(), 1 + 3 + 3 + 3 + 1) << fromA.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(QDir(server->dataDir()).filePath(u"syncimages/"_s + picture)));

    // B, a new device of the account: the server holds data, so the run asks first and sends nothing.
    db = &use(1);
    signIn(false);
    sql(u"INSERT INTO learnword (word_code, module_code) VALUES ('W==b-only==x', 'CUSTOM')"_s);
    size_t mark = requestCount();
    synchronise();
    EXPECT_EQ(askPages, 1);
    EXPECT_EQ(db->getProperty(u"SYNC_ASK_FOR_DELETE"_s), u"ASK"_s);
    EXPECT_EQ(operationsSince(mark), QStringList{u"CONNECT"_s});
    EXPECT_EQ(ownData().size(), 1) << "only its own word";

    // The page's answer "keep and go on"; the next run brings everything, the picture from the server.
    db->setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    sql(u"DELETE FROM learnword"_s);
    synchronise();
    EXPECT_EQ(ownData(), fromA);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learnword WHERE module_code='CUSTOM'"_s), 3)
        << "the module of the words, which does not travel";
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    EXPECT_EQ(db->getProperty(u"SYNC_ASK_FOR_DELETE"_s), u""_s);
    MyImageDownload::downloadAndFillImage(nullptr, picture, SpecUtil::getEmptyIcon(), 0, 0, nullptr);
    const QString fetched = *MyImageDownload::getImageFileName(picture);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo(fetched).size() == pictureBytes.size(); }));
    QFile copy(fetched);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), pictureBytes);

    // A deletes the list: its tombstones go up.
    db = &use(0);
    MyLearnUtil::deleteCategory(list);
    mark = requestCount();
    synchronise();
    EXPECT_TRUE(operationsSince(mark).contains(u"DELETE_UPLOAD"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM sync_deleted"_s), 0);
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    const QStringList afterDeletion = ownData();

    // B's next run removes it.
    db = &use(1);
    synchronise();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learncategory WHERE module_code='CUSTOM'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learncategory_detail WHERE module_code='CUSTOM'"_s),
              0);
    EXPECT_EQ(ownData(), afterDeletion);
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    EXPECT_EQ(loginPages, 0);
}

} // namespace
