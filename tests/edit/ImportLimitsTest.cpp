// What the text import refuses (bytes that are no text, more rows than a list holds) and how a
// big import and a big save stay responsive: a progress window with Cancel, and Cancel leaves the
// list as it was.

#include "EditorFixture.h"

#include "edit/MyCategoryEditTextImport.h"
#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"
#include "support/SpinUntil.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "uiutil/MyProgressWindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LimitCase {
    const char *name;
    QByteArray bytes;
    int64_t rowsAlready;
    QString expected;  // the rows as "word|meaning" joined by " / ", or the error message
};

// A limit of three rows stands for the list's limit.
constexpr int64_t limit = 3;

QString import(const LimitCase &c, qsizetype piece)
{
    MyCategoryEditTextImport reader(u"file 'w.txt'"_s, c.rowsAlready, limit);
    try {
        for (qsizetype at = 0; at < c.bytes.size(); at += piece)
            reader.feed(QByteArrayView(c.bytes).sliced(at, std::min(piece, c.bytes.size() - at)));
        reader.finish();
    } catch (const MyException &e) {
        return e.message();
    }
    QStringList rows;
    for (int64_t i = 0; i < reader.rowCount(); ++i)
        rows << reader.row(i).first + u'|' + reader.row(i).second;
    return rows.join(u" / "_s);
}

QByteArray utf16(const QString &text, QStringEncoder::Encoding encoding, bool mark)
{
    QStringEncoder encoder(encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder.encode(text);
}

const QString notText = u"file 'w.txt' is not a text file"_s;
const QString noUtf8 = u"Invalid UTF-8 in file 'w.txt'"_s;

class ImportLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ImportLimits, ReadWholeOrInPiecesGiveTheSameOutcome)
{
    EXPECT_EQ(import(GetParam(), GetParam().bytes.size() + 1), GetParam().expected);
    EXPECT_EQ(import(GetParam(), 1), GetParam().expected) << "fed one byte at a time";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportLimits,
    ::testing::Values(
        LimitCase{"just under the limit", "a;1\nb;2\n", 0, u"a|1 / b|2"_s},
        LimitCase{"at the limit, skipped lines not counted", "a;1\n#c;x\nb;2\n\nlone\nc;3", 0, u"a|1 / b|2 / c|3"_s},
        LimitCase{"over the limit names the line", "a;1\n#c;x\nb;2\nc;3\nd;4\n", 0,
                  u"Line 5 of file 'w.txt' is one row more than a word list holds: at most 3 rows"_s},
        LimitCase{"rows already in the list count", "a;1\nb;2\n", 2,
                  u"Line 2 of file 'w.txt' is one row more than a word list holds: at most 3 rows"_s},
        LimitCase{"a NUL byte in a word", QByteArray("ap\0ple;alma\n", 12), 0, notText},
        LimitCase{"mostly control characters", "\x01\x02;\x03\x04\x05\n\x06\x0e;\x0f\x10\x11\n", 0, notText},
        LimitCase{"a few control characters stay", "a\x01;b\n", 0, u"a\x01|b"_s},
        LimitCase{"UTF-16 with a mark", utf16(u"apple;alma\n"_s, QStringEncoder::Utf16LE, true), 0, noUtf8},
        LimitCase{"UTF-16 without a mark", utf16(u"apple;alma\n"_s, QStringEncoder::Utf16LE, false), 0, noUtf8},
        LimitCase{"UTF-16 big-endian without a mark", utf16(u"apple;alma\n"_s, QStringEncoder::Utf16BE, false), 0,
                  noUtf8},
        LimitCase{"CRLF reads as LF", "apple;alma\r\npear;k\xc3\xb6rte\r\n", 0, u"apple|alma / pear|körte"_s},
        LimitCase{"a lone CR ends no line", "apple;alma\rpear;korte\n", 0, u"apple|alma\rpear"_s},
        LimitCase{"a character cut at the end", "apple;k\xc3", 0, noUtf8}),
    [](const auto &info) { return testName(info.param.name); });

