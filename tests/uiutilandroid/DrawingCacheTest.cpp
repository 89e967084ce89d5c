// Drawn program pictures kept on disk: read back in a later run, drawn anew when the drawing
// changed or the entry is damaged, and never in the way when the folder cannot be written.

#include "uiutilandroid/DrawingCache.h"
#include "uiutilandroid/ImageSource.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QSize kBanner(55, 10);

class DrawingCacheTest : public ::testing::Test {
protected:
    void SetUp() override { DrawingCache::setFolder(folder()); }

    QString folder() const { return m_dir.path() + QStringLiteral("/drawings"); }
    QStringList entries() const { return QDir(folder()).entryList(QDir::Files); }
    QString onlyEntry() const
    {
        const QStringList names = entries();
        return names.size() == 1 ? folder() + u'/' + names.front() : QString();
    }
    // A picture drawn in an earlier run of the program: nothing of it left in memory.
    static QImage renderInANewRun(QSize size = kBanner)
    {
        ImageSource::forgetRenders();
        return ImageSource::asset(QStringLiteral("images/category_animals.png")).render(size, false);
    }

    QTemporaryDir m_dir;
};

TEST_F(DrawingCacheTest, ALaterRunReadsTheKeptPixelsInsteadOfDrawing)
{
    const QImage drawn = renderInANewRun();
    ASSERT_FALSE(drawn.isNull());
    ASSERT_FALSE(onlyEntry().isEmpty());
    EXPECT_EQ(renderInANewRun(), drawn);
    EXPECT_EQ(entries().size(), 1);

    // What the later run shows is the entry's pixels, not a new drawing.
    QImage marked(kBanner, QImage::Format_ARGB32_Premultiplied);
    marked.fill(Qt::red);
    DrawingCache::write(entries().front(), marked);
    EXPECT_EQ(renderInANewRun(), marked);
}

TEST_F(DrawingCacheTest, EachSizeAndEachDrawingsBytesHaveTheirOwnEntry)
{
    renderInANewRun(kBanner);
    renderInANewRun(QSize(20, 20));
    EXPECT_EQ(entries().size(), 2);

    // A new build's changed drawing under the same name and size misses the old entry.
    const QString key = QStringLiteral("images/a.png|55x10|f|");
    const QString before = DrawingCache::entryName(key, "<svg>old</svg>");
    const QString after = DrawingCache::entryName(key, "<svg>new</svg>");
    EXPECT_NE(before, after);
    QImage old(kBanner, QImage::Format_ARGB32_Premultiplied);
    old.fill(Qt::blue);
    DrawingCache::write(before, old);
    EXPECT_EQ(DrawingCache::read(before, kBanner), old);
    EXPECT_TRUE(DrawingCache::read(after, kBanner).isNull());
    EXPECT_TRUE(DrawingCache::read(before, QSize(10, 55)).isNull());
}

struct Damage {
    const char *name;
    std::function<QByteArray(QByteArray)> apply;
};

TEST_F(DrawingCacheTest, ADamagedEntryIsDrawnAnewAndRewritten)
{
    const Damage damages[] = {
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"cut short in the header", [](QByteArray bytes) { return bytes.left(12); }},
        {"cut short in the pixels", [](QByteArray bytes) { return bytes.chopped(1); }},
        {"overlong", [](QByteArray bytes) { return bytes + "x"; }},
        // Width and height swapped: the byte count still matches the file.
        {"wrong size header",
         [](QByteArray bytes) {
             const QByteArray width = bytes.mid(8, 4);
             bytes.replace(8, 4, bytes.mid(12, 4));
             bytes.replace(12, 4, width);
             return bytes;
         }},
        {"garbage", [](QByteArray bytes) { return QByteArray(bytes.size(), '\x5a'); }},
    };
    const QImage drawn = renderInANewRun();
    const QString entry = onlyEntry();
    ASSERT_FALSE(entry.isEmpty());
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage.apply(good));
        file.close();
        EXPECT_EQ(renderInANewRun(), drawn);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), good);
        file.close();
    }
}

TEST_F(DrawingCacheTest, AFolderThatCannotBeWrittenStillDraws)
{
    const QImage drawn = renderInANewRun();
    // A file stands where the folder would be created.
    QFile blocker(m_dir.path() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DrawingCache::setFolder(blocker.fileName() + QStringLiteral("/drawings"));
    EXPECT_EQ(renderInANewRun(), drawn);
    DrawingCache::setFolder(QString());
    EXPECT_EQ(renderInANewRun(), drawn);
}

TEST_F(DrawingCacheTest, PicturesInMemoryAreNeverKept)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    EXPECT_FALSE(ImageSource::memory(png).render(kBanner).isNull());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(DrawingCacheTest, AFullCacheStartsAgainInsteadOfGrowing)
{
    QImage large(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::gray);
    for (int i = 0; i < 6; ++i)
        DrawingCache::write(DrawingCache::entryName(QString::number(i), {}), large);
    qint64 total = 0;
    for (const QFileInfo &entry : QDir(folder()).entryInfoList(QDir::Files))
        total += entry.size();
    EXPECT_LE(total, 16 * 1024 * 1024);
    EXPECT_EQ(DrawingCache::read(DrawingCache::entryName(QStringLiteral("5"), {}), large.size()), large);
}

} // namespace
