// The learning engine's round work, each against the plainest way to do comparable work in the
// same run: the word order against std::sort of its keys, wrong-answer completion against one bare
// read of 400 learning rows (with its first call and its own 400-row load beside it), a question of a
// real round against the same read, a session save against one bare commit, and the game texts
// against Base64 of the same bytes.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtilBase64.h"

#include "support/TableFileFixture.h"


#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <random>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::bindText;
using bench::secondsSince;

// --- word order

std::shared_ptr<MyDataStore> learnRows(int64_t n)
{
    std::mt19937_64 gen(7);
    auto rows = std::make_shared<MyDataStore>();
    rows->addColumn(u"word_code"_s, MyDataStore::Kind::Text);
    rows->addColumn(u"displayed"_s, MyDataStore::Kind::Integer);
    rows->addColumn(u"displayed_datetime"_s, MyDataStore::Kind::Text);
    for (int64_t i = 0; i < n; ++i) {
        const int64_t row = rows->addRowWithNulls();
        rows->setValueAt2(Value(QString::number(100000 + int64_t(gen() % 900000))), row, 0);
        rows->setValueAt2(Value(int64_t(gen() % 30)), row, 1);
        if (i % 4 == 0)
            rows->setValueAt2(Value(u"2024-0%1-1%2 10:00:00"_s.arg(1 + gen() % 9).arg(gen() % 10)), row, 2);
    }
    return rows;
}

void BM_WordOrder(benchmark::State &state)
{
    const auto rows = learnRows(state.range(0));
    MyLearnProperties session;
    session.order = u"RANDOM"_s;
    session.displayUnknownCount = 0;
    // The same number of random six-digit keys, sorted with std::sort in the same iterations.
    std::mt19937_64 gen(11);
    std::vector<QString> keys;
    for (int64_t i = 0; i < state.range(0); ++i)
        keys.push_back(QString::number(gen() % 10000).rightJustified(6, u'0'));
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(session.makePlayItemWordCodeV(*rows));
        ours += secondsSince(start);
        std::vector<QString> copy = keys;
        start = Clock::now();
        std::sort(copy.begin(), copy.end());
        baseline += secondsSince(start);
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["ratio"] = ours / baseline;
}
BENCHMARK(BM_WordOrder)->ArgsProduct({bench::sizes({1500, 20000, 100000}, 1500)})->Unit(benchmark::kMillisecond);

// --- wrong-answer completion

// Module "B1" has distinct texts; in "B2" every word reads the same, so no candidate but the first
// is ever taken and all eight passes run.
void putModule(MySysDataDbSQL &db, const QString &module, int64_t firstCode, int64_t words, bool sameTexts)
{
    QString d = u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"%1\"\ncolumns KEY\ntable\n"
                u"property DATASTORE_TYPE \"ENGLISHWORD\"\n"
                u"columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE\n"_s
                    .arg(module);
    for (int64_t i = 0; i < words; ++i) {
        const QString code = QString::number(firstCode + i);
        const QString text = sameTexts ? u"same"_s : u"word "_s + code;
        d += u"row \"%1\" \"%2\" \"%3\" \"\" \"%4\" \"An example.\" null \"Egy p\u00e9lda.\"\n"_s.arg(
            code, module, text, sameTexts ? u"ugyanaz"_s : u"sz\u00f3 "_s + code);
    }
    writeTableFile(MyDbUtil::getDatabasePath() + u'/' + module + u".wl"_s, d);
    const QByteArray moduleBytes = module.toUtf8();
    bench::insertRows(db,
             "INSERT INTO learnword (word_code, module_code, displayed, displayed_datetime, known_datetime, "
             "checked_count, mod_up_id, mod_dev_id) VALUES (?, ?, ?, ?, ?, 0, 0, 0)",
             words, [&](sqlite3_stmt *stmt, int64_t i) {
                 bindText(stmt, 1, QByteArray::number(firstCode + i));
                 bindText(stmt, 2, moduleBytes);
                 sqlite3_bind_int64(stmt, 3, i % 3 == 0 ? 0 : 1 + i % 7);
                 if (i % 3 != 0)
                     bindText(stmt, 4, "2024-01-0" + QByteArray::number(1 + i % 9) + " 10:00:00");
                 else
                     sqlite3_bind_null(stmt, 4);
                 if (i % 3 == 2)
                     bindText(stmt, 5, "2023-06-01 10:00:00");
                 else
                     sqlite3_bind_null(stmt, 5);
             });
    // Every word in the list "ALL"; the selections "S5", "S50" and "S500" hold the first words.
    for (const int64_t size : {words, int64_t(5), int64_t(50), int64_t(500)}) {
        const QByteArray list = size == words ? QByteArray("ALL") : "S" + QByteArray::number(size);
        bench::insertRows(db,
                 "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, mod_up_id, "
                 "mod_dev_id) VALUES (?, ?, ?, 1, 0, 0)",
                 std::min(size, words), [&](sqlite3_stmt *stmt, int64_t i) {
                     bindText(stmt, 1, moduleBytes);
                     bindText(stmt, 2, list);
                     bindText(stmt, 3, QByteArray::number(firstCode + i));
                 });
    }
}

