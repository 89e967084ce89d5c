#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyException.h"
#include "util/MyUtilSort.h"
#include "util/TableFileDescription.h"
#include "util/TableFileWriter.h"

#include "util/MyErrorPath.h"

#include "support/TableFileFixture.h"
#include "support/VirtualScheduler.h"
#include "support/TestName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using F = MyDataStoreFileFormat;
using Field = TableFileWriter::Field;
using Table = TableFileWriter::Table;

const QString THREE_TABLES = QStringLiteral(R"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "A1"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
integer-code byte
entry-size 12
columns WORD_CODE US_WORD
row "100" "apple"
row "101" ustr:"k\u00f6rte"
row "102" null
order 2 0 1
table
integer-code long
columns N
row 0
row 1
row 2
row 3
row 4
row 5
row 6
row 7
row 8
row 9
)");

class MyDataStoreFileTest : public ::testing::Test {
protected:
    QString write(const QString &description) { return writeTableFile(dir.filePath(QStringLiteral("t.wl")), description); }
    QString writeBytes(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("b.wl"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QString openError(const QString &path)
    {
        try {
            MyDataStoreFile::openAllTables(path);
        } catch (const MyException &e) {
            return e.message();
        }
        return QStringLiteral("opened");
    }
    static QString readError(MyDataStoreFile &reader, int64_t row)
    {
        try {
            auto &h = *reader.handleSet();
            reader.readRow(*h.rWriterDataFile, *h.rWriterDataPointerFile, row);
        } catch (const MyException &e) {
            return e.message();
        }
        return QStringLiteral("read");
    }

    QTemporaryDir dir;
};

TEST_F(MyDataStoreFileTest, OpensEveryTableOfAFileOverTheFirstTablesHandles)
{
    const QString path = write(THREE_TABLES);
    const auto tables = MyDataStoreFile::openAllTables(path);
    ASSERT_EQ(tables.size(), 3);
    MyDataStoreFile &first = MyDataStoreFile::of(*tables[0]);
    MyDataStoreFile &words = MyDataStoreFile::of(*tables[1]);
    MyDataStoreFile &numbers = MyDataStoreFile::of(*tables[2]);
    // A table without rows ends where its pointer area starts; the next one follows at once.
    EXPECT_EQ(first.state()->nextTableOffset, first.state()->pointerStart);
    EXPECT_EQ(words.state()->nextTableOffset, words.state()->pointerStart + 3 * 12);
    EXPECT_EQ(numbers.state()->nextTableOffset, -1);
    for (auto *later : {&words, &numbers}) {
        EXPECT_EQ(later->handleSet()->rWriterDataFile, first.handleSet()->rWriterDataFile);
        EXPECT_EQ(later->handleSet()->rWriterDataPointerFile, first.handleSet()->rWriterDataPointerFile);
    }

    EXPECT_EQ(tables[0]->getProperty(QStringLiteral("DICT_TYPE")), Value(u"A1"));
    EXPECT_EQ(tables[1]->getColumnCount(), 2);
    EXPECT_EQ(tables[1]->colNameV.get(1), Value(u"US_WORD"));
    EXPECT_EQ(tables[1]->getColumnNumber(QStringLiteral("us_word")), 1);
    // Records lie in the data area in the order 2, 0, 1; the pointer entries find each row.
    EXPECT_EQ(tables[1]->getValueAt(0, 1), Value(u"apple"));
    EXPECT_EQ(tables[1]->getValueAt(1, 1), Value(QStringLiteral("k\u00f6rte")));
    EXPECT_EQ(tables[1]->getValueAt(2, 1), Value());
    EXPECT_EQ(tables[2]->getRowCount(), 10);
    EXPECT_EQ(tables[2]->getValueAt(9, 0), Value(9));
    // Reads of different tables sharing the handles interleave freely.
    EXPECT_EQ(tables[1]->getValueAt(0, 0), Value(u"100"));
}

TEST_F(MyDataStoreFileTest, TheNextTableStartsRightAfterThePointerArea)
{
    const QString path = write(QStringLiteral("table\ncolumns A\nrow 1\ntable\ncolumns B\n"));
    const auto tables = MyDataStoreFile::openAllTables(path);
    ASSERT_EQ(tables.size(), 2);
    const auto &s = *MyDataStoreFile::of(*tables[0]).state();
    EXPECT_EQ(s.nextTableOffset, s.pointerStart + 9);
    // Fourteen header records only: the data area starts right after the property count.
    const auto &second = *MyDataStoreFile::of(*tables[1]).state();
    Table b;
    b.columns = {QStringLiteral("B")};
    const QByteArray alone = TableFileWriter::writeTable(b);
    EXPECT_EQ(second.dataStart - s.nextTableOffset, alone.size());
    EXPECT_EQ(QFileInfo(path).size(), second.pointerStart);
}

TEST_F(MyDataStoreFileTest, TheOneRowCacheSavesRepeatedReads)
{
    const auto tables = MyDataStoreFile::openAllTables(write(THREE_TABLES));
    MyDataStoreFile &reader = MyDataStoreFile::of(*tables[2]);
    const auto row = reader.getRow(5);
    EXPECT_EQ(reader.getRow(5), row);  // the cached object itself
    EXPECT_EQ(reader.rowReads(), 1);
    reader.getRow(6);
    reader.getRow(5);
    EXPECT_EQ(reader.rowReads(), 3);
}

// A scan refills the row that only the cache still holds; what callers keep must not change.
TEST_F(MyDataStoreFileTest, RowsAndTextsThatCallersKeepSurviveTheNextRead)
{
    const auto tables = MyDataStoreFile::openAllTables(write(THREE_TABLES));
    MyDataStoreFile &reader = MyDataStoreFile::of(*tables[1]);
    const Value keptText = reader.getRow(0)->get(1);  // the row itself is dropped
    const auto keptRow = reader.getRow(1);
    const QString keptFromRow = keptRow->get(1).toText();
    const auto third = reader.getRow(2);
    EXPECT_EQ(keptText.toText(), QStringLiteral("apple"));
    EXPECT_EQ(keptRow->get(0).toText(), QStringLiteral("101"));
    EXPECT_EQ(keptFromRow, QStringLiteral("k\u00f6rte"));
    EXPECT_TRUE(third->get(1).isNull());
    // Rows read while nobody keeps them decode afresh each time.
    for (int pass = 0; pass < 2; ++pass)
        for (int64_t i = 0; i < 3; ++i)
            EXPECT_EQ(reader.getRow(i)->get(0).toText(), QString::number(100 + i));
}

// Recycled rows are refilled field by field: a row of another length or other kinds must not keep
// anything of the row read before it.
TEST_F(MyDataStoreFileTest, ScanningRowsOfDifferentShapesGivesEachRowItsOwnFields)
{
    const auto tables = MyDataStoreFile::openAllTables(write(QStringLiteral(R"(
table
columns A B C
row "abc" ustr:"\u0151z" 7
row 5 null
row ustr:"\u4e2d\u6587" "x" true
row "abcdefgh"
row
)")));
    MyDataStoreFile &reader = MyDataStoreFile::of(*tables[0]);
    const QList<QList<Value>> expected = {{Value(u"abc"), Value(QStringLiteral("\u0151z")), Value(7)},
                                          {Value(5), Value()},
                                          {Value(QStringLiteral("\u4e2d\u6587")), Value(u"x"), Value(true)},
                                          {Value(u"abcdefgh")},
                                          {}};
    const Value kept = reader.getRow(0)->get(0);
    for (int pass = 0; pass < 2; ++pass)
        for (int64_t i = 0; i < 5; ++i) {
            const auto row = reader.getRow(i);
            ASSERT_EQ(row->size(), expected[i].size()) << "row " << i;
            for (qsizetype f = 0; f < row->size(); ++f) {
                EXPECT_EQ(row->get(f), expected[i][f]) << "row " << i << " field " << f;
                EXPECT_EQ(row->get(f).kind(), expected[i][f].kind()) << "row " << i << " field " << f;
            }
        }
    EXPECT_EQ(kept, Value(u"abc"));
}

// Lookups compare on the file's bytes; they must find what a search over the same rows in memory finds.
class FileLookupTest : public MyDataStoreFileTest {
protected:
    // Texts sorted by their characters, 8-bit and 16-bit stored, with a null first and a repeated key.
    const QString sortedTexts = QStringLiteral(R"(
table
columns KEY WORD
row null "n"
row "A" "a1"
row ustr:"B" "b1"
row "B" "b2"
row strlong:"BA" ustr:"\u0151"
row ustr:"B\u00e9" "x"
row "\u00e9t" "y"
row ustrlong:"\u0151" "z"
row ustr:"\u4e2d" "w"
table
columns N
row 0
row 1
row long:2
row byte:3
row 4
row 5
row null
)");

    static MyDataStore inMemory(const MyDataStore &file)
    {
        MyDataStore copy;
        for (int64_t i = 0; i < file.getRowCount(); ++i)
            copy.addRow(std::make_shared<MyVector<Value>>(*file.getFullRow(i)));
        return copy;
    }
};

TEST_F(FileLookupTest, FindsWhatTheSameRowsInMemoryFind)
{
    const auto tables = MyDataStoreFile::openAllTables(write(sortedTexts));
    const MyDataStore texts = inMemory(*tables[0]);
    const MyDataStore numbers = inMemory(*tables[1]);
    const QList<Value> textKeys = {Value(), Value(u""), Value(u"A"), Value(u"AB"), Value(u"B"), Value(u"BA"),
                                   Value(u"Ba"), Value(QStringLiteral("B\u00e9")), Value(QStringLiteral("\u00e9")),
                                   Value(QStringLiteral("\u00e9t")), Value(QStringLiteral("\u00e9tt")),
                                   Value(QStringLiteral("\u0151")), Value(QStringLiteral("\u4e2d")),
                                   Value(QStringLiteral("\uffff")), Value(u"a"), Value(1)};
    const QList<Value> numberKeys = {Value(-1), Value(0), Value(2), Value(3), Value(4.5), Value(5.0), Value(9),
                                     Value(u"4"), Value()};
    for (const bool insertion : {false, true}) {
        for (const Value &key : textKeys)
            EXPECT_EQ(MyUtilSort::binaryFindDS(*tables[0], Value(0), key, true, insertion),
                      MyUtilSort::binaryFindDS(texts, Value(0), key, true, insertion))
                << key.toString().toStdString() << " insertion " << insertion;
        for (const Value &key : numberKeys)
            EXPECT_EQ(MyUtilSort::binaryFindDS(*tables[1], Value(0), key, true, insertion),
                      MyUtilSort::binaryFindDS(numbers, Value(0), key, true, insertion))
                << key.toString().toStdString() << " insertion " << insertion;
    }
    // Two key columns; the second is stored as 16-bit text in one row.
    const auto pair = [](const QString &a, const QString &b) { return Value(std::make_shared<MyVector<Value>>(MyVector<Value>{a, b})); };
    const Value columns(std::make_shared<MyVector<Value>>(MyVector<Value>{0, 1}));
    EXPECT_EQ(MyUtilSort::binaryFindDS(*tables[0], columns, pair(u"B"_s, u"b2"_s), true, false), 3);
    EXPECT_EQ(MyUtilSort::binaryFindDS(*tables[0], columns, pair(u"B"_s, u"c"_s), true, true), 4);
    EXPECT_EQ(MyUtilSort::binaryFindDS(*tables[0], columns, pair(u"BA"_s, QStringLiteral("\u0151")), true, false), 4);
    // Rows read by lookups leave the one-row cache and the rows themselves as they were.
    EXPECT_EQ(tables[0]->getValueAt(7, 0), Value(QStringLiteral("\u0151")));
}

// Longer 8-bit texts are compared four characters at a time: a difference inside a block, after
// whole blocks, a prefix, and characters above Latin-1 must order as in memory.
TEST_F(FileLookupTest, LongerTextsOrderAsInMemory)
{
    const auto table = MyDataStoreFile::openAllTables(write(QStringLiteral(R"(
table
columns KEY
row "abcd"
row "abcde"
row "abcdefgh"
row "abcdefgi"
row "abcz"
row "\u00e9\u00e9\u00e9\u00e9x"
)"))).first();
    const MyDataStore memory = inMemory(*table);
    for (const QString &key : {u"abc"_s, u"abcd"_s, u"abcda"_s, u"abcdefg"_s, u"abcdefgh"_s, u"abcdefgj"_s,
                               u"abcdefghi"_s, u"abcy"_s, u"abczz"_s, QStringLiteral("\u00e9\u00e9\u00e9\u00e9"),
                               QStringLiteral("\u00e9\u00e9\u00e9\u0151"), QStringLiteral("\u0100abc")})
        for (const bool insertion : {false, true})
            EXPECT_EQ(MyUtilSort::binaryFindDS(*table, Value(0), Value(key), true, insertion),
                      MyUtilSort::binaryFindDS(memory, Value(0), Value(key), true, insertion))
                << key.toStdString() << " insertion " << insertion;
}

TEST_F(FileLookupTest, ReadsAboutLog2RowsPerLookup)
{
    QString description = QStringLiteral("table\ncolumns CODE TEXT\n");
    for (int i = 0; i < 1000; ++i)
        description += QStringLiteral("row \"%1\" ustr:\"w\u00f6rd %1\"\n").arg(i, 4, 10, QLatin1Char('0'));
    const auto table = MyDataStoreFile::openAllTables(write(description)).first();
    const MyDataStoreFile &reader = MyDataStoreFile::of(*table);
    for (const int i : {0, 1, 499, 998, 999}) {
        const int64_t before = reader.rowReads();
        EXPECT_EQ(MyUtilSort::binaryFindDS(*table, Value(0), Value(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))),
                                           true, false),
                  i);
        EXPECT_LE(reader.rowReads() - before, 12) << i;  // log2 1000 is about 10, plus the check before a hit
    }
}

// A row the lookup cannot compare on fails as reading the row fails; a damaged field after the key
// still fails the lookup, as its length is checked.
TEST_F(FileLookupTest, ARowWithoutTheKeyOrWithADamagedFieldFailsTheLookup)
{
    installVirtualScheduler();
    const auto tables = MyDataStoreFile::openAllTables(write(QStringLiteral(R"(
table
columns A B
row "a"
table
columns A B
row "a" raw:7A:00
)")));
    EXPECT_THROW(MyUtilSort::binaryFindDS(*tables[0], Value(1), Value(u"x"), true, false), MyRangeError);
    EXPECT_THROW(MyUtilSort::binaryFindDS(inMemory(*tables[0]), Value(1), Value(u"x"), true, false), MyRangeError);
    try {
        MyUtilSort::binaryFindDS(*tables[1], Value(0), Value(u"a"), true, false);
        FAIL() << "looked up in a damaged row";
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("MyDataStoreFile.readRow  tip:z  tip:z"));
    }
    EXPECT_TRUE(MyErrorPath::isBoxShowing());
}

TEST_F(MyDataStoreFileTest, ARowOutsideTheTableNamesIndexAndSize)
{
    const auto tables = MyDataStoreFile::openAllTables(write(THREE_TABLES));
    MyDataStoreFile &reader = MyDataStoreFile::of(*tables[2]);
    EXPECT_EQ(readError(reader, 10), QStringLiteral("MyDataStoreFile.getPointer(10)   vPointer.size():10"));
    EXPECT_EQ(readError(reader, -1), QStringLiteral("MyDataStoreFile.getPointer(-1)   vPointer.size():10"));
    EXPECT_EQ(readError(MyDataStoreFile::of(*tables[0]), 0), QStringLiteral("MyDataStoreFile.getPointer(0)   vPointer.size():0"));
}

TEST_F(MyDataStoreFileTest, AFailedRowReadIsReportedAndRaisedAndKeepsTheCache)
{
    installVirtualScheduler();
    const auto tables = MyDataStoreFile::openAllTables(write(THREE_TABLES));
    MyDataStoreFile &reader = MyDataStoreFile::of(*tables[2]);
    const auto row = reader.getRow(3);
    EXPECT_THROW(reader.getRow(10), MyRangeError);
    EXPECT_TRUE(MyErrorPath::isBoxShowing());
    EXPECT_EQ(reader.handleSet()->cachedRowIndex, 3);
    EXPECT_EQ(reader.getRow(3), row);
}

TEST_F(MyDataStoreFileTest, RemovingAllRowsLeavesTheFileAsItWas)
{
    const QString path = write(THREE_TABLES);
    {
        const auto tables = MyDataStoreFile::openAllTables(path);
        tables[2]->removeAllRows();
        EXPECT_EQ(tables[2]->getRowCount(), 0);
        EXPECT_THROW(MyDataStoreFile::of(*tables[2]).addRow(nullptr), MyStateError);
        EXPECT_THROW(MyDataStoreFile::of(*tables[2]).swapRow(0, 1), MyStateError);
    }
    EXPECT_EQ(MyDataStoreFile::openAllTables(path)[2]->getRowCount(), 10);
}

TEST_F(MyDataStoreFileTest, ClosingOneTableClosesTheFileForAll)
{
    const auto tables = MyDataStoreFile::openAllTables(write(THREE_TABLES));
    MyDataStoreFile &words = MyDataStoreFile::of(*tables[1]);
    const auto file = words.handleSet()->rWriterDataFile;
    MyDataStoreFile::of(*tables[0]).close();
    EXPECT_FALSE(file->isOpen());
    words.close();  // a second close of the same handle is ignored
    EXPECT_NE(readError(MyDataStoreFile::of(*tables[2]), 0), QStringLiteral("read"));
}

TEST_F(MyDataStoreFileTest, AFileCutShortWhileOpenFailsAsDamagedNotWithABusError)
{
    const QString path = write(THREE_TABLES);
    const auto tables = MyDataStoreFile::openAllTables(path);
    MyDataStoreFile &numbers = MyDataStoreFile::of(*tables[2]);
    ASSERT_TRUE(numbers.handleSet()->rWriterDataFile->isMapped());
    EXPECT_EQ(readError(numbers, 1), QStringLiteral("read"));
    QFile(path).resize(0);  // every mapped page now lies past the end of the file
    EXPECT_TRUE(readError(numbers, 2).startsWith(QStringLiteral("Damaged table file: "))) << readError(numbers, 2).toStdString();
    EXPECT_TRUE(readError(MyDataStoreFile::of(*tables[1]), 0).startsWith(QStringLiteral("Damaged table file: ")));
}

// A read that fails inside the guard of a mapped file must take the guard down with it: a cut
// made afterwards is then caught by the next read's own guard instead of jumping into a stale one.
TEST_F(MyDataStoreFileTest, AFailedReadLeavesNoGuardBehindForALaterCut)
{
    const QString path = write(THREE_TABLES);
    const auto tables = MyDataStoreFile::openAllTables(path);
    MyDataStoreFile &numbers = MyDataStoreFile::of(*tables[2]);
    EXPECT_TRUE(readError(numbers, 99).startsWith(QStringLiteral("MyDataStoreFile.getPointer(99)")));
    EXPECT_EQ(readError(numbers, 1), QStringLiteral("read"));
    QFile(path).resize(0);
    EXPECT_TRUE(readError(numbers, 2).startsWith(QStringLiteral("Damaged table file: "))) << readError(numbers, 2).toStdString();
}

// The page the cut took away reads as zeros after the first failure, so every later read of the
// handle, of any table and any row, must still fail as cut short rather than decode those zeros.
TEST_F(MyDataStoreFileTest, AfterACutEveryReadOfTheFileFailsAsCutShort)
{
    const QString path = write(THREE_TABLES);
    const auto tables = MyDataStoreFile::openAllTables(path);
    QFile(path).resize(0);
    const QString cut = QStringLiteral(" was cut short while it was open");
    for (const auto &[table, row] : {std::pair{2, 2}, std::pair{2, 2}, std::pair{1, 0}, std::pair{2, 9}})
        EXPECT_TRUE(readError(MyDataStoreFile::of(*tables[table]), row).endsWith(cut))
            << table << "/" << row << ": " << readError(MyDataStoreFile::of(*tables[table]), row).toStdString();
    EXPECT_THROW(MyDataStoreFile::of(*tables[2]).compareStoredKeys(3, {0}, {Value(3)}), MyFormatError);
}

// Damaged files: each fails to open, or to read the row, with an error, never a crash.
struct DamageCase {
    const char *name;
    std::function<QByteArray()> bytes;
    const char *message;  // start of the message of the opening, or of reading row 0
    bool failsOnRead = false;
};

QByteArray oneTable(const std::function<void(Table &)> &change = {})
{
    Table t;
    t.columns = {QStringLiteral("A"), QStringLiteral("B")};
    t.rows = {{Field::integer(42), Field::text(QStringLiteral("ab"))}, {Field::null(), Field::null()}};
    if (change)
        change(t);
    return TableFileWriter::writeTable(t);
}

QByteArray withSetting(int field, const Field &value)
{
    return oneTable([&](Table &t) {
        t.settings = TableFileWriter::settingsRecord(t);
        t.settings[field] = value;
    });
}

QByteArray patched(QByteArray bytes, qsizetype at, const QByteArray &with)
{
    bytes.replace(at, with.size(), with);
    return bytes;
}

// The bytes of the scrambled pointer entry of row 0 (the last-but-one entry of the file).
QByteArray pointerEntry(int64_t offset)
{
    QByteArray e(9, '\0');
    for (int i = 0; i < 8; ++i)
        e[i] = char(uint64_t(offset) >> (56 - 8 * i));
    F::scramble(reinterpret_cast<uint8_t *>(e.data()), 9, F::POINTER_KEY);
    return e;
}

class DamagedFileTest : public MyDataStoreFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, FailsAsADamagedFile)
{
    const DamageCase &c = GetParam();
    const QString path = writeBytes(c.bytes());
    QString message = openError(path);
    if (c.failsOnRead) {
        ASSERT_EQ(message, QStringLiteral("opened"));
        message = readError(MyDataStoreFile::of(*MyDataStoreFile::openAllTables(path)[0]), 0);
    }
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedFileTest,
    ::testing::Values(
        DamageCase{"wrong first byte", [] { return patched(oneTable(), 0, "P"); }, "Unsupported file format. b[0]:P"},
        DamageCase{"wrong third byte", [] { return patched(oneTable(), 2, "\x02"); }, "Unsupported file format. b[2]:\x02"},
        DamageCase{"empty file", [] { return QByteArray(); }, "EOF"},
        // Found by the fuzzer: empty records copied nothing into a buffer without storage.
        DamageCase{"empty header records up to the end", [] { return QByteArray("SU\x01", 3) + QByteArray(8, '\0'); },
                   "EOF"},
        DamageCase{"cut after a complete header record", [] { return oneTable().left(3 + 4 + 6); }, "EOF"},
        DamageCase{"cut inside a record body", [] { return oneTable().left(3 + 4 + 5); }, "EOF"},
        DamageCase{"negative record length", [] { return patched(oneTable(), 3, QByteArray(4, '\xFF')); },
                   "Damaged table file: header record 1 has the length -1"},
        DamageCase{"huge record length", [] { return patched(oneTable(), 3, "\x7F\xFF\xFF\xFF"); }, "EOF"},
        DamageCase{"pointer entry smaller than 9 bytes", [] { return oneTable([](Table &t) { t.pointerEntrySize = 5; }); },
                   "Damaged table file: pointer entry size 5 below 9"},
        DamageCase{"negative data area", [] { return withSetting(8, Field::integer(-20)); },
                   "Damaged table file: data area of -20 bytes"},
        DamageCase{"data area beyond the file", [] { return withSetting(8, Field::integer(1 << 30)); },
                   "Damaged table file: data area of 1073741824 bytes"},
        DamageCase{"negative pointer area", [] { return withSetting(9, Field::integer(-18)); },
                   "Damaged table file: pointer area of -18 bytes"},
        DamageCase{"file cut inside the pointer area", [] { return oneTable().chopped(1); },
                   "Damaged table file: pointer area of 18 bytes"},
        DamageCase{"more rows than pointer entries", [] { return withSetting(6, Field::longInt(INT64_MAX)); },
                   "Damaged table file: 9223372036854775807 rows do not fit"},
        DamageCase{"negative row count", [] { return withSetting(6, Field::integer(-1)); },
                   "Damaged table file: -1 rows do not fit"},
        DamageCase{"settings field not an integer", [] { return withSetting(0, Field::boolean(true)); },
                   "MyDataStoreFile: the column count is not an integer"},
        DamageCase{"settings text field holds a number", [] { return withSetting(3, Field::integer(1)); },
                   "MyDataStoreFile: settings field 4 is not a text"},
        DamageCase{"settings record short", [] { return oneTable([](Table &t) { t.settings = {Field::integer(2)}; }); },
                   "MyDataStoreFile: the settings record is short"},
        DamageCase{"property count not an integer",
                   [] { return oneTable([](Table &t) { t.propertyCount = Field::text(QStringLiteral("1")); }); },
                   "MyDataStoreFile: the property count is not an integer"},
        DamageCase{"more properties than records",
                   [] { return oneTable([](Table &t) { t.propertyCount = Field::integer(INT32_MAX); }); }, "EOF"},
        DamageCase{"row offset outside the data area",
                   [] {
                       const QByteArray b = oneTable();
                       return patched(b, b.size() - 18, pointerEntry(1'000'000));
                   },
                   "Damaged table file: row 0 points to 1000000", true},
        DamageCase{"negative row offset",
                   [] {
                       const QByteArray b = oneTable();
                       return patched(b, b.size() - 18, pointerEntry(-4));
                   },
                   "Damaged table file: row 0 points to -4", true},
        DamageCase{"row record longer than the data area",
                   [] {
                       // The data area holds row 0 (13 bytes) and row 1 (6 bytes).
                       const QByteArray b = oneTable();
                       const qsizetype data = b.size() - 18 - 19;
                       return patched(b, data, QByteArray("\x00\x00\x10\x00", 4));
                   },
                   "Damaged table file: row 0 has the length 4096", true}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
