#include "downloadimage/MyImageDownload.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/Date.h"
#include "util/File_.h"

#include "support/AwaitTask.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ImageCacheTrimTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        folder = MyDbUtil::getImageCachePath();
        ASSERT_TRUE(File_::mkdirs(folder));
    }
    // A cache file changed the given number of minutes after a fixed time.
    void addFile(const QString &name, int minute)
    {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(minute * 60),
                         QFileDevice::FileModificationTime);
    }
    // Pictures IMG_1000.png ... in the order of their change times, and other files.
    void fill(int pictures, int others)
    {
        for (int i = 0; i < pictures; ++i)
            addFile(u"IMG_%1.png"_s.arg(1000 + i), i);
        for (int i = 0; i < others; ++i)
            addFile(u"other%1.jpg"_s.arg(i), 0);
    }
    bool exists(const QString &name) const { return QFile::exists(folder + u'/' + name); }
    static void trim() { ASSERT_TRUE(awaitTask(MyImageDownload::trimCache()).done); }
    QString folder;
};

TEST_F(ImageCacheTrimTest, BelowThreeHundredEntriesNothingGoes)
{
    fill(250, 49);
    trim();
    EXPECT_EQ(File_::list(folder).size(), 299);
}

TEST_F(ImageCacheTrimTest, TheOldestPicturesGoUntilTwoHundredStay)
{
    fill(250, 50);
    // A picture shown lately stays although its file is the oldest.
    AppUtil::getSysDataDb().execSQL(
        u"INSERT INTO learnword (module_code, word_code, displayed, displayed_datetime) VALUES ('A1', '1000', 1, "
        u"'2030-01-01 10:00:00')"_s);
    trim();
    EXPECT_EQ(File_::list(folder).size(), 250);
    EXPECT_TRUE(exists(u"IMG_1000.png"_s));
    EXPECT_FALSE(exists(u"IMG_1001.png"_s));
    EXPECT_FALSE(exists(u"IMG_1050.png"_s));
    EXPECT_TRUE(exists(u"IMG_1051.png"_s));
    EXPECT_TRUE(exists(u"other0.jpg"_s));
}

// A large cache does not hold the start up: the call only starts the trim, which reads the folder
// on a worker thread and deletes in steps.
TEST_F(ImageCacheTrimTest, ALongTrimHoldsNothingAndEndsWithTheNewestPictures)
{
    fill(1300, 0);
    MyImageDownload::deleteUnnecessaryImageCache();
    EXPECT_EQ(File_::list(folder).size(), 1300);
    ASSERT_TRUE(spinUntil([&] { return File_::list(folder).size() == 200; }, 30'000));
    EXPECT_TRUE(exists(u"IMG_2100.png"_s));
    EXPECT_FALSE(exists(u"IMG_2099.png"_s));
}

} // namespace
