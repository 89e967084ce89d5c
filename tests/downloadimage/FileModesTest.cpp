// Everything the program makes under the data folder is its owner's only: folders made again when
// missing, pictures saved from the web or from the editor, the drawing cache.

#include "downloadimage/MyImageDownload.h"
#include "edit/MyEditPictureCommands.h"
#include "prgutil/MyDbUtil.h"
#include "uiutilandroid/DrawingCache.h"

#include "PictureBytes.h"
#include "support/SysDataDbFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QFileDevice::Permissions ownerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                                 | QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions ownerFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

class FileModes : public SysDataDbFixture {
protected:
    static void expectOwnerOnly(const QString &file)
    {
        EXPECT_EQ(QFileInfo(file).permissions(), ownerFile) << file.toStdString();
        EXPECT_EQ(QFileInfo(QFileInfo(file).path()).permissions(), ownerFolder) << file.toStdString();
    }
};

TEST_F(FileModes, PicturesAndTheirFoldersMadeAgainAreTheOwnersOnly)
{
    const QString saved = MyImageDownload::getImageFileName(u"Pixa-7.png"_s, true).value();
    QDir(QFileInfo(saved).path()).removeRecursively();
    MyEditPictureCommands::writePending(u"Pixa-7.png"_s, pngBytes(QSize(4, 4), Qt::blue));
    expectOwnerOnly(saved);

    const QString cached = MyImageDownload::getImageFileName(u"IMG_100.png"_s).value();
    QDir(QFileInfo(cached).path()).removeRecursively();
    MyImageDownload::saveImage(u"IMG_100.png"_s, pngBytes(QSize(4, 4), Qt::blue));
    expectOwnerOnly(cached);
}

TEST_F(FileModes, TheDrawingCacheIsTheOwnersOnly)
{
    DrawingCache::setFolder(std::nullopt);
    QImage drawing(8, 8, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::red);
    DrawingCache::write(u"entry"_s, drawing);
    const QString folder = DrawingCache::folder();
    EXPECT_EQ(folder, MyDbUtil::getCachePath() + u"/drawings"_s);
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    ASSERT_FALSE(entries.isEmpty());
    expectOwnerOnly(folder + u'/' + entries.first());
    EXPECT_EQ(QFileInfo(MyDbUtil::getCachePath()).permissions(), ownerFolder);
}

TEST_F(FileModes, TheFolderItselfIsNoPictureName)
{
    EXPECT_FALSE(MyDbUtil::isPlainFileName(u"."_s));
    EXPECT_EQ(MyImageDownload::getImageFileName(u"."_s), std::nullopt);
}

} // namespace
