#include "db/MyWordLearningDbFile.h"

#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilEquality.h"
#include "util/MyUtilSort.h"

#include <QDebug>

#include <algorithm>
#include <array>

namespace {

const QString DATASTORE_TYPE = QStringLiteral("DATASTORE_TYPE");

// Base letter of each folded letter from U+0000 to U+017F; 0 where the letter stays.
constexpr std::array<char, 0x180> accentFolds = [] {
    std::array<char, 0x180> folds{};
    const auto range = [&folds](char16_t from, char16_t to, char base) {
        for (char16_t c = from; c <= to; ++c)
            folds[c] = base;
    };
    const auto each = [&folds](std::initializer_list<char16_t> letters, char base) {
        for (char16_t c : letters)
            folds[c] = base;
    };
    range(0xC0, 0xC6, 'A'), each({0x100, 0x102, 0x104}, 'A');
    range(0xE0, 0xE6, 'a'), each({0x101, 0x103, 0x105}, 'a');
    range(0xC8, 0xCB, 'E'), each({0x112, 0x114, 0x116, 0x118, 0x11A}, 'E');
    range(0xE8, 0xEB, 'e'), each({0x113, 0x115, 0x117, 0x119, 0x11B}, 'e');
    range(0xCC, 0xCF, 'I'), each({0x128, 0x12A, 0x12C, 0x12E, 0x130}, 'I');
    range(0xEC, 0xEF, 'i'), each({0x129, 0x12B, 0x12D, 0x12F, 0x131}, 'i');
    range(0xD2, 0xD6, 'O'), each({0x14C, 0x14E, 0x150}, 'O');
    range(0xF2, 0xF6, 'o'), each({0x14D, 0x14F, 0x151}, 'o');
    range(0xD9, 0xDC, 'U'), each({0x168, 0x16A, 0x16C, 0x16E, 0x170, 0x172}, 'U');
    range(0xF9, 0xFC, 'u'), each({0x169, 0x16B, 0x16D, 0x16F, 0x171, 0x173}, 'u');
    return folds;
}();

Value keyList(std::initializer_list<Value> values) { return Value(std::make_shared<MyVector<Value>>(values)); }

} // namespace

MyWordLearningDbFile::MyWordLearningDbFile(const QString &path) : MyDbFile(path)
{
    open(path);
    if (!m_englishWord)
        return;
    const MyDataStore &t = *m_englishWord;
    m_wordCodeColumn = t.getColumnNumber(QStringLiteral("WORD_CODE"));
    m_audioFileNameColumn = t.getColumnNumber(QStringLiteral("AUDIO_FILENAME"));
    m_imageFileNameColumn = t.getColumnNumber(QStringLiteral("IMAGE_FILENAME"));
    m_usWordColumn = t.getColumnNumber(QStringLiteral("US_WORD"));
    m_brWordColumn = t.getColumnNumber(QStringLiteral("BR_WORD"));
    m_huWordColumn = t.getColumnNumber(QStringLiteral("HU_WORD"));
    m_usExampleColumn = t.getColumnNumber(QStringLiteral("US_EXAMPLE"));
    m_brExampleColumn = t.getColumnNumber(QStringLiteral("BR_EXAMPLE"));
    m_huExampleColumn = t.getColumnNumber(QStringLiteral("HU_EXAMPLE"));
}

MyWordLearningDbFile::~MyWordLearningDbFile() = default;

void MyWordLearningDbFile::open(const QString &path)
{
    // A damaged later table raises here; the tables read so far close with their last handle.
    for (const auto &table : MyDataStoreFile::openAllTables(path))
        openNext(table);
}

