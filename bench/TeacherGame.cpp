// The teacher game's work that grows with data, each against the plainest comparable work in the
// same run: creating a game (drawing the questions and their wrong answers) against drawing as
// many words in one query, and reading a statistics reply against tokenizing it and decoding its
// Base64 values, and analysing the answers of a pair game against one plain pass that counts the
// same answers.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "game/MyGameAnalysis.h"
#include "game/MyGameTeacherSubPanel.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "util/MyHTMLParser.h"
#include "util/MyTask.h"
#include "util/MyUtilBase64.h"

#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using bench::bindText;
using bench::Clock;
using bench::secondsSince;

// An own list "L" of that many own words, a third of them shown before.
void putOwnList(MySysDataDbSQL &db, int64_t words)
{
    const auto code = [](int64_t i) { return "W==word" + QByteArray::number(i) + "==szo" + QByteArray::number(i); };
    bench::insertRows(db,
                      "INSERT INTO learnword (word_code, module_code, displayed, displayed_datetime, checked_count, "
                      "mod_up_id, mod_dev_id) VALUES (?, 'CUSTOM', ?, ?, 0, 0, 0)",
                      words, [&](sqlite3_stmt *stmt, int64_t i) {
                          bindText(stmt, 1, code(i));
                          sqlite3_bind_int64(stmt, 2, i % 3 == 0 ? 1 : 0);
                          if (i % 3 == 0)
                              bindText(stmt, 3, "2024-01-0" + QByteArray::number(1 + i % 9) + " 10:00:00");
                          else
                              sqlite3_bind_null(stmt, 3);
                      });
    bench::insertRows(db,
                      "INSERT INTO learnwordext (word_code, word1, word2, word1_search, word2_search, mod_up_id, "
                      "mod_dev_id) VALUES (?, ?, ?, ?, ?, 0, 0)",
                      words, [&](sqlite3_stmt *stmt, int64_t i) {
                          bindText(stmt, 1, code(i));
                          bindText(stmt, 2, "word" + QByteArray::number(i));
                          bindText(stmt, 3, "szo" + QByteArray::number(i));
                          bindText(stmt, 4, "word" + QByteArray::number(i));
                          bindText(stmt, 5, "szo" + QByteArray::number(i));
                      });
    bench::insertRows(db,
                      "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, mod_up_id, "
                      "mod_dev_id) VALUES ('CUSTOM', 'L', ?, ?, 0, 0)",
                      words, [&](sqlite3_stmt *stmt, int64_t i) {
                          bindText(stmt, 1, code(i));
                          sqlite3_bind_int64(stmt, 2, i);
                      });
}

// As many random words of the list, with their texts, in one query.
double drawInOneQuerySeconds(sqlite3 *db, int64_t count)
{
    const auto start = Clock::now();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT w.word_code, e.word1, e.word2 FROM learncategory_detail d JOIN learnword w ON "
                       "w.word_code = d.word_code JOIN learnwordext e ON e.word_code = d.word_code WHERE "
                       "d.module_code = 'CUSTOM' AND d.category_code = 'L' ORDER BY random() LIMIT ?",
                       -1, &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, count);
    int64_t sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < 3; ++c)
            sink += sqlite3_column_bytes(stmt, c);
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(sink);
    return secondsSince(start);
}

// A choose game against the computer: the questions with three wrong answers each, no server.
void BM_CreateGame(benchmark::State &state)
{
    const int64_t tasks = state.range(0);
    const int64_t rows = state.range(1);
    bench::DataFolder home;
    MySysDataDbSQL &db = home.db();
    putOwnList(db, rows);
    MyAppMainPanel main;
    auto page = std::make_shared<MyGameTeacherSubPanel>(main, false);
    RadioButton::setGroup({&page->learnChooseDizeRadioButton, &page->learnChooseHuenRadioButton,
                           &page->learnPairRadioButton, &page->learnWriteRadioButton});
    page->learnChooseDizeRadioButton.setChecked(true);
    page->moduleCategorySubCategory = MyModuleCategorySubCategory(u"CUSTOM"_s, u"L"_s, u"List"_s, std::nullopt);
    page->againstComputerOpponents = true;
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        page->taskCount = tasks;
        auto start = Clock::now();
        detach(page->createGame());
        ours += secondsSince(start);
        if (page->learnPanelInputs->wordCodeV->size() != std::min(tasks, rows))
            state.SkipWithError("the game did not get its questions");
        baseline += drawInOneQuerySeconds(db.handle(), tasks);
    }
    state.counters["ratio"] = ours / baseline;
}
BENCHMARK(BM_CreateGame)
    ->ArgsProduct({bench::sizes({5, 50, 300}, 5), bench::sizes({1000, 20000}, 1000)})
    ->Unit(benchmark::kMillisecond);

