#include "DictdFixture.h"

#include "lexora-demo/DemoModuleBuilder.h"
#include "lexora-demo/DictdReader.h"

#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnUtil.h"
#include "util/MyDataStore.h"

#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DictdConversion : public DemoDataFixture {
protected:
    DictdDictionary read(bool compressed)
    {
        const DictdText text = dictd(fixtureEntries());
        const QString index = sources.filePath(u"d.index"_s);
        const QString body = sources.filePath(compressed ? u"d.dict.dz"_s : u"d.dict"_s);
        writeBytes(index, text.index);
        writeBytes(body, compressed ? gzip(text.body) : text.body);
        return DictdReader::read(index, body);
    }

    // Each word-table row as "code|English|British|Hungarian", read through the program's reader.
    static QStringList wordRows(const QString &path)
    {
        MyWordLearningDbFile file(path);
        QStringList rows;
        for (int64_t row = 0; row < file.englishWordTable()->getRowCount(); ++row)
            rows << file.getWordCode(row).value_or(u"null"_s) + u'|' + file.getEn(row).value_or(u"null"_s) + u'|' +
                        file.getBr(row).value_or(u"null"_s) + u'|' + file.getHu(row).value_or(u"null"_s);
        file.close();
        return rows;
    }

    QTemporaryDir sources;
};

TEST_F(DictdConversion, EveryEntryBecomesADictionaryRowThatTheReaderReadsBack)
{
    const QStringList expected = {
        u"10000|apple|null|alma"_s,
        u"10001|give up|null|1. abbahagy 2. felad"_s,
        u"10002|make|null|1. gy\u00e1rtm\u00e1ny 2. \u00e1ramk\u00f6r z\u00e1r\u00e1sa 3. k\u00e9sz\u00edtm\u00e9ny "
        "4. fajta 5. kivitel 6. m\u00e1rka"_s,
        u"10003|o'clock|null|\u00f3ra"_s,
        u"10004|op|null|1. optikai 2. m\u0171t\u00e9t"_s,
        u"10005|op|null|m\u0171velet"_s,
    };
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "gzip body" : "plain body");
        const DictdDictionary dictionary = read(compressed);
        EXPECT_EQ(dictionary.info, u"Test dictionary\nGPL"_s);
        const QString path = install(u"FreeDictEngHun.wdic"_s, DemoModuleBuilder(dictionary).dictionary());
        EXPECT_EQ(wordRows(path), expected);
    }
    MyWordLearningDbFile file(databases + u"/FreeDictEngHun.wdic"_s);
    EXPECT_EQ(file.getDictModuleCode(), u"FreeDictEngHun"_s);
    EXPECT_EQ(file.getDbParameter(u"MODULE_NAME"_s), u"English-Hungarian dictionary (FreeDict)"_s);
    EXPECT_EQ(file.getDbParameter(u"MODULE_NAME_HU"_s), u"Angol-magyar sz\u00f3t\u00e1r (FreeDict)"_s);
    EXPECT_EQ(file.getLicenseText(), u"Test dictionary\nGPL"_s);
    file.close();
}

TEST_F(DictdConversion, TheWordRecordCutsTheMeaningsAndTheIndexLeadsToEveryWord)
{
    install(u"FreeDictEngHun.wdic"_s, DemoModuleBuilder(read(true)).dictionary());
    MyWordData make(u"10002"_s);
    EXPECT_EQ(make.getModule_code(), u"FreeDictEngHun"_s);
    make.initText();
    make.initTextToVector();
    EXPECT_EQ(make.getEn(), u"make"_s);
    ASSERT_TRUE(make.huWordV);
    EXPECT_EQ(make.huWordV->size(), 6);
    EXPECT_EQ(make.huWordV->get(5), u"6. m\u00e1rka"_s);

    // Index key -> the rows it leads to, for English words (type 1) and Hungarian meanings (type 3).
    MyWordLearningDbFile file(databases + u"/FreeDictEngHun.wdic"_s);
    const MyDataStore &index = *file.englishWordIndexTable();
    const auto rowsOf = [&](const QString &word, int64_t type) {
        QStringList found;
        for (int64_t row = file.getWordIndexRowID(word, false); row >= 0 && row < index.getRowCount(); ++row) {
            if (index.getStringValueAt(row, u"WORD"_s) != word)
                break;
            if (index.getValueAt(row, u"TYPE"_s).toString() == QString::number(type))
                found << index.getValueAt(row, u"WORDIDS"_s).toString();
        }
        return found.join(u' ');
    };
    EXPECT_EQ(rowsOf(u"make"_s, 1), u"[2]"_s);
    EXPECT_EQ(rowsOf(u"up"_s, 1), u"[1]"_s) << "each word of a multi-word headword";
    EXPECT_EQ(rowsOf(u"clock"_s, 1), u"[3]"_s) << "the apostrophe splits as the search splits";
    EXPECT_EQ(rowsOf(u"op"_s, 1), u"[4, 5]"_s) << "both entries of a duplicate headword";
    EXPECT_EQ(rowsOf(u"muvelet"_s, 3), u"[5]"_s) << "Hungarian meanings by their folded form";
    file.close();
}

