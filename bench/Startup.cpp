#include "db/MySysDataDbSQL.h"

#include "support/TableFileFixture.h"

#include "BenchSizes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QString builtProgram(const QString &relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + relative);
}

// A home whose data folder holds the module files and a system database with the own lists.
void fillHome(const QString &home, int64_t modules, int64_t ownLists)
{
    const QString data = home + QStringLiteral("/Verbalo");
    QDir().mkpath(data + QStringLiteral("/databases"));
    QDir().mkpath(data + QStringLiteral("/CONFIG"));
    QStringList words;
    for (int w = 0; w < 1000; ++w)
        words.append(QStringLiteral("%1").arg(w, 6, 10, QLatin1Char('0')));
    for (int64_t i = 0; i < modules; ++i) {
        const QString code = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
        writeTableFile(data + QStringLiteral("/databases/") + code + QStringLiteral(".wl"),
                       moduleDescription(code, words)
                           + QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORY\"\n"
                                            "columns CATEGORY_CODE NAME\nrow \"C1\" \"One\"\n"));
    }
    MySysDataDbSQL db(data + QStringLiteral("/CONFIG/MySysData.db"), true);
    db.createDb();
    // A closed local port: the update check one second after start-up stays on this machine.
    db.setDbParameter(QStringLiteral("SITE_URL"), QStringLiteral("http://127.0.0.1:9"));
    db.runInTransaction([&] {
        for (int64_t i = 0; i < ownLists; ++i)
            db.execSQL(QStringLiteral("INSERT INTO learncategory (module_code, category_code, name) "
                                      "VALUES ('CUSTOM', 'L%1', 'List %1')")
                           .arg(i));
    });
}

// Seconds from starting the program until it prints the line, then it is stopped.
double timeToLine(const QString &program, const QString &home, const QByteArray &line)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("HOMEPATH"));
    environment.remove(QStringLiteral("USERPROFILE"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const auto start = std::chrono::steady_clock::now();
    process.start(program, {});
    QByteArray output;
    while (!output.contains(line) && process.waitForReadyRead(20'000))
        output += process.readAll();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    process.kill();
    process.waitForFinished(5'000);
    return output.contains(line) ? seconds : -1;
}

// Start-up of the real program to its main window at the module page, in a home with n module
// files and 1,000 own lists (a second start: the first one made the settings and kept its drawn
// pictures), against a bare Qt program that shows one window. The first, cold start is reported
// beside it.
void BM_StartToMainWindow(benchmark::State &state)
{
    const QString program = builtProgram(QStringLiteral("src/lexora"));
    const QString bare = builtProgram(QStringLiteral("tools/lexora-barewindow"));
    if (!QFileInfo::exists(program) || !QFileInfo::exists(bare)) {
        state.SkipWithError("the programs are not built beside the benchmark");
        return;
    }
    QTemporaryDir home;
    fillHome(home.path(), state.range(0), 1000);
    const QByteArray ready = "Main window open at /module";
    const double cold = timeToLine(program, home.path(), ready);
    if (cold < 0) {
        state.SkipWithError("the program did not reach its main window");
        return;
    }
    double programTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double seconds = timeToLine(program, home.path(), ready);
        state.SetIterationTime(seconds);
        programTotal += seconds;
        bareTotal += timeToLine(bare, home.path(), "Window shown");
    }
    state.counters["ratio"] = programTotal / bareTotal;
    state.counters["bare_ms"] = 1000 * bareTotal / double(state.iterations());
    state.counters["cold_ms"] = 1000 * cold;
    state.counters["modules"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_StartToMainWindow)->Apply([](benchmark::internal::Benchmark *b) {
    for (const int64_t n : bench::sizes({6, 30}, 6))
        b->Arg(n);
    b->UseManualTime();
    b->Unit(benchmark::kMillisecond);
});