double bareLearnRowQuerySeconds(sqlite3 *db)
{
    return bench::secondsPerCall(
        [&] {
            sqlite3_stmt *stmt = nullptr;
            sqlite3_prepare_v2(db,
                               "SELECT module_code, word_code, displayed, displayed_datetime, known_datetime, "
                               "checked_datetime, checked_count FROM learnword LIMIT 400",
                               -1, &stmt, nullptr);
            int64_t sink = 0;
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < 7; ++c)
                    sink += sqlite3_column_bytes(stmt, c);
            sqlite3_finalize(stmt);
            benchmark::DoNotOptimize(sink);
        },
        1);
}

// A data folder with a module of 20,000 words (600 in a small run) and its selection list: the
// worst case's words share their texts, so the completion refuses many before it has its answers.
struct QuizModule {
    QuizModule(int64_t selection, bool worst, int64_t questionCount)
        : module(worst ? u"B2"_s : u"B1"_s), list(u"S"_s + QString::number(selection))
    {
        const int64_t firstCode = worst ? 200000 : 100000;
        putModule(AppUtil::getSysDataDb(), module, firstCode, bench::smallRun() ? 600 : 20000, worst);
        MyDbUtil::openDatabases();
        for (int64_t i = 0; i < std::min(selection, questionCount); ++i)
            questions.add(Value(QString::number(firstCode + i)));
    }

    bench::DataFolder home;
    QString module;
    QString list;
    MyVector<Value> questions;
};

