// The quiz pages: the stand-alone word list with the picture rule, the set-up of one question's
// options, and one countdown tick with its redraw.

#include "db/MyWordData.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnQuizWordList.h"
#include "learn/MyLearnUtil.h"
#include "learn/MyQuizCountdown.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"
#include "uiutilandroid/ViewHost.h"
#include "util/MyDataStore.h"

#include "BenchDataFolder.h"
#include "support/VirtualScheduler.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using bench::Clock;
using bench::secondsSince;

namespace {

// Module "Q1" of the given size in the list "L", with a picture for every word (100 %), every
// other word (50 %) or none, and its learning rows.
void putModule(MySysDataDbSQL &db, int64_t words, int64_t picturePercent)
{
    QString d = u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"Q1\"\ncolumns KEY\ntable\n"
                u"property DATASTORE_TYPE \"ENGLISHWORD\"\n"
                u"columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE\n"_s;
    QString pictureIndex = u"table\nproperty DATASTORE_TYPE \"ENGLISHIMAGE\"\ncolumns WORD_CODE WORD_TYPE\n"_s;
    QString pictureBytes = u"table\nproperty DATASTORE_TYPE \"ENGLISHIMAGECONTENT\"\ncolumns IMG\n"_s;
    for (int64_t i = 0; i < words; ++i) {
        const QString code = QString::number(100000 + i);
        d += u"row \"%1\" \"Q1\" \"word %1\" \"\" \"szo %1\" null null null\n"_s.arg(code);
        if (picturePercent == 100 || (picturePercent == 50 && i % 2 == 0)) {
            pictureIndex += u"row \"%1\" \"IMAGE\"\n"_s.arg(code);
            pictureBytes += u"row bytes:89504e47\n"_s;
        }
    }
    const QString folder = MyDbUtil::getDatabasePath() + u'/';
    writeTableFile(folder + u"Q1.wl"_s, d);
    writeTableFile(folder + u"Q1_img.imgx"_s, pictureIndex + pictureBytes);
    bench::insertRows(db,
                      "INSERT INTO learnword (word_code, module_code, displayed, checked_count, mod_up_id, mod_dev_id) "
                      "VALUES (?, 'Q1', 0, 0, 0, 0)",
                      words, [](sqlite3_stmt *stmt, int64_t i) { bench::bindText(stmt, 1, QByteArray::number(100000 + i)); });
    bench::insertRows(db,
                      "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, mod_up_id, "
                      "mod_dev_id) VALUES ('Q1', 'L', ?, 1, 0, 0)",
                      words, [](sqlite3_stmt *stmt, int64_t i) { bench::bindText(stmt, 1, QByteArray::number(100000 + i)); });
    MyDbUtil::resetRegistry();
    MyDbUtil::openDatabases();
}

std::shared_ptr<MyLearnProperties> pictureSession(const QString &list)
{
    auto session = std::make_shared<MyLearnProperties>();
    session->moduleCategorySubCategory = MyModuleCategorySubCategory(u"Q1"_s, list, u"Quiz"_s, std::nullopt);
    session->dizeWordMode = true;
    session->hideHuText = true;
    session->order = u"ABC"_s;
    return session;
}

// Ratio: the stand-alone list of Choose (cut to the round's size) or Pair with the picture rule
// against the bare row query of the same selection.
void BM_StandaloneListWithPictureRule(benchmark::State &state)
{
    const int64_t words = state.range(0);
    const int64_t pictures = state.range(1);
    const bool choose = state.range(2) != 0;
    bench::DataFolder home;
    putModule(home.db(), words, pictures);
    const auto session = pictureSession(u"L"_s);
    double total = 0, baseline = 0;
    int64_t kept = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const auto bare = MyLearnExerciseSubPanel::getRoundRows(*session);
        baseline += secondsSince(start);
        benchmark::DoNotOptimize(bare->getRowCount());
        start = Clock::now();
        const auto rows = MyLearnExerciseSubPanel::getRoundRows(*session);
        kept = MyLearnQuizWordList::roundWordCodes(*session, *rows, {true, choose}).size();
        total += secondsSince(start);
    }
    state.counters["ratio"] = total / baseline;
    state.counters["baseline_ms"] = baseline * 1000 / double(state.iterations());
    state.counters["kept"] = double(kept);
}
BENCHMARK(BM_StandaloneListWithPictureRule)
    ->ArgNames({"words", "pictures", "choose"})
    ->ArgsProduct({bench::sizes({1000, 10000}, 200), {0, 50, 100}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Ratio: one question's options completed from a pool (the list "P<n>") against loading the
// question's own word record.
void BM_QuestionSetUp(benchmark::State &state)
{
    const int64_t pool = state.range(0);
    bench::DataFolder home;
    putModule(home.db(), pool, 0);
    const QString question = u"100000"_s;
    MyVector<Value> questions{Value(question)};
    double total = 0, baseline = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto own = std::make_shared<MyWordData>(question);
        own->initFull();
        baseline += secondsSince(start);
        start = Clock::now();
        MyVector<Value> options{Value(own)};
        MyLearnUtil::completeMyWordDataV(4, options, u"Q1"_s, u"L"_s, std::nullopt, std::nullopt, questions, false,
                                         false, false);
        total += secondsSince(start);
        benchmark::DoNotOptimize(options.size());
    }
    state.counters["ratio"] = total / baseline;
    state.counters["baseline_ms"] = baseline * 1000 / double(state.iterations());
}
BENCHMARK(BM_QuestionSetUp)->ArgsProduct({bench::sizes({10, 100, 10000}, 10)})->Unit(benchmark::kMillisecond);

// A page of rows of texts with the countdown row at its foot.
struct TimedPage {
    std::vector<std::unique_ptr<TextView>> texts;
    MyQuizCountdown countdown{30};

    explicit TimedPage(int64_t rows)
    {
        for (int64_t i = 0; i < rows; ++i) {
            texts.push_back(std::make_unique<TextView>());
            texts.back()->setText(u"Word %1"_s.arg(i));
        }
    }
    Twin build(WidgetState &s)
    {
        std::vector<Twin> children;
        for (const auto &text : texts)
            children.push_back(LinearLayoutWidget(&s).layout_width(View::MATCH_PARENT).children(
                {TextViewWidget(&s).textView(*text).fontSize(16), SpaceWidget(0, &s).layout_width(View::MATCH_PARENT)}));
        children.push_back(ProgressBarWidget(&s)
                               .progressBar(countdown.timerProgressBar)
                               .layout_width(View::MATCH_PARENT)
                               .layout_height(20));
        children.push_back(TextViewWidget(&s).textView(countdown.timerTextView));
        return LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT).children(std::move(children));
    }
};

