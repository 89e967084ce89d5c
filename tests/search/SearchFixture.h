#pragma once

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchThreadInterface.h"
#include "support/SysDataDbFixture.h"
#include "support/TableFileFixture.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QStringList>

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
