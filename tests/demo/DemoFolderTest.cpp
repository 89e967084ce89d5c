#include "DictdFixture.h"

#include "lexora-demo/DemoFolder.h"

#include "db/MyWordLearningDbFile.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The names and bytes of the files in a ZIP archive, read with libzip.
QMap<QString, QByteArray> unzip(const QString &path)
{
    QMap<QString, QByteArray> files;
    zip_t *archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, nullptr);
    if (!archive)
        return files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        files.insert(QString::fromUtf8(stat.name), bytes);
    }
    zip_close(archive);
    return files;
}

class DemoFolderBuild : public ::testing::Test {
protected:
    // The sources written as given, then dated.
    DemoSources write(const DictdText &text, bool compressed = true)
    {
        DemoSources sources{dir.filePath(u"src/eng-hun.index"_s),
                            dir.filePath(compressed ? u"src/eng-hun.dict.dz"_s : u"src/eng-hun.dict"_s),
                            dir.filePath(u"src/index.json"_s)};
        writeBytes(sources.dictdIndex, text.index);
        writeBytes(sources.dictdBody, compressed ? gzip(text.body) : text.body);
        writeBytes(sources.frequencies, R"([{"word": "make", "count": 9}, {"word": "op", "count": 5},
                                            {"word": "give", "count": 4}, {"word": "apple", "count": 3}])");
        return sources;
    }
    QString out() const { return dir.filePath(u"demo"_s); }

    QTemporaryDir dir;
};

TEST_F(DemoFolderBuild, MakesTheCatalogueAndOneArchiveAModule)
{
    const DemoSources sources = write(dictd(fixtureEntries()));
    // The catalogue's dates are the newest source's.
    const QDateTime older(QDate(2023, 1, 2), QTime(3, 4, 5)), newest(QDate(2024, 5, 6), QTime(7, 8, 9));
    for (const QString &path : {sources.dictdIndex, sources.dictdBody}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(older, QFileDevice::FileModificationTime));
    }
    QFile frequencies(sources.frequencies);
    ASSERT_TRUE(frequencies.open(QIODevice::ReadWrite) &&
                frequencies.setFileTime(newest, QFileDevice::FileModificationTime));
    frequencies.close();

    const DemoSummary made = DemoFolder::build(sources, out());
    EXPECT_EQ(made.dictionaryEntries, 6);
    EXPECT_EQ(made.starterWords, 3);
    EXPECT_EQ(made.starterLists, 1);
    EXPECT_EQ(made.firstListWords, (QStringList{u"make"_s, u"op"_s, u"apple"_s}));
    const auto files = snapshot(out());
    EXPECT_EQ(files.keys(), QStringList({u"catalogue"_s, u"catalogue/demo.xml"_s, u"modules"_s,
                                         u"modules/A1.zip"_s, u"modules/FreeDictEngHun.zip"_s}))
        << "nothing but the published files";

    const auto starter = unzip(out() + u"/modules/A1.zip"_s);
    const auto dictionary = unzip(out() + u"/modules/FreeDictEngHun.zip"_s);
    ASSERT_EQ(starter.keys(), QStringList({u"A1.wl"_s}));
    ASSERT_EQ(dictionary.keys(), QStringList({u"FreeDictEngHun.wdic"_s}));
    for (const auto &[name, rows] : {std::pair{u"A1.wl"_s, 3}, std::pair{u"FreeDictEngHun.wdic"_s, 6}}) {
        const QString path = dir.filePath(name);
        writeBytes(path, (name.endsWith(u".wl"_s) ? starter : dictionary).value(name));
        MyWordLearningDbFile file(path);
        EXPECT_EQ(file.englishWordTable()->getRowCount(), rows) << name.toStdString();
        file.close();
    }

    const QString catalogue = QString::fromUtf8(files.value(u"catalogue/demo.xml"_s));
    for (const QString &line :
         {u"<source>\n<module>\n  <moduleCode>A1</moduleCode>\n"_s, u"  <type>wl</type>\n"_s,
          u"  <downloadUrl>modules/A1.zip</downloadUrl>\n"_s, u"  <downloadSize>0.1 MB</downloadSize>\n"_s,
          u"  <fileSize>%1</fileSize>\n"_s.arg(starter.first().size()), u"  <sharewareType>A1</sharewareType>\n"_s,
          u"  <moduleCode>FreeDictEngHun</moduleCode>\n"_s, u"  <type>wdic</type>\n"_s,
          u"  <downloadUrl>modules/FreeDictEngHun.zip</downloadUrl>\n"_s,
          u"  <fileSize>%1</fileSize>\n"_s.arg(dictionary.first().size()), u"  <fileDate>2024-05-06</fileDate>\n"_s,
          u"  <moduleDate>2024-05-06 07:08:09</moduleDate>\n</module>\n</source>\n"_s})
        EXPECT_TRUE(catalogue.contains(line)) << line.toStdString() << "\nin\n" << catalogue.toStdString();
    EXPECT_EQ(catalogue.count(u"<moduleDate>2024-05-06 07:08:09</moduleDate>"_s), 2);
}

