// The game history of many stored games: loading the page and showing its first screenful (the
// ids in order, then one row read per card in view) against one bare query of the rows the list
// shows, without their texts of description and results.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "MyAppMainPanel.h"
#include "game/MyGameHistorySubPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/TwinFrame.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using bench::bindText;
using bench::Clock;
using bench::secondsSince;

// Games with descriptions of 20 questions and results of 20 players, as a class's games hold.
void putGames(MySysDataDbSQL &db, int64_t games)
{
    const QByteArray description = "<game module_code=\"Q1VTVE9N\" />\n" + QByteArray(2000, 'g');
    const QByteArray results = "<gamestatus game_status=\"RU5E\" />\n" + QByteArray(6000, 'r');
    bench::insertRows(db,
                      "INSERT INTO learngame (game_id, game_pin, student_nickname, name, image_url, is_quiz, "
                      "orig_module_code, orig_category_code, task_count, player_count, game_xml, expirationdatetime, "
                      "game_result_xml, modify_date, mod_up_id, mod_dev_id) VALUES (?, ?, ?, ?, '', 'N', 'CUSTOM', "
                      "'L', 20, 20, ?, ?, ?, ?, 0, 0)",
                      games, [&](sqlite3_stmt *stmt, int64_t i) {
                          sqlite3_bind_int64(stmt, 1, 1000 + i);
                          bindText(stmt, 2, QByteArray::number(100000 + i));
                          if (i % 2 == 0)
                              sqlite3_bind_null(stmt, 3);
                          else
                              bindText(stmt, 3, "Player " + QByteArray::number(i));
                          bindText(stmt, 4, "Word list " + QByteArray::number(i));
                          bindText(stmt, 5, description);
                          if (i % 3 == 0)
                              bindText(stmt, 6, "2024-06-" + QByteArray::number(10 + i % 18) + " 23:59:59");
                          else
                              sqlite3_bind_null(stmt, 6);
                          bindText(stmt, 7, results);
                          // Dates out of the order of the ids.
                          const int64_t day = (i * 7919) % 28 + 1;
                          bindText(stmt, 8, "2024-05-" + QByteArray(day < 10 ? "0" : "") + QByteArray::number(day)
                                                + " " + QByteArray::number(10 + i % 12) + ":00:00");
                      });
}

// The rows of the list, newest first, without their two long texts, in one statement.
double bareQuerySeconds(sqlite3 *db, int64_t expected, bool &complete)
{
    const auto start = Clock::now();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT game_id, game_pin, student_nickname, name, image_url, is_quiz, quiz_header_xml, "
                       "orig_module_code, orig_category_code, task_count, player_count, expirationdatetime, "
                       "modify_date, mod_up_id, mod_dev_id FROM learngame ORDER BY modify_date DESC",
                       -1, &stmt, nullptr);
    int64_t rows = 0, sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < 15; ++c)
            sink += sqlite3_column_bytes(stmt, c);
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(sink);
    complete = rows == expected;
    return secondsSince(start);
}

int shownCards(QWidget &window)
{
    int cards = 0;
    for (const TwinFrame *frame : window.findChildren<TwinFrame *>())
        if (frame->model() && frame->model()->id == u"gameHistoryCard"_s && frame->isVisible())
            ++cards;
    return cards;
}

// Runs the pending rebuilds and layouts.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void BM_GameHistoryFirstScreen(benchmark::State &state)
{
    const int64_t games = state.range(0);
    bench::DataFolder home;
    MySysDataDbSQL &db = home.db();
    putGames(db, games);
    MyAppMainPanel main;
    main.start();
    main.window().resize(800, 600);
    main.window().show();
    settle();
    main.navigator().pushNamed(u"/game_history"_s);
    settle();
    const auto page = MyGameHistorySubPanel::kept();
    if (!page) {
        state.SkipWithError("the history did not open");
        return;
    }
    double ours = 0, baseline = 0;
    int cards = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        page->loadGameHistoryMainLayout();
        settle();
        ours += secondsSince(start);
        cards = shownCards(main.window());
        if (cards == 0)
            state.SkipWithError("no card was shown");
        bool complete = false;
        baseline += bareQuerySeconds(db.handle(), games, complete);
        if (!complete)
            state.SkipWithError("the bare query missed rows");
    }
    state.counters["ratio"] = ours / baseline;
    state.counters["cards"] = cards;
}
BENCHMARK(BM_GameHistoryFirstScreen)->ArgsProduct({bench::sizes({100, 1000}, 20)})->Unit(benchmark::kMillisecond);

} // namespace
