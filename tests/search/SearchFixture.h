#pragma once

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchIndexBuild.h"
#include "search/MySearchOwnWords.h"
#include "search/MySearchThreadInterface.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/TableFileFixture.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

// A data folder with module files written by the test and own words in the system database, and
// a receiver that records what a search job delivers.
class SearchFixture : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        scheduler = &installVirtualScheduler();
        MyDbUtil::resetRegistry();
        folder = MyDbUtil::getDatabasePath();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override
    {
        MyDbUtil::resetRegistry();
        SysDataDbFixture::TearDown();
    }

    // Files take effect at the next registry scan.
    void put(const QString &name, const QString &description)
    {
        writeTableFile(folder + u'/' + name, description);
        MyDbUtil::resetRegistry();
    }
    static void addOwnWord(const QString &code, const QString &en, const QString &hu,
                           const MySysDataDbSQL::Text &quizXml = std::nullopt)
    {
        AppUtil::getSysDataDb().setLearnWordExt2(code, en, hu, MyWordLearningDbFile::withoutAccents(en.toLower()),
                                                 MyWordLearningDbFile::withoutAccents(hu.toLower()), {}, {}, {},
                                                 quizXml, Date(), 0, 0, false);
    }

    VirtualScheduler *scheduler = nullptr;
    QString folder;
};

// The two ways the words are searched: the own words through their table and each module file
// through its index table while their in-memory copies are being built, and through those copies
// once they are there.
enum class SearchPath { IndexTable, MemoryIndex };

inline std::string searchPathName(SearchPath path)
{
    return path == SearchPath::IndexTable ? "IndexTable" : "MemoryIndex";
}

// Holds the builds of the in-memory indexes and own words for the table path, and lets them
// finish before the first search for the other.
class SearchPathSwitch {
public:
    explicit SearchPathSwitch(SearchPath path) : m_path(path)
    {
        MySearchIndexBuild::hold(path == SearchPath::IndexTable);
        MySearchOwnWords::hold(path == SearchPath::IndexTable);
    }
    ~SearchPathSwitch()
    {
        MySearchIndexBuild::hold(false);
        MySearchOwnWords::hold(false);
    }

    // Every file with an index table has its in-memory index.
    static bool indexesBuilt(const MyVector<MyDbUtil::DbPtr> &files)
    {
        for (const auto &file : files)
            if (file->englishWordIndexTable() && !file->searchIndex)
                return false;
        return true;
    }

    // Opens the registry and, for the in-memory path, waits until every file's index is built.
    void ready() const
    {
        const auto files = MyDbUtil::getDbs(true);
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        if (m_path == SearchPath::MemoryIndex) {
            ASSERT_TRUE(spinUntil([&files] { return indexesBuilt(files); })) << "the in-memory indexes were built";
            ASSERT_TRUE(spinUntil([&db] { return MySearchOwnWords::ready(db) != nullptr; }))
                << "the own words were read";
        }
        for (const auto &file : files)
            ASSERT_EQ(bool(file->searchIndex), m_path == SearchPath::MemoryIndex && file->englishWordIndexTable());
        ASSERT_EQ(MySearchOwnWords::ready(db) != nullptr, m_path == SearchPath::MemoryIndex);
    }

private:
    SearchPath m_path;
};

struct SearchRecorder : MySearchThreadInterface {
    void initSearchResults(MySearchDataStorePtr hits, const MyVector<QString> &searched, bool dir) override
    {
        ++deliveries;
        results = std::move(hits);
        tokens.clear();
        for (const QString &t : searched)
            tokens << t;
        direction = dir;
    }
    void initListView() override { ++listViews; }

    // The hits as "MODULE:row" (own words "CUSTOM:code", example hits with a final "e"), space
    // separated, after "hu| " when the Hungarian direction produced them; "<nothing>" without a
    // delivery.
    QString describe() const
    {
        if (!results)
            return QStringLiteral("<nothing>");
        QStringList hits;
        for (int64_t row = 0; row < results->getRowCount(); ++row) {
            const auto text = [&](int column) {
                return results->getStringValueAt2(row, column).value_or(QStringLiteral("?"));
            };
            const QString module = text(MySearchDataStore::MODULECODE);
            const QString at = module == MySearchDataStore::CUSTOM
                                   ? text(MySearchDataStore::WORD_CODE)
                                   : QString::number(*results->getLongValueAt2(row, MySearchDataStore::INDEX));
            const bool example = results->getValueAt2(row, MySearchDataStore::IS_EXAMPLE).toBool();
            hits << module + u':' + at + (example ? QStringLiteral("e") : QString());
        }
        return (direction ? QString() : QStringLiteral("hu| ")) + hits.join(u' ');
    }

    int deliveries = 0;
    int listViews = 0;
    MySearchDataStorePtr results;
    QStringList tokens;
    bool direction = true;
};