// Sees the progress window open and, when asked, presses its Cancel as soon as it shows, as a
// person would who changed their mind.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ProgressWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !window || window->objectName() != QLatin1String(MyProgressWindow::objectName))
            return false;
        ++shown;
        // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
        if (const QString pictures = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !pictures.isEmpty())
            QMetaObject::invokeMethod(this, [window = QPointer<QDialog>(window), pictures] {
                    if (window)
                        window->grab().save(QDir(pictures).filePath(u"progress-window.png"_s));
                }, Qt::QueuedConnection);
        if (cancel)
            QMetaObject::invokeMethod(this, [window = QPointer<QDialog>(window)] {
                    if (!window)
                        return;
                    for (QPushButton *button : window->findChildren<QPushButton *>())
                        if (button->text() == MyUtil::fordit2(u"Cancel"_s))
                            UserInput::tap(button);
                }, Qt::QueuedConnection);
        return false;
    }
    int shown = 0;
    bool cancel = false;
};

class BigImport : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        picker = &installRecordingFilePicker();
        storeList(u"CODE0_1"_qs, u"Fruit"_qs, {{u"apple"_qs, u"alma"_qs}});
        page = openEditor(u"CODE0_1"_qs);
    }
    void TearDown() override
    {
        page.reset();
        EditorFixture::TearDown();
    }
    // Lines "word<i>;meaning<i>", numbered from 1.
    QString writeLines(int64_t lines)
    {
        QByteArray bytes;
        for (int64_t i = 1; i <= lines; ++i)
            bytes += "word" + QByteArray::number(i) + ";meaning" + QByteArray::number(i) + '\n';
        const QString path = tempPath(u"words.txt"_qs);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Runs virtual and real time on until done holds (bounded).
    template <typename Done> bool passUntil(Done done, int limitMs = 60'000)
    {
        return spinUntil([&] {
            pass(100);
            return done();
        }, limitMs);
    }
    RecordingFilePicker *picker = nullptr;
    ProgressWatch progress;
    std::shared_ptr<MyCategoryEditSubPanel> page;
};

// Enough lines for several read steps.
constexpr int64_t manyLines = 150'000;

TEST_F(BigImport, ABigFileShowsProgressAndAppendsEveryRow)
{
    picker->answer = writeLines(manyLines);
    pressMenuEntry(u"Import_from_text_file"_qs);
    ASSERT_TRUE(passUntil([&] { return page->changed; }));
    EXPECT_EQ(progress.shown, 1);
    ASSERT_EQ(page->categoryDS->getRowCount(), 1 + manyLines);
    EXPECT_EQ(page->categoryDS->text(manyLines, MyCategoryEditDataStore::WORD2), u"meaning150000"_qs);
}

TEST_F(BigImport, CancelImportsNothing)
{
    progress.cancel = true;
    picker->answer = writeLines(manyLines);
    pressMenuEntry(u"Import_from_text_file"_qs);
    pass();
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(page->categoryDS->getRowCount(), 1);
    EXPECT_FALSE(page->changed);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST_F(BigImport, OneRowPastTheListsLimitIsRefusedWithItsLine)
{
    // The list holds one row, so the file's last line is one too many.
    const QString path = writeLines(1'000'000);
    picker->answer = path;
    pressMenuEntry(u"Import_from_text_file"_qs);
    ASSERT_TRUE(passUntil([] { return !AlertDriver::openAlerts().isEmpty(); }));
    // The box breaks long lines.
    const QString message = AlertDriver::message(AlertDriver::top()).simplified();
    EXPECT_TRUE(message.contains(u"Line 1000000 of file '"_qs + path
                                 + u"' is one row more than a word list holds: at most 1000000 rows"_qs))
        << message.toStdString();
    EXPECT_EQ(page->categoryDS->getRowCount(), 1);
    EXPECT_FALSE(page->changed);
}

TEST_F(BigImport, CancelDuringSaveLeavesTheStoredListAsItWas)
{
    const int64_t rows = 3 * MyCategoryEditSubPanel::saveStepRows;
    picker->answer = writeLines(rows);
    pressMenuEntry(u"Import_from_text_file"_qs);
    ASSERT_TRUE(passUntil([&] { return page->changed; }));

    progress.cancel = true;
    pressSave();
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(storedWords(u"CODE0_1"_qs), QStringList{u"apple=alma"_qs});
    EXPECT_TRUE(page->changed);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());

    progress.cancel = false;
    pressSave();
    ASSERT_TRUE(passUntil([&] { return !page->changed; }));
    EXPECT_EQ(progress.shown, 2);
    const QStringList stored = storedWords(u"CODE0_1"_qs);
    ASSERT_EQ(stored.size(), 1 + rows);
    EXPECT_EQ(stored.last(), u"word%1=meaning%1"_qs.arg(rows));
}

// The rows a query gives, each as its values joined by "|" (a null as "-").
QStringList storedRows(const QString &sql, const QList<Value> &parameters = {})
{
    QStringList rows;
    for (const QList<Value> &row : AppUtil::getSysDataDb().queryRows(sql, parameters)) {
        QStringList values;
        for (const Value &value : row)
            values << (value.isNull() ? u"-"_qs : value.toString());
        rows << values.join(u'|');
    }
    return rows;
}

TEST_F(BigImport, ABigSaveStoresEveryRowInTheThreeTablesInTheFilesOrder)
{
    // Lines "Word<i>;jelentés<i>", the second one a word the list already holds; enough for
    // several save steps.
    const int64_t lines = 3 * MyCategoryEditSubPanel::saveStepRows + 3;
    QByteArray bytes;
    for (int64_t i = 1; i <= lines; ++i)
        bytes += i == 2 ? QByteArray("apple;alma\n")
                        : "Word" + QByteArray::number(i) + ";jelent\xc3\xa9s" + QByteArray::number(i) + '\n';
    const QString path = tempPath(u"words.txt"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString appleWord = u"SELECT module_code, displayed, displayed_datetime, known_datetime, checked_datetime,"
                              u" checked_count, example_checked_datetime, example_checked_count, example_checked_status,"
                              u" modify_date, mod_up_id, mod_dev_id FROM learnword WHERE word_code=?"_qs;
    const QString appleText = u"SELECT word1, word2, word1_search, word2_search, source, image_url, image_author,"
                              u" quiz_xml, modify_date, mod_up_id, mod_dev_id FROM learnwordext WHERE word_code=?"_qs;
    const QList<Value> apple{u"W==apple==alma"_qs};
    const QStringList appleBefore = storedRows(appleWord, apple) + storedRows(appleText, apple);
    ASSERT_EQ(appleBefore.size(), 2);

    picker->answer = path;
    pressMenuEntry(u"Import_from_text_file"_qs);
    ASSERT_TRUE(passUntil([&] { return page->changed; }));
    pressSave();
    ASSERT_TRUE(passUntil([&] { return !page->changed; }));

    QStringList entries, words, texts;
    for (int64_t i = 1; i <= lines; ++i) {
        // The list's own row is first, so line i is its row i + 1; the list's word on line 2
        // keeps its one entry, at that place.
        if (i == 2) {
            entries << u"W==apple==alma|3|-|0|0"_qs;
            continue;
        }
        const QString n = QString::number(i);
        const QString code = u"W==word"_qs + n + u"==jelentés"_qs + n;
        entries << code + u'|' + QString::number(i + 1) + u"|-|0|0"_qs;
        words << code + u"|CUSTOM|0|-|-|-|0|-|0||0|0"_qs;
        texts << code + u"|Word"_qs + n + u"|jelentés"_qs + n + u"|Word"_qs + n + u"|jelentes"_qs + n
                     + u"||-|-|-|0|0"_qs;
    }
    std::sort(words.begin(), words.end());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(storedRows(u"SELECT word_code, order_num, subcategory_code, mod_up_id, mod_dev_id FROM"
                         u" learncategory_detail WHERE module_code='CUSTOM' and category_code='CODE0_1'"
                         u" ORDER BY order_num, word_code"_qs),
              entries);
    EXPECT_EQ(storedRows(u"SELECT word_code, module_code, displayed, displayed_datetime, known_datetime,"
                         u" checked_datetime, checked_count, example_checked_datetime, example_checked_count,"
                         u" example_checked_status, mod_up_id, mod_dev_id FROM learnword WHERE word_code<>? and word_code LIKE"
                         u" 'W==%' ORDER BY word_code"_qs,
                         apple),
              words);
    EXPECT_EQ(storedRows(u"SELECT word_code, word1, word2, word1_search, word2_search, source, image_url, image_author,"
                         u" quiz_xml, mod_up_id, mod_dev_id FROM learnwordext WHERE word_code<>? ORDER BY word_code"_qs,
                         apple),
              texts);
    EXPECT_EQ(storedRows(u"SELECT count(*) FROM learnword WHERE modify_date IS NULL"_qs), QStringList{u"0"_qs})
        << "every new word is stamped";
    EXPECT_EQ(storedRows(appleWord, apple) + storedRows(appleText, apple), appleBefore)
        << "the word already stored stays as it was";
    EXPECT_EQ(storedRows(u"SELECT word_count FROM learncategory WHERE module_code='CUSTOM' and category_code='CODE0_1'"_qs),
              QStringList{QString::number(lines)});
}

} // namespace