TEST_F(DictdConversion, MeaningsPastTheNinthJoinTheNinth)
{
    const QString letters = u"abcdefghijk"_s;
    QList<QStringView> meanings;
    for (qsizetype i = 0; i < letters.size(); ++i)
        meanings << QStringView(letters).sliced(i, 1);
    QString numbered;
    DemoModuleBuilder::appendNumbered(numbered, std::span(meanings.constData(), size_t(meanings.size())));
    const auto parts = MyWordData::tokenizeNumberedText(numbered, false);
    ASSERT_EQ(parts.size(), 9);
    EXPECT_EQ(parts.get(0), u"1. a"_s);
    EXPECT_EQ(parts.get(8), u"9. i; j; k"_s);
}

TEST_F(DictdConversion, TheStarterModuleTakesTheFrequentSingleWordHeadwordsInLists)
{
    const DictdDictionary dictionary = read(false);
    // "The" and "you" are not in the dictionary, "give" only in a multi-word headword, "Make"
    // repeats "make" in other letters.
    const QStringList frequent = {u"The"_s, u"make"_s, u"you"_s, u"give"_s, u"Make"_s, u"OP"_s, u"apple"_s,
                                  u"o'clock"_s};
    const auto starter = DemoModuleBuilder(dictionary).starter(frequent, 3, 2);
    EXPECT_EQ(starter.words, QStringList({u"make"_s, u"op"_s, u"apple"_s}));
    const QString path = install(u"A1.wl"_s, starter.tables);

    EXPECT_EQ(wordRows(path), QStringList({u"10000|apple|null|alma"_s,
                                           u"10002|make|null|1. gy\u00e1rtm\u00e1ny 2. \u00e1ramk\u00f6r "
                                           "z\u00e1r\u00e1sa 3. k\u00e9sz\u00edtm\u00e9ny 4. fajta 5. kivitel 6. "
                                           "m\u00e1rka"_s,
                                           u"10004|op|null|1. optikai 2. m\u0171t\u00e9t 3. m\u0171velet"_s}))
        << "one row a word, under the code of its first entry, with the meanings of all its entries";

    MyWordLearningDbFile file(path);
    QStringList lists, entries;
    const MyDataStore &listTable = *file.englishCategoryTable();
    for (int64_t row = 0; row < listTable.getRowCount(); ++row)
        lists << listTable.getValueAt(row, u"CATEGORY_CODE"_s).toString() + u'|' +
                     listTable.getValueAt(row, u"NAME_EN"_s).toString() + u'|' +
                     listTable.getValueAt(row, u"COUNT"_s).toString();
    const MyDataStore &entryTable = *file.englishCategoryDetailTable();
    for (int64_t row = 0; row < entryTable.getRowCount(); ++row)
        entries << entryTable.getValueAt(row, u"CATEGORY_CODE"_s).toString() + u'|' +
                       entryTable.getValueAt(row, u"WORD_CODE"_s).toString() + u'|' +
                       entryTable.getValueAt(row, u"ORDER_NUM"_s).toString();
    EXPECT_EQ(lists, QStringList({u"A1_1|Words 1\u20132|2"_s, u"A1_2|Words 3\u20133|1"_s}));
    EXPECT_EQ(entries, QStringList({u"A1_1|10002|1"_s, u"A1_1|10004|2"_s, u"A1_2|10000|1"_s}));
    EXPECT_EQ(file.getCategoryCodeRowID(u"A1_2"_s), 1) << "the lists are sorted by code";
    file.close();

    // The program takes the file as the module "A1": its words and lists become learning rows.
    MyLearnUtil::checkAndUpdateCurrentDb(u"A1"_s, true);
    EXPECT_EQ(AppUtil::getSysDataDb().getLearnWordCount(u"A1"_s, std::nullopt, std::nullopt), 3);
    EXPECT_EQ(AppUtil::getSysDataDb().getLearnCategoryCount(u"A1"_s), 2);
}

} // namespace