// A statistics reply of that many finished players, each with a result text of that many answers.
QString statisticsReply(int64_t players, int64_t questions)
{
    MyLearnPanelInputs inputs;
    MyLearnPanelResults results(u"LEARNCHOOSE"_s);
    for (int64_t q = 0; q < questions; ++q) {
        const QString code = u"W==word%1==szo%1"_s.arg(q);
        inputs.wordCodeV->add(Value(code));
        results.addResult(code, 4, 30000, 4000 + q * 100, q % 3);
    }
    const QString resultText = MyUtilBase64::officialStringToBase64(results.getXML(u"LEARNCHOOSE"_s, inputs));
    QString reply = u"<gamestatus game_status=\"START\" />\n"_s;
    for (int64_t p = 0; p < players; ++p)
        reply += u"<gamestatlogin nickname=\""_s + MyUtilBase64::officialStringToBase64(u"Player %1"_s.arg(p))
                 + u"\" host1=\""_s + MyUtilBase64::officialStringToBase64(u"pc-%1"_s.arg(p))
                 + u"\" host2=\"\" result_count=\"1\" game_score=\""_s + QString::number(500 + p)
                 + u"\" game_result=\""_s + resultText + u"\" />\n"_s;
    return reply;
}

// The same reply tokenized, every Base64 value decoded and the result texts tokenized too.
void tokenizeAndDecode(const QString &reply)
{
    MyHTMLParser parser;
    parser.decodeText = false;
    parser.parse(reply);
    int64_t sink = 0;
    for (const MyHtmlElementPtr &element : *parser.elements())
        for (const char16_t *name : {u"nickname", u"host1", u"game_result"})
            if (const auto value = element->getAttributeValue(QString::fromUtf16(name))) {
                const QString text = MyUtilBase64::officialBase64ToString(*value);
                if (name == std::u16string_view(u"game_result")) {
                    MyHTMLParser results;
                    results.parse(text);
                    sink += results.elements()->size();
                }
                sink += text.size();
            }
    benchmark::DoNotOptimize(sink);
}

void BM_ReadStatistics(benchmark::State &state)
{
    const QString reply = statisticsReply(state.range(0), state.range(1));
    bench::DataFolder home;
    MyAppMainPanel main;
    auto page = std::make_shared<MyGameTeacherSubPanel>(main, false);
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        page->importGameStatisticsXML(reply);
        ours += secondsSince(start);
        if (page->finishedResultsV.size() != size_t(state.range(0)))
            state.SkipWithError("the reply's players were not read");
        start = Clock::now();
        tokenizeAndDecode(reply);
        baseline += secondsSince(start);
    }
    state.counters["ratio"] = ours / baseline;
}
BENCHMARK(BM_ReadStatistics)
    ->ArgsProduct({bench::sizes({10, 50, 200}, 10), bench::sizes({10, 50}, 10)})
    ->Unit(benchmark::kMillisecond);

// A pair game of that many questions, five cards each, and that many players who each paired
// every card, one in three wrongly.
struct PairGame {
    MyLearnPanelInputs inputs;
    MyVector<QString> nicknames;
    std::vector<std::shared_ptr<MyLearnPanelResults>> results;
    std::vector<std::pair<QString, QString>> cards; // group code, card code

    PairGame(int64_t players, int64_t questions)
    {
        for (int64_t q = 0; q < questions; ++q) {
            const auto word = [q](int64_t i) {
                const QString n = QString::number(q * 5 + i);
                return MyWordData::fromQuiz(u"c"_s + n, u"en"_s + n, u"hu"_s + n, Value(), std::nullopt);
            };
            const auto question = word(0);
            inputs.wordCodeV->add(Value(question));
            auto wrong = std::make_shared<MyVector<Value>>();
            cards.emplace_back(*question->wordCode, *question->wordCode);
            for (int64_t i = 1; i < 5; ++i) {
                const auto companion = word(i);
                wrong->add(Value(companion));
                cards.emplace_back(*question->wordCode, *companion->wordCode);
            }
            inputs.wrongAnswerHashMap->put(*question->wordCode, wrong);
        }
        for (int64_t p = 0; p < players; ++p) {
            nicknames.add(u"Player %1"_s.arg(p));
            auto result = std::make_shared<MyLearnPanelResults>(u"LEARNPAIR"_s);
            for (size_t c = 0; c < cards.size(); ++c) {
                const auto &[group, card] = cards[c];
                const bool wrong = (c + size_t(p)) % 3 == 0;
                result->setFirstAnswerWordCode(group, card, wrong ? cards[c - c % 5].second : card);
            }
            results.push_back(std::move(result));
        }
    }
};

void BM_AnalyseAnswers(benchmark::State &state)
{
    const PairGame game(state.range(0), state.range(1));
    MyGameAnalysis::Game input;
    input.learnMode = u"LEARNPAIR"_s;
    input.inputs = &game.inputs;
    input.nicknames = &game.nicknames;
    input.results = &game.results;
    input.ownNickname = u"Player 0"_s;
    input.didNotAnswer = u"Didn't answer"_s;
    input.typingError = u"Typing error"_s;
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const MyGameAnalysis analysis(input);
        ours += secondsSince(start);
        if (analysis.rows().size() != game.cards.size())
            state.SkipWithError("a card is missing");
        start = Clock::now();
        int64_t counted = 0;
        for (const auto &[group, card] : game.cards) {
            QHash<QString, int64_t> counts;
            for (const auto &result : game.results)
                if (const auto answer = result->getFirstAnswerWordCode(group, card))
                    ++counts[*answer];
            counted += counts.size();
        }
        benchmark::DoNotOptimize(counted);
        baseline += secondsSince(start);
    }
    state.counters["ratio"] = ours / baseline;
}
BENCHMARK(BM_AnalyseAnswers)
    ->ArgsProduct({bench::sizes({50, 200}, 10), bench::sizes({50}, 5)})
    ->Unit(benchmark::kMillisecond);

} // namespace