void BM_CompleteWrongAnswers(benchmark::State &state)
{
    const int64_t answers = state.range(0);
    const QuizModule quiz(state.range(1), state.range(2) != 0, 5);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const QString &module = quiz.module;
    const QString &list = quiz.list;
    const MyVector<Value> &questions = quiz.questions;

    // The completion's own load of the whole module's 400 rows, filtered and ordered as it reads them.
    const double ownQuery = bench::secondsPerCall(
        [&] {
            benchmark::DoNotOptimize(
                db.getLearnWords2(module, std::nullopt, std::nullopt, std::nullopt, {}, true, 400));
        },
        5);

    const int64_t loadedBefore = MyLearnUtil::completionRecordsLoaded;
    double total = 0, baseline = 0, first = -1;
    for (auto _ : state) {
        MyVector<Value> round{questions.get(0)};
        const auto start = Clock::now();
        MyLearnUtil::completeMyWordDataV(answers, round, module, list, std::nullopt, std::nullopt, questions, false,
                                         false, false);
        total += secondsSince(start);
        if (first < 0)
            first = total; // nothing kept yet: every pass loads its rows
        benchmark::DoNotOptimize(round.size());
        baseline += bareLearnRowQuerySeconds(db.handle());
    }
    state.counters["ratio"] = total / baseline;
    state.counters["first_ms"] = first * 1000;
    state.counters["own_query_ms"] = ownQuery * 1000;
    state.counters["records"] =
        double(MyLearnUtil::completionRecordsLoaded - loadedBefore) / double(state.iterations());
}
BENCHMARK(BM_CompleteWrongAnswers)
    ->ArgNames({"answers", "selection", "worst"})
    ->ArgsProduct({{3, 4}, bench::sizes({5, 50, 500}, 5), {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A round of questions as the Choose screen runs it over the selection's words: the shown-count
// statistics of the set-up, the completion, the shown word's learning row and its statistics, and
// every third word a known or unknown mark with its statistics in one transaction. The completion
// is timed against one bare 400-row read in the same iterations; question_ms is the whole question.
void BM_RoundQuestion(benchmark::State &state)
{
    const QuizModule quiz(state.range(0), state.range(1) != 0, 20);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const QString &module = quiz.module;
    const QString &list = quiz.list;
    const MyVector<Value> &questions = quiz.questions;

    int64_t asked = 0;
    double completion = 0, whole = 0, baseline = 0;
    for (auto _ : state) {
        const QString code = questions.get(asked % questions.size()).toString();
        const auto start = Clock::now();
        db.updateLearnStat(u"LEARN_DISPLAYED"_s, module, list, code);
        MyVector<Value> options{Value(code)};
        const auto completing = Clock::now();
        MyLearnUtil::completeMyWordDataV(4, options, module, list, std::nullopt, std::nullopt, questions, false,
                                         false, false);
        completion += secondsSince(completing);
        benchmark::DoNotOptimize(options.size());
        db.addToLearnWordDisplayed(code);
        db.updateLearnStat(u"LEARN_DISPLAYED"_s, module, list, code);
        if (asked % 3 == 0) {
            const bool known = asked % 2 == 0;
            db.runInTransaction([&] {
                if (known)
                    MyKnownRules::levelUp(code);
                else
                    MyKnownRules::levelDown(code);
                db.updateLearnStat(known ? u"LEARN_KNOWN"_s : u"LEARN_UNKNOWN"_s, module, list, code);
            });
        }
        whole += secondsSince(start);
        ++asked;
        baseline += bareLearnRowQuerySeconds(db.handle());
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = completion / baseline;
    state.counters["completion_ms"] = completion / n * 1e3;
    state.counters["question_ms"] = whole / n * 1e3;
    state.counters["bare_read_ms"] = baseline / n * 1e3;
}
BENCHMARK(BM_RoundQuestion)
    ->ArgNames({"selection", "worst"})
    ->ArgsProduct({bench::sizes({5, 500}, 5), {0, 1}})
    ->Unit(benchmark::kMillisecond);

// --- session save

// Every setting away from its default, alternating between two values, so each save writes 28 rows.
void setAll(MyLearnProperties &session, bool flip)
{
    for (bool *flag : {&session.dizeWordMode, &session.dizeExampleMode, &session.withGame5, &session.withStepToNextWord,
                       &session.displayUnknown, &session.displayCheckedExample})
        *flag = false;
    for (bool *flag : {&session.isExampleCheck, &session.displayKnown, &session.displayChecked, &session.withRepeat5,
                       &session.hideEnText, &session.hideHuText, &session.withEnWordInHu})
        *flag = true;
    const int64_t base = flip ? 10 : 20;
    for (int64_t *number :
         {&session.repeatEnWordCount, &session.repeatHuWordCount, &session.repeatEnExampleCount,
          &session.repeatHuExampleCount, &session.repeatMinutes, &session.displayUnknownCount,
          &session.waitBeforeWordRepeats, &session.firstWaitBetweenDiZeWords, &session.waitBetweenDiZeWords,
          &session.waitBeforeExampleRepeats, &session.firstWaitBetweenDiZeExamples, &session.waitBetweenDiZeExamples})
        *number = base + 7;
    session.imageSize = flip ? u"XL"_s : u"XS"_s;
    session.textSize = flip ? u"XL"_s : u"XS"_s;
    session.order = flip ? u"ABC"_s : u"TIME"_s;
}

void BM_SaveParameters(benchmark::State &state)
{
    bench::DataFolder home;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    bench::BareCommit bare(db.handle());
    double baseline = 0;
    for (int i = 0; i < 20; ++i)
        baseline += bare.seconds();
    baseline /= 20;
    MyLearnProperties session;
    bool flip = false;
    double total = 0;
    for (auto _ : state) {
        setAll(session, flip = !flip);
        const auto start = Clock::now();
        session.saveParameters();
        total += secondsSince(start);
    }
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_SaveParameters)->Unit(benchmark::kMillisecond);

// --- game texts

void BM_GameTexts(benchmark::State &state)
{
    const int64_t questions = state.range(0);
    const int64_t players = state.range(1);
    std::mt19937_64 gen(3);
    MyLearnPanelInputs inputs;
    for (int64_t q = 0; q < questions; ++q)
        inputs.wordCodeV->add(Value(QString::number(100000 + q)));
    std::vector<MyLearnPanelResults> results(size_t(players), MyLearnPanelResults(u"LEARNCHOOSE"_s));
    for (auto &player : results)
        for (int64_t q = 0; q < questions; ++q) {
            const QString code = QString::number(100000 + q);
            player.addResult(code, 4, 30000, int64_t(gen() % 30000), int64_t(gen() % 3));
            player.setFirstAnswerWordCode(code, std::nullopt, QString::number(100000 + int64_t(gen() % questions)));
        }
    std::vector<QByteArray> bytes;
    for (const auto &player : results)
        bytes.push_back(player.getXML(u"LEARNCHOOSE"_s, inputs).toUtf8());
    const double baseline = bench::secondsPerCall(
        [&] {
            for (const QByteArray &b : bytes)
                benchmark::DoNotOptimize(QByteArray::fromBase64(b.toBase64()));
        },
        20);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto &player : results) {
            const QString sent = MyUtilBase64::officialStringToBase64(player.getXML(u"LEARNCHOOSE"_s, inputs));
            MyLearnPanelResults read(u"LEARNCHOOSE"_s);
            read.setXML(sent, u"LEARNCHOOSE"_s);
            benchmark::DoNotOptimize(read.getScore());
        }
        total += secondsSince(start);
    }
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_GameTexts)
    ->ArgNames({"questions", "players"})
    ->Args({bench::smallRun() ? 10 : 100, bench::smallRun() ? 3 : 30})
    ->Unit(benchmark::kMillisecond);

} // namespace
