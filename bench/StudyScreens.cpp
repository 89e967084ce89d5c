// The study pages' work, each against the plainest comparable work in the same run: a stand-alone
// round's load (rows, order and first step, with and without the step's statistics write) against
// the bare row query of the selection, one Tell step against one full load of its word, the two
// statistics writes of a shown word against one bare commit, and a learner's mark as a screen
// makes it (level and statistics) against one bare commit.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "MyAppMainPanel.h"
#include "db/MyLearnWordStates.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnTellSubPanel.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "prgutil/MyDbUtil.h"

#include "support/FakeAudioPlayer.h"
#include "support/CommitCounter.h"
#include "support/FakeSpeechEngine.h"
#include "support/TableFileFixture.h"
#include "support/VirtualScheduler.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::bindText;
using bench::secondsSince;

constexpr int64_t firstCode = 100000;

// The module "S1" of the given number of words, each with three meanings and their examples, all
// in the list "ALL" with learning rows.
void putModule(MySysDataDbSQL &db, int64_t words)
{
    QString d = u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"S1\"\ncolumns KEY\ntable\n"
                u"property DATASTORE_TYPE \"ENGLISHWORD\"\n"
                u"columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE\n"_s;
    for (int64_t i = 0; i < words; ++i)
        d += u"row \"%1\" \"S1\" \"ice cream %1 (colloquial)\" \"\" \"1. fagylalt 2. j\u00e9gkr\u00e9m 3. t\u00f6lcs\u00e9r\" "
             u"null \"1. I like ice cream. 2. Two, please. 3. A cone.\" \"1. Szeretem. 2. Kett\u0151t k\u00e9rek. "
             u"3. Egy t\u00f6lcs\u00e9r.\"\n"_s.arg(firstCode + i);
    writeTableFile(MyDbUtil::getDatabasePath() + u"/S1.wl"_s, d);
    bench::insertRows(db,
                      "INSERT INTO learnword (word_code, module_code, displayed, displayed_datetime, checked_count, "
                      "mod_up_id, mod_dev_id) VALUES (?, 'S1', ?, ?, 0, 0, 0)",
                      words, [](sqlite3_stmt *stmt, int64_t i) {
                          bindText(stmt, 1, QByteArray::number(firstCode + i));
                          sqlite3_bind_int64(stmt, 2, i % 5);
                          bindText(stmt, 3, "2024-01-0" + QByteArray::number(1 + i % 9) + " 10:00:00");
                      });
    bench::insertRows(db,
                      "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, "
                      "mod_up_id, mod_dev_id) VALUES ('S1', 'ALL', ?, ?, 0, 0)",
                      words, [](sqlite3_stmt *stmt, int64_t i) {
                          bindText(stmt, 1, QByteArray::number(firstCode + i));
                          sqlite3_bind_int64(stmt, 2, i + 1);
                      });
    MyDbUtil::openDatabases();
}

MyModuleCategorySubCategory allWords()
{
    return MyModuleCategorySubCategory(u"S1"_s, u"ALL"_s, u"All"_s, std::nullopt);
}

// The main window and a Tell page on fake players, over the data folder.
struct TellPage {
    TellPage()
        : scheduler(installVirtualScheduler()), audio(installFakeAudio(scheduler)), speech(installFakeSpeech(scheduler)),
          page(MyLearnExerciseSubPanel::create<MyLearnTellSubPanel>(main))
    {
        page->learnProperties->fillParametersFromSavedParameters(u"LEARNTELL"_s, u"S1"_s);
        page->learnProperties->moduleCategorySubCategory = allWords();
        page->learnProperties->order = u"ABC"_s;
        page->learnProperties->displayUnknownCount = 0;
    }
    VirtualScheduler &scheduler;
    FakeAudio &audio;
    FakeSpeech &speech;
    MyAppMainPanel main;
    std::shared_ptr<MyLearnTellSubPanel> page;
};