TEST_F(DemoFolderBuild, AFolderThatCannotTakeTheFilesKeepsNoTemporaryFolder)
{
    const DemoSources sources = write(dictd(fixtureEntries()));
    writeBytes(out() + u"/modules"_s, "a file where the archives go");
    const auto before = snapshot(out());
    EXPECT_THROW(DemoFolder::build(sources, out()), MyException);
    EXPECT_EQ(snapshot(out()), before);
}

// A fault of the sources: the message names the entry, and the folder keeps what it held.
struct DamageCase {
    const char *name;
    std::function<void(DictdText &)> damage;
    std::function<QByteArray(const QByteArray &)> compress;
    QString message;
};

class DamagedSources : public DemoFolderBuild, public ::testing::WithParamInterface<DamageCase> {};

QByteArray gzipped(const QByteArray &b) { return gzip(b); }

void replaceLine(DictdText &t, int line, const QByteArray &with)
{
    QList<QByteArray> lines = t.index.split('\n');
    lines[line - 1] = with;
    t.index = lines.join('\n');
}

TEST_P(DamagedSources, FailWithTheEntryNamedAndLeaveTheFolderAsItWas)
{
    const DamageCase &c = GetParam();
    writeBytes(out() + u"/catalogue/demo.xml"_s, "<source>old</source>");
    writeBytes(out() + u"/modules/A1.zip"_s, "old archive");
    const auto before = snapshot(out());

    DictdText text = dictd(fixtureEntries());
    c.damage(text);
    DemoSources sources = write(text, false);
    writeBytes(sources.dictdBody, c.compress(text.body));
    try {
        DemoFolder::build(sources, out());
        ADD_FAILURE() << "the build succeeded";
    } catch (const MyException &e) {
        EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
    }
    EXPECT_EQ(snapshot(out()), before);
}

const QByteArray plain(const QByteArray &b) { return b; }

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedSources,
    ::testing::Values(
        DamageCase{"offset past the body", [](DictdText &t) { replaceLine(t, 4, "make\t" + dictdNumber(1 << 20) + "\tBj"); },
                   plain, u"Dictionary entry \"make\" (index line 4): the offset and length reach past the end"_s},
        DamageCase{"length past the body",
                   [](DictdText &t) {
                       const QByteArray last = t.index.split('\n')[6];
                       const QList<QByteArray> f = last.split('\t');
                       replaceLine(t, 7, f[0] + '\t' + f[1] + '\t' + dictdNumber(t.body.size()));
                   },
                   plain, u"Dictionary entry \"op\" (index line 7): the offset and length reach past the end"_s},
        DamageCase{"a line without its length", [](DictdText &t) { replaceLine(t, 3, "give up\tAB"); }, plain,
                   u"Dictionary entry \"give up\" (index line 3): the index line does not hold a headword, an offset "
                   "and a length"_s},
        DamageCase{"an empty line", [](DictdText &t) { t.index.replace("\nmake", "\n\nmake"); }, plain,
                   u"(index line 4): the index line does not hold"_s},
        DamageCase{"an offset that is not a number", [](DictdText &t) { replaceLine(t, 2, "apple\tA-\tB"); }, plain,
                   u"Dictionary entry \"apple\" (index line 2): the offset or length is not a dictd number"_s},
        DamageCase{"a body that is not UTF-8", [](DictdText &t) { t.body.replace("optikai", "opt\xff\xfe" "ai"); },
                   plain, u"Dictionary entry \"op\" (index line 6): the body is not UTF-8 text"_s},
        DamageCase{"an index line that is not UTF-8", [](DictdText &t) { t.index.replace("oclock", "oc\xc3lock"); },
                   plain, u"Dictionary index line 5 is not UTF-8 text"_s},
        DamageCase{"an entry without meaning", [](DictdText &t) { t.body.replace("\nalma\n", "\n    \n"); }, plain,
                   u"Dictionary entry \"apple\" (index line 2): the body has no meaning"_s},
        DamageCase{"gzip cut after its header", [](DictdText &) {},
                   [](const QByteArray &b) { return gzipped(b).left(10); },
                   u"Dictionary entry \"00databaseinfo\" (index line 1): it lies in the part of eng-hun.dict that cannot "
                   "be read: the gzip data is truncated"_s},
        DamageCase{"gzip without its trailer", [](DictdText &) {},
                   [](const QByteArray &b) { return gzipped(b).chopped(8); },
                   u"The dictionary body eng-hun.dict is damaged after its last entry: the gzip data is truncated"_s},
        DamageCase{"gzip with a wrong check sum", [](DictdText &) {},
                   [](const QByteArray &b) {
                       QByteArray z = gzipped(b);
                       z[z.size() - 8] = char(z[z.size() - 8] ^ 0x55);
                       return z;
                   },
                   u"is damaged after its last entry: the gzip data is damaged: incorrect data check"_s},
        DamageCase{"gzip of an unknown method", [](DictdText &) {},
                   [](const QByteArray &b) {
                       QByteArray z = gzipped(b);
                       z[2] = 7;
                       return z;
                   },
                   u"(index line 1): it lies in the part of eng-hun.dict that cannot be read: the gzip data is "
                   "damaged: unknown compression method"_s}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
