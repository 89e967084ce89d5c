// The picture upload before a run: the files waiting in the sync folder and the references
// marked in list and own-word rows.

#include "SyncFixture.h"

#include "prgutil/MyDbUtil.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SyncPictures : public SyncFixture {
protected:
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QString waiting(const QString &name) { return MyDbUtil::getImagePathForSync(true) + u'/' + name; }
    static QString kept(const QString &name) { return MyDbUtil::getImagePathForSync(false) + u'/' + name; }
    static QString base64(const QString &text) { return QString::fromLatin1(text.toUtf8().toBase64()); }
};

TEST_F(SyncPictures, NothingWaitingSendsNothing)
{
    EXPECT_TRUE(runPictureUpload());
    EXPECT_FALSE(failure);
    EXPECT_TRUE(server.calls().isEmpty());
}

TEST_F(SyncPictures, WaitingFilesGoUpInOrderAndAnErrorOnTheSecondLeavesItAndTheRestWaiting)
{
    for (const char16_t *name : {u"Pixa-a.jpg", u"Pixa-b.jpg", u"Pixa-c.jpg"})
        write(waiting(QString::fromUtf16(name)), QByteArray("bytes of ") + QString::fromUtf16(name).toUtf8());
    server.pictureReplies = {"", "ERROR: picture refused"};
    EXPECT_FALSE(runPictureUpload());
    EXPECT_FALSE(failure);

    const auto calls = server.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].path, u"sync/imageupload.php"_s);
    EXPECT_EQ(calls[0].values.value(u"image_url"_s), base64(u"Pixa-a.jpg"_s));
    EXPECT_EQ(calls[0].values.value(u"image_data"_s), QString::fromLatin1(QByteArray("bytes of Pixa-a.jpg").toBase64()));
    EXPECT_EQ(calls[0].values.value(u"image_length"_s), u"19"_s);
    EXPECT_EQ(calls[0].values.value(u"pt"_s), base64(u"DIZE"_s)) << "the device tail follows";
    EXPECT_EQ(calls[1].values.value(u"image_url"_s), base64(u"Pixa-b.jpg"_s));

    EXPECT_TRUE(QFile::exists(kept(u"Pixa-a.jpg"_s)));
    EXPECT_FALSE(QFile::exists(waiting(u"Pixa-a.jpg"_s)));
    EXPECT_TRUE(QFile::exists(waiting(u"Pixa-b.jpg"_s)));
    EXPECT_TRUE(QFile::exists(waiting(u"Pixa-c.jpg"_s)));
    EXPECT_FALSE(QFile::exists(kept(u"Pixa-b.jpg"_s)));
    EXPECT_EQ(boxes().size(), 1) << "the refusal was shown";
}

TEST_F(SyncPictures, MarkedReferencesGoUpAndLoseTheirMarkUnlessTheirFileIsMissingOrNoPlainName)
{
    write(kept(u"Pixa-list.jpg"_s), "list picture");
    write(MyDbUtil::getImageCachePath() + u"/IMG_7.png"_s, "word picture");
    sql(u"INSERT INTO learncategory (module_code, category_code, image_url, image_author, mod_up_id) VALUES"
        u" ('CUSTOM', 'L1', '@@Pixa-list.jpg', 'Ann', 12), ('CUSTOM', 'L2', '@@Pixa-gone.jpg', 'Bob', 12),"
        u" ('CUSTOM', 'L3', '@@../../CONFIG/MySysData.db', 'Eve', 12)"_s);
    sql(u"INSERT INTO learnwordext (word_code, image_url, image_author, mod_up_id) VALUES"
        u" ('W==a==b', '@@IMG_7.png', 'Cy', 12)"_s);
    EXPECT_TRUE(runPictureUpload());
    ASSERT_FALSE(failure);

    QStringList sent;
    for (const auto &call : server.calls())
        sent << QString::fromUtf8(QByteArray::fromBase64(call.values.value(u"image_url"_s).toLatin1())) + u' '
                    + QString::fromUtf8(QByteArray::fromBase64(call.values.value(u"image_data"_s).toLatin1()));
    EXPECT_EQ(sent, (QStringList{u"Pixa-list.jpg list picture"_s, u"IMG_7.png word picture"_s}));

    QStringList lists;
    for (const auto &row : db->queryRows(
             u"SELECT category_code, image_url, image_author, mod_up_id FROM learncategory ORDER BY category_code"_s, {}))
        lists << row[0].toString() + u' ' + row[1].toString() + u' ' + row[2].toString() + u' ' + row[3].toString();
    EXPECT_EQ(lists, (QStringList{u"L1 Pixa-list.jpg Ann 0"_s, u"L2 @@Pixa-gone.jpg Bob 12"_s,
                                  u"L3 @@../../CONFIG/MySysData.db Eve 12"_s}));
    const auto word = db->queryRows(u"SELECT image_url, image_author, mod_up_id FROM learnwordext"_s, {});
    EXPECT_EQ(word.value(0).value(0).toString() + u' ' + word.value(0).value(1).toString() + u' '
                  + word.value(0).value(2).toString(),
              u"IMG_7.png Cy 0"_s);
}

TEST_F(SyncPictures, AMissingSyncFolderIsAFailureForTheRunner)
{
    QDir(MyDbUtil::getImagePathForSync(true)).removeRecursively();
    EXPECT_FALSE(runPictureUpload());
    EXPECT_TRUE(failure);
}

} // namespace