void MyWordLearningDbFile::openNext(const std::shared_ptr<MyDataStore> &table)
{
    const Value type = table->getProperty(DATASTORE_TYPE);
    if (!type.isText())
        return;
    const QString &kind = type.toText();
    std::shared_ptr<MyDataStore> *slot = kind == u"WORD"                         ? &wordTable
                                         : kind == u"ITEM"                       ? &itemTable
                                         : kind == u"WORD_COUNT_INDEX"           ? &wordCountIndexTable
                                         : kind == u"ENGLISHWORD"                ? &m_englishWord
                                         : kind == u"ENGLISHWORDINDEX"           ? &m_englishWordIndex
                                         : kind == u"ENGLISHCATEGORY"            ? &m_englishCategory
                                         : kind == u"ENGLISHCATEGORYDETAIL"      ? &m_englishCategoryDetail
                                         : kind == u"ENGLISHCATEGORYDETAILINDEX" ? &m_englishCategoryDetailIndex
                                         : kind == u"ENGLISHAUDIO"               ? &m_englishAudio
                                         : kind == u"ENGLISHAUDIOMP3"            ? &m_englishAudioMp3
                                         : kind == u"ENGLISHIMAGE"               ? &m_englishImage
                                         : kind == u"ENGLISHIMAGECONTENT"        ? &m_englishImageContent
                                                                                 : nullptr;
    if (slot)
        *slot = table;
}

std::optional<QString> MyWordLearningDbFile::getDictModuleCode()
{
    if (!m_moduleCode)
        m_moduleCode = getDbParameter(QStringLiteral("DICT_TYPE"));
    return m_moduleCode;
}

const MyDataStore &MyWordLearningDbFile::requireTable(const std::shared_ptr<MyDataStore> &table,
                                                      const char *type) const
{
    if (!table)
        throw MyException(QStringLiteral("The module file has no %1 table: ").arg(QLatin1String(type)) +
                          getFilePath());
    return *table;
}

void MyWordLearningDbFile::damagedModule(const QString &what) const
{
    const MyDamagedTableError damaged(what + QStringLiteral(": ") + getFilePath(), getFilePath());
    MyUtil::msgError(std::make_exception_ptr(damaged));
    throw damaged;
}

bool MyWordLearningDbFile::wordCodesInOrder(const MyDataStore &words)
{
    // The lookups bisect the codes, so codes out of order would lose words without a word.
    if (!m_wordCodesInOrder) {
        m_wordCodesInOrder = true;
        Value previous;
        for (int64_t row = 0; row < words.getRowCount() && *m_wordCodesInOrder; ++row) {
            const Value code = words.getValueAt(row, m_wordCodeColumn);
            m_wordCodesInOrder = row == 0 || MyUtilEquality::compare(previous, code) <= 0;
            previous = code;
        }
    }
    return *m_wordCodesInOrder;
}

int64_t MyWordLearningDbFile::getWordCodeRowID(const QString &wordCode)
{
    const MyDataStore &t = requireTable(m_englishWord, "ENGLISHWORD");
    if (m_wordCodeColumn < 0)
        damagedModule(QStringLiteral("The word table has no WORD_CODE column"));
    if (!wordCodesInOrder(t))
        damagedModule(QStringLiteral("The word codes are not in order"));
    return MyUtilSort::binaryFindDS(t, Value(m_wordCodeColumn), Value(wordCode), true, false);
}

int64_t MyWordLearningDbFile::getWordIndexRowID(const QString &text, bool nearest)
{
    const MyDataStore &t = requireTable(m_englishWordIndex, "ENGLISHWORDINDEX");
    return MyUtilSort::binaryFindDS(t, Value(t.getColumnNumber(QStringLiteral("WORD"))), Value(withoutAccents(text)),
                                    true, nearest);
}

int64_t MyWordLearningDbFile::getCategoryCodeRowID(const QString &categoryCode)
{
    const MyDataStore &t = requireTable(m_englishCategory, "ENGLISHCATEGORY");
    return MyUtilSort::binaryFindDS(t, Value(t.getColumnNumber(QStringLiteral("CATEGORY_CODE"))),
                                    Value(categoryCode), true, false);
}

int64_t MyWordLearningDbFile::getAudioRowID(const QString &wordCode, const QString &wordType)
{
    if (!m_englishAudio)
        return -1;
    const MyDataStore &t = *m_englishAudio;
    return MyUtilSort::binaryFindDS(t,
                                    keyList({Value(t.getColumnNumber(QStringLiteral("WORD_CODE"))),
                                             Value(t.getColumnNumber(QStringLiteral("WORD_TYPE")))}),
                                    keyList({Value(wordCode), Value(wordType)}), true, false);
}

