// The list editor's work that grows with data, each figure a ratio to a baseline measured in the
// same run:
// - saving n new own words (each with its source search) against n bare inserts in one
//   transaction, with the source search's share of the save ("search_share");
// - the word-code lookup of one keystroke over a dictionary of n words against the search alone;
// - opening a list of 5,000 rows, and its rebuild after one edit, against a plain column of the
//   rows a list shows on opening.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "edit/MyCategoryEditDataStore.h"
#include "edit/MyCategoryEditItemLayout.h"
#include "edit/MyCategoryEditItemLayoutInterface.h"
#include "edit/MyCategoryEditHeaderLayoutInterface.h"
#include "edit/MyCategoryEditListAdapter.h"
#include "edit/MyCategoryEditListView.h"
#include "learn/MyLearnUtil.h"
#include "search/MySearchNow.h"
#include "support/DictionaryGenerator.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewHost.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::secondsSince;

// A data folder with a generated dictionary of that many words, made once per size.
struct DictionaryFolder {
    bench::DataFolder folder;
    QStringList englishWords;
    QStringList hungarianWords;
};

DictionaryFolder &useDictionary(int64_t words)
{
    static std::map<int64_t, std::unique_ptr<DictionaryFolder>> folders;
    static DictionaryFolder *current = nullptr;
    auto &slot = folders[words];
    if (current && current != slot.get())
        folders.erase(std::find_if(folders.begin(), folders.end(), [](const auto &f) { return f.second.get() == current; }));
    if (!slot) {
        slot = std::make_unique<DictionaryFolder>();
        const GeneratedDictionary dictionary =
            writeGeneratedDictionary(MyDbUtil::getDatabasePath() + u"/GEN.wdic"_s, {.words = words});
        slot->englishWords = dictionary.englishWords;
        slot->hungarianWords = dictionary.hungarianWords;
        MyDbUtil::resetRegistry();
    }
    current = slot.get();
    return *slot;
}

QString ownWord(const DictionaryFolder &data, int64_t i)
{
    return data.englishWords[i % data.englishWords.size()] + u' ' + QString::number(i);
}

// The save of the editor's rows: codes, items, clean-up and counters in one transaction.
void saveOwnWords(MySysDataDbSQL &db, const DictionaryFolder &data, const QString &list, int64_t count)
{
    db.runInTransaction([&] {
        for (int64_t i = 0; i < count; ++i) {
            const QString word = ownWord(data, i);
            const QString meaning = data.hungarianWords[i % data.hungarianWords.size()];
            MyLearnUtil::saveCustomCategoryItem(list, i + 1, std::nullopt, MyLearnUtil::generateWordCode(word, meaning),
                                                word, meaning, std::nullopt, std::nullopt, std::nullopt);
        }
        db.deleteLearnCategoryDetailsUnusedCustom();
        db.deleteLearnWordsUnusedCustom();
        MyLearnUtil::recalculateCategories(u"CUSTOM"_s);
    });
}