void BM_StandaloneRoundLoad(benchmark::State &state)
{
    bench::DataFolder home;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    putModule(db, state.range(0));
    TellPage tell;
    // Without stats the first step writes no statistics event: its cost is the disk's sync, which
    // the statistics case measures against a bare commit.
    tell.page->learnProperties->gameMode = state.range(1) == 0;
    const MyLearnWordStates filters;  // the session's filters select every word here
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        tell.page->loadLearnTellSubPanel(allWords());
        tell.page->fillCurPlayList(0, 0);
        ours += secondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(db.getLearnWords3(allWords(), std::nullopt, filters, true, 0)->getRowCount());
        baseline += secondsSince(start);
    }
    if (tell.page->learnPanelInputs->wordCodeV->size() != state.range(0))
        state.SkipWithError("the round does not hold every word");
    state.counters["ratio"] = ours / baseline;
}
BENCHMARK(BM_StandaloneRoundLoad)
    ->ArgNames({"words", "stats"})
    ->ArgsProduct({bench::sizes({1000, 10000, 30000}, 200), {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_TellStep(benchmark::State &state)
{
    bench::DataFolder home;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    putModule(db, 100);
    TellPage tell;
    tell.page->loadLearnTellSubPanel(allWords());
    // The step's statistics writes are measured on their own below.
    tell.page->learnProperties->gameMode = true;
    double ours = 0, baseline = 0;
    int64_t meaning = 0;
    for (auto _ : state) {
        tell.page->playMp3->operationV.removeAllElements();
        auto start = Clock::now();
        tell.page->fillCurPlayList(0, meaning = (meaning + 1) % 3);
        ours += secondsSince(start);
        start = Clock::now();
        MyWordData word(QString::number(firstCode));
        word.initFull();
        benchmark::DoNotOptimize(word.huWordV);
        baseline += secondsSince(start);
    }
    state.counters["ratio"] = ours / baseline;
}
BENCHMARK(BM_TellStep)->Unit(benchmark::kMillisecond);

void BM_ShownWordStatistics(benchmark::State &state)
{
    bench::DataFolder home;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const int64_t modules = state.range(0);
    for (int64_t m = 0; m < modules; ++m)
        db.updateLearnStat(u"LEARN_DISPLAYED"_s, u"M%1"_s.arg(m), u"L1"_s, u"1"_s);
    bench::BareCommit bare(db.handle());
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        // Every module's session of today open again, as after a day of learning in all of them.
        db.execSQL(u"UPDATE learn_stat SET last_operation='LEARN_DISPLAYED'"_s, {});
        const auto start = Clock::now();
        db.updateLearnStat(u"LEARN_DISPLAYED"_s, u"M0"_s, u"L1"_s, u"1"_s);
        db.updateLearnStat(u"LEARN_DISPLAYED"_s, u"M0"_s, u"L1"_s, u"1"_s);
        ours += secondsSince(start);
        baseline += bare.seconds();
    }
    state.counters["ratio"] = ours / baseline;
}
BENCHMARK(BM_ShownWordStatistics)
    ->ArgNames({"modules"})
    ->ArgsProduct({bench::sizes({6, 20, 50}, 6)})
    ->Unit(benchmark::kMillisecond);

// CPU time of this thread: the work itself, whatever the disk's syncs cost.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The frame's known and unknown marks in turn on the Tell page's word, held by 1, 10 or 50 lists
// that each have their counters: the level moves between shown and known, the day's statistics
// follow, as a learner's press makes them.
void BM_LearningStep(benchmark::State &state)
{
    bench::DataFolder home;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    putModule(db, 20);
    const int64_t lists = state.range(0);
    const QString word = QString::number(firstCode);
    db.runInTransaction([&] {
        for (int64_t i = 1; i < lists; ++i)
            db.setLearnCategoryDetail(u"S1"_s, u"L%1"_s.arg(i), word, 1, std::nullopt, 0, 0);
        for (int64_t i = 0; i < lists; ++i)
            db.setLearnCategory2(u"S1"_s, i == 0 ? u"ALL"_s : u"L%1"_s.arg(i), {});
    });
    TellPage tell;
    tell.page->loadLearnTellSubPanel(allWords());
    tell.page->fillCurPlayList(0, 0);
    bench::BareCommit bare(db.handle());
    bool known = false;
    double total = 0, baseline = 0, cpu = 0;
    int64_t commitCount = 0;
    for (auto _ : state) {
        known = !known;
        const CommitCounter commits(db.handle());
        const double cpuStart = threadCpuSeconds();
        const auto start = Clock::now();
        if (known)
            tell.page->operation_KNOWN_WORD();
        else
            tell.page->operation_UNKNOWN_WORD();
        const double step = secondsSince(start);
        cpu += threadCpuSeconds() - cpuStart;
        commitCount += commits.count();
        state.SetIterationTime(step);
        total += step;
        baseline += bare.seconds();
    }
    if (db.isLearnWordKnown(word) != known)
        state.SkipWithError("the mark did not move the level");
    const double n = double(state.iterations());
    state.counters["commits"] = double(commitCount) / n;
    state.counters["cpu_ms"] = cpu / n * 1e3;
    state.counters["bare_commit_ms"] = baseline / n * 1e3;
    state.counters["ratio"] = total / baseline;
}
BENCHMARK(BM_LearningStep)->ArgsProduct({bench::sizes({1, 10, 50}, 10)})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