int64_t MyWordLearningDbFile::getImageRowID(const QString &wordCode, const QString &imageType)
{
    if (!m_englishImage)
        return -1;
    const MyDataStore &t = *m_englishImage;
    return MyUtilSort::binaryFindDS(t,
                                    keyList({Value(t.getColumnNumber(QStringLiteral("WORD_CODE"))),
                                             Value(t.getColumnNumber(QStringLiteral("WORD_TYPE")))}),
                                    keyList({Value(wordCode), Value(imageType)}), true, false);
}

std::optional<QString> MyWordLearningDbFile::wordCell(int64_t row, int64_t column) const
{
    const MyDataStore &t = requireTable(m_englishWord, "ENGLISHWORD");
    if (column < 0)
        damagedModule(QStringLiteral("The word table lacks a column of the word's texts"));
    return t.getStringValueAt2(row, column);
}


std::optional<QString> MyWordLearningDbFile::getWordCode(int64_t row) { return wordCell(row, m_wordCodeColumn); }
std::optional<QString> MyWordLearningDbFile::getEn(int64_t row) { return wordCell(row, m_usWordColumn); }
std::optional<QString> MyWordLearningDbFile::getBr(int64_t row) { return wordCell(row, m_brWordColumn); }
std::optional<QString> MyWordLearningDbFile::getHu(int64_t row) { return wordCell(row, m_huWordColumn); }
std::optional<QString> MyWordLearningDbFile::getEnExample(int64_t row) { return wordCell(row, m_usExampleColumn); }
std::optional<QString> MyWordLearningDbFile::getBrExample(int64_t row) { return wordCell(row, m_brExampleColumn); }
std::optional<QString> MyWordLearningDbFile::getHuExample(int64_t row) { return wordCell(row, m_huExampleColumn); }

std::optional<QString> MyWordLearningDbFile::packName(int64_t row, int64_t column) const
{
    // Dictionaries may have no pack column at all: their words have no sounds or pictures.
    if (column < 0)
        return std::nullopt;
    std::optional<QString> name = wordCell(row, column);
    if (name && !MyDbUtil::isPlainFileName(*name)) {
        qDebug().noquote() << "Ignoring the pack name" << *name << "of" << getFilePath();
        return std::nullopt;
    }
    return name;
}

std::optional<QString> MyWordLearningDbFile::getAudioFileName(int64_t row)
{
    return packName(row, m_audioFileNameColumn);
}

std::optional<QString> MyWordLearningDbFile::getImageFileName(int64_t row)
{
    return packName(row, m_imageFileNameColumn);
}

std::optional<QString> MyWordLearningDbFile::withoutAccents(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return withoutAccents(*text);
}

char16_t MyWordLearningDbFile::withoutAccent(char16_t c)
{
    return c < accentFolds.size() && accentFolds[c] ? char16_t(accentFolds[c]) : c;
}

QString MyWordLearningDbFile::withoutAccents(const QString &text)
{
    const auto folds = [](QChar c) { return withoutAccent(c.unicode()) != c.unicode(); };
    // A text without accents is shared, not copied: the index builders fold every word.
    const auto first = std::find_if(text.cbegin(), text.cend(), folds);
    if (first == text.cend())
        return text;
    QString folded = text;
    for (auto c = folded.begin() + (first - text.cbegin()); c != folded.end(); ++c)
        *c = QChar(withoutAccent(c->unicode()));
    return folded;
}

void MyWordLearningDbFile::close()
{
    searchIndexBuild.reset();
    searchIndex.reset();
    MyDbFile::close();
    for (const auto &table : {m_englishWord, m_englishWordIndex, m_englishAudio, m_englishAudioMp3, m_englishImage,
                              m_englishImageContent, m_englishCategory, m_englishCategoryDetail,
                              m_englishCategoryDetailIndex})
        if (table)
            MyDataStoreFile::of(*table).close();
}