void BM_SaveNewOwnWords(benchmark::State &state)
{
    DictionaryFolder &data = useDictionary(50'000);
    MySysDataDbSQL &db = data.folder.db();
    const int64_t count = state.range(0);
    sqlite3_exec(db.handle(), "CREATE TABLE IF NOT EXISTS bare (a TEXT, b TEXT)", nullptr, nullptr, nullptr);
    double saveSeconds = 0, bareSeconds = 0, searchSeconds = 0;
    int64_t run = 0;
    for (auto _ : state) {
        const QString list = u"CODE0_%1"_s.arg(++run);
        auto start = Clock::now();
        saveOwnWords(db, data, list, count);
        saveSeconds += secondsSince(start);
        state.PauseTiming();
        MyLearnUtil::deleteCategory(list);
        start = Clock::now();
        bench::insertRows(db, "INSERT INTO bare VALUES (?, ?)", count, [&](sqlite3_stmt *stmt, int64_t i) {
            bench::bindText(stmt, 1, ownWord(data, i).toUtf8());
            bench::bindText(stmt, 2, data.hungarianWords[i % data.hungarianWords.size()].toUtf8());
        });
        bareSeconds += secondsSince(start);
        start = Clock::now();
        for (int64_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(MyLearnUtil::getSourceWordData(ownWord(data, i), u"x"_s));
        searchSeconds += secondsSince(start);
        sqlite3_exec(db.handle(), "DELETE FROM bare", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.counters["x_bare_inserts"] = saveSeconds / bareSeconds;
    state.counters["search_share"] = searchSeconds / saveSeconds;
    state.counters["bare_ms"] = bareSeconds * 1000 / double(state.iterations());
}
BENCHMARK(BM_SaveNewOwnWords)->ArgsProduct({bench::sizes({100, 1'000, 5'000}, 20)})->Unit(benchmark::kMillisecond);

// One keystroke: the word typed so far and a meaning no word has, so every hit is looked at.
void BM_MatchingWordCodePerKeystroke(benchmark::State &state)
{
    DictionaryFolder &data = useDictionary(state.range(0));
    const QString word = data.englishWords[data.englishWords.size() / 3];
    MyLearnUtil::getMatchingWordCode(word, u"x"_s);  // the first search of a file builds its index
    double lookupSeconds = 0, searchSeconds = 0;
    int64_t keystroke = 0;
    for (auto _ : state) {
        const QString typed = word.left(1 + keystroke++ % word.size());
        auto start = Clock::now();
        benchmark::DoNotOptimize(MyLearnUtil::getMatchingWordCode(typed, u"x"_s));
        const double seconds = secondsSince(start);
        lookupSeconds += seconds;
        state.SetIterationTime(seconds);
        start = Clock::now();
        MySearchNow search;
        search.fullInit(typed, true, true, 20);
        searchSeconds += secondsSince(start);
    }
    state.counters["x_search"] = lookupSeconds / searchSeconds;
    state.counters["ms_per_keystroke"] = lookupSeconds * 1000 / double(state.iterations());
}
BENCHMARK(BM_MatchingWordCodePerKeystroke)
    ->ArgsProduct({bench::sizes({50'000, 200'000, 1'000'000}, 2'000)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The host of the rows in the benchmark: no header values, no player.
struct RowsHost : MyCategoryEditHeaderLayoutInterface, MyCategoryEditItemLayoutInterface {
    using Text = std::optional<QString>;
    Text getCategoryHeaderName() override { return u"Words"_s; }
    Text getCategoryHeaderDescription() override { return {}; }
    Text getCategoryHeaderFolderName() override { return {}; }
    std::optional<QByteArray> getCategoryHeaderImageTmpData() override { return {}; }
    Text getCategoryHeaderImageUrl() override { return {}; }
    Text getCategoryHeaderImageAuthor() override { return {}; }
    Text getSharedState() override { return u"N"_s; }
    void setCategoryHeaderNameChanged(const Text &) override {}
    void setCategoryHeaderDescriptionChanged(const Text &) override {}
    void setCategoryHeaderFolderNameChanged(const Text &) override {}
    void setCategorySharedStateChanged(const Text &) override {}
    void setCategoryHeaderFileChanged(const Text &, const std::optional<QByteArray> &, const Text &, const Text &) override {}
    Text getCategoryHeaderLangEn() override { return u"en"_s; }
    Text getCategoryHeaderLangHu() override { return u"hu"_s; }
    Text getCategoryHeaderIsQuiz() override { return u"N"_s; }
    void setCategoryItemChanged(bool) override {}
    void deleteEditItemLayout(int64_t) override {}
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return nullptr; }
};

MyCategoryEditDataStorePtr ownRows(int64_t count)
{
    auto table = std::make_shared<MyCategoryEditDataStore>();
    for (int64_t i = 0; i < count; ++i) {
        const int64_t row = table->addRowWithNulls();
        table->set(row, MyCategoryEditDataStore::WORD1, u"word %1"_s.arg(i));
        table->set(row, MyCategoryEditDataStore::WORD2, u"szó %1"_s.arg(i));
    }
    return table;
}

void showAndSettle(ViewHost &host)
{
    host.resize(800, 600);
    host.show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A plain column of as many word rows as the list shows on opening.
double plainColumnSeconds(RowsHost &listener, const MyCategoryEditDataStorePtr &table, int64_t rows)
{
    const auto start = Clock::now();
    std::vector<std::shared_ptr<MyCategoryEditItemLayout>> cards;
    ViewHost host([&](WidgetState &s) {
        std::vector<Twin> column;
        cards.clear();
        for (int64_t i = 0; i < rows; ++i) {
            auto card = std::make_shared<MyCategoryEditItemLayout>(&s);
            card->myLayoutInit(false, u"en"_s, u"hu"_s, u"N"_s, &listener, false);
            card->myValueInit(table, i);
            column.push_back(card->widget(&s));
            cards.push_back(card);
        }
        return LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT).children(std::move(column));
    });
    showAndSettle(host);
    return secondsSince(start);
}

void BM_EditorRows(benchmark::State &state)
{
    bench::DataFolder folder;
    RowsHost listener;
    const auto table = ownRows(state.range(0));
    double openSeconds = 0, rebuildSeconds = 0, plainSeconds = 0;
    int64_t realised = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        MyCategoryEditListView list;
        list.getMyAdapter()->myInit(table, &listener, &listener, true);
        ViewHost host([&list](WidgetState &s) {
            return ListViewWidget(list, &s).layout_width(View::MATCH_PARENT).layout_height(View::MATCH_PARENT);
        });
        showAndSettle(host);
        openSeconds += secondsSince(start);
        realised = qobject_cast<LazyRowArea *>(host.rootFrame()->elementWidget())->itemsRealised();

        start = Clock::now();
        table->set(0, MyCategoryEditDataStore::WORD1, u"edited %1"_s.arg(state.iterations()));
        host.rebuild();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        rebuildSeconds += secondsSince(start);
        state.PauseTiming();
        plainSeconds += plainColumnSeconds(listener, table, realised);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["x_plain_open"] = openSeconds / plainSeconds;
    state.counters["x_plain_rebuild"] = rebuildSeconds / plainSeconds;
    state.counters["rows_realised"] = double(realised);
    state.counters["plain_ms"] = plainSeconds * 1000 / double(state.iterations());
}
BENCHMARK(BM_EditorRows)->ArgsProduct({bench::sizes({5'000}, 200)})->Unit(benchmark::kMillisecond);

} // namespace
