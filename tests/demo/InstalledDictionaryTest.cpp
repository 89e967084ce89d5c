#include "DictdFixture.h"
#include "PackagedSources.h"

#include "lexora-demo/DemoModuleBuilder.h"
#include "lexora-demo/DictdReader.h"
#include "lexora-demo/FrequencyList.h"

#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "search/MySearchDataStore.h"
#include "search/MySearchThread.h"
#include "util/MyDataStore.h"
#include "util/MyTask.h"

#include "search/SearchFixture.h"
#include "support/QtPrinters.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using PackagedSources::body;
using PackagedSources::frequencies;
using PackagedSources::index;

// The packaged dictionary converted once for all tests, with the starter module when the
// frequency list was fetched.
struct Converted {
    QByteArray dictionary;
    QByteArray starter;
    QStringList starterWords;
};
std::optional<Converted> converted;

// The entries of the packaged index: its lines but those of the dictionary's own description.
int64_t indexEntries()
{
    QFile file(index);
    file.open(QIODevice::ReadOnly);
    int64_t entries = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        entries += !line.isEmpty() && !line.startsWith("00database");
    return entries;
}

class InstalledDictionary : public DemoDataFixture {
protected:
    static void SetUpTestSuite()
    {
        if (converted || !QFileInfo::exists(index) || !QFileInfo::exists(body))
            return;
        const DictdDictionary read = DictdReader::read(index, body);
        const DemoModuleBuilder builder(read);
        converted = Converted{TableFileWriter::write(builder.dictionary()), {}, {}};
        if (QFileInfo::exists(frequencies)) {
            const auto starter = builder.starter(FrequencyList::read(frequencies));
            converted->starter = TableFileWriter::write(starter.tables);
            converted->starterWords = starter.words;
        }
    }
    void SetUp() override
    {
        if (!converted)
            GTEST_SKIP() << PackagedSources::missingDictionary;
        DemoDataFixture::SetUp();
        dictionaryPath = databases + u"/FreeDictEngHun.wdic"_s;
        writeBytes(dictionaryPath, converted->dictionary);
        MyDbUtil::resetRegistry();
    }
    void needStarter()
    {
        if (converted->starter.isEmpty())
            GTEST_SKIP() << PackagedSources::missingFrequencies;
        writeBytes(databases + u"/A1.wl"_s, converted->starter);
        MyDbUtil::resetRegistry();
    }

    // The hits of an English-to-Hungarian search over modules and dictionaries, as
    // "module: English = first meaning | second | ...".
    static QStringList search(const QString &query)
    {
        MySearchThread job;
        SearchRecorder receiver;
        job.myInit(query, true, false, false, false, true, true, 0, &receiver);
        detach(job.run());
        QStringList hits;
        for (int64_t row = 0; receiver.results && row < receiver.results->getRowCount() && row < 3; ++row) {
            const auto word = receiver.results->getWordData(row);
            word->initText();
            word->initTextToVector();
            QStringList meanings;
            for (const QString &meaning : *word->huWordV)
                meanings << meaning;
            hits << word->getModule_code().value_or(u"?"_s) + u": "_s + word->getEn().value_or(u"?"_s) + u" = "_s +
                        meanings.join(u" | "_s);
        }
        return hits;
    }

    QString dictionaryPath;
};

// "make = 1. first | 2. second | ...", as the search lists it.
const QString make = u"make = "_s + PackagedSources::numberedMakeMeanings().join(u" | "_s);

TEST_F(InstalledDictionary, HoldsARowForEveryIndexEntry)
{
    MyWordLearningDbFile file(dictionaryPath);
    EXPECT_EQ(file.englishWordTable()->getRowCount(), indexEntries());
    // "apple" leads through the index to its entry, among those of "adam's apple" and the like.
    const MyDataStore &words = *file.englishWordIndexTable();
    const int64_t at = file.getWordIndexRowID(u"apple"_s, false);
    ASSERT_GE(at, 0);
    EXPECT_EQ(words.getValueAt(at, u"TYPE"_s).toString(), u"1"_s);
    QStringList apples;
    for (const QString &id : words.getValueAt(at, u"WORDIDS"_s).toString().remove(u'[').remove(u']').split(u','))
        if (file.getEn(id.trimmed().toLongLong()) == u"apple"_s)
            apples << file.getHu(id.trimmed().toLongLong()).value_or(u"null"_s);
    EXPECT_EQ(apples, QStringList({u"alma"_s}));
    file.close();
}

TEST_F(InstalledDictionary, TheSearchFindsMakeWithItsSixMeanings)
{
    const QStringList hits = search(u"make"_s);
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(hits.first(), u"FreeDictEngHun: "_s + make);
}

TEST_F(InstalledDictionary, TheStarterModuleHoldsTheThousandMostSpokenHeadwordsInFiftyLists)
{
    needStarter();
    if (IsSkipped())
        return;
    QStringList frequent = FrequencyList::read(frequencies);
    for (QString &word : frequent)
        word = word.toLower();
    ASSERT_EQ(converted->starterWords.size(), 1'000);
    qsizetype previous = -1;
    for (const QString &word : converted->starterWords) {
        EXPECT_FALSE(word.contains(u' ')) << word.toStdString();
        const qsizetype at = frequent.indexOf(word.toLower());
        EXPECT_GT(at, previous) << word.toStdString() << " in frequency order";
        previous = at;
    }
    MyWordLearningDbFile file(databases + u"/A1.wl"_s);
    const MyDataStore &lists = *file.englishCategoryTable();
    ASSERT_EQ(lists.getRowCount(), 50);
    for (int64_t row = 0; row < 50; ++row)
        EXPECT_EQ(lists.getValueAt(row, u"COUNT"_s).toString(), u"20"_s);
    EXPECT_EQ(file.englishCategoryDetailTable()->getRowCount(), 1'000);
    file.close();

    // Modules come before dictionaries: the starter's "make" first, then the dictionary's.
    const QStringList hits = search(u"make"_s);
    ASSERT_GE(hits.size(), 2);
    EXPECT_EQ(hits[0], u"A1: "_s + make);
    EXPECT_EQ(hits[1], u"FreeDictEngHun: "_s + make);
}

} // namespace