// Ratio: one countdown tick with the redraw it asks for against one rebuild of the same page with
// nothing changed; at most 1.2 is expected.
void BM_CountdownTick(benchmark::State &state)
{
    VirtualScheduler &time = installVirtualScheduler();
    MyQuizCountdown::setMonotonicClock([&time] { return time.nowMs(); });
    TimedPage page(state.range(0));
    ViewHost host([&page](WidgetState &s) { return page.build(s); });
    host.resize(800, 600);
    host.show();
    page.countdown.runTick = [&host](const MyQuizCountdown::Action &tick) {
        tick();
        host.rebuild();
    };
    page.countdown.startTimeTimer();
    double ticks = 0, rebuilds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        host.rebuild();
        rebuilds += secondsSince(start);
        start = Clock::now();
        time.advance(MyTimer::periodMs);
        ticks += secondsSince(start);
        if (!page.countdown.isRunning())
            page.countdown.startTimeTimer();
    }
    state.counters["ratio"] = ticks / rebuilds;
    state.counters["rebuild_ms"] = rebuilds * 1000 / double(state.iterations());
    MyQuizCountdown::setMonotonicClock({});
}
BENCHMARK(BM_CountdownTick)->ArgsProduct({bench::sizes({20, 200}, 20)})->Unit(benchmark::kMicrosecond);

} // namespace
