// Qt ends the program with exit(1) from inside its event loop when the display connection breaks.
// The program must then end with that code: no crash in the teardown of its windows, no
// sanitizer report. Run without arguments, this program starts itself with "--run" in a fresh
// home folder, waits for it, and passes only when that run ended with code 1 and no signal.

#include "MyAppMainPanel.h"
#include "SplashApp.h"

#include <QApplication>
#include <QByteArray>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a sanitizer report ends with, so that it cannot pass for the program's own code 1.
constexpr int sanitizerExitCode = 86;

int runProgramAndExitFromItsEventLoop(int argc, char **argv)
{
    QApplication app(argc, argv);
    startSplashApp();
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (myAppMainPanel && myAppMainPanel->window().isVisible())
            std::exit(1);
    });
    poll->start(10);
    QApplication::exec();
    std::fputs("the event loop ended without the main window\n", stderr);
    return 3;
}

void appendOption(const char *variable, const char *option)
{
    QByteArray value = qgetenv(variable);
    if (!value.isEmpty())
        value += ':';
    qputenv(variable, value + option);
}

int checkTheRun(const char *self)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        qputenv("HOME", home.path().toLocal8Bit());
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOWNLOAD_DIR"})
            qunsetenv(variable);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QByteArray code = "exitcode=" + QByteArray::number(sanitizerExitCode);
        appendOption("ASAN_OPTIONS", code.constData());
        appendOption("UBSAN_OPTIONS", code.constData());
        execl(self, self, "--run", static_cast<char *>(nullptr));
        _exit(2);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return 2;
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "the program ended by signal %d\n", WTERMSIG(status));
        return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
        std::fprintf(stderr, "the program ended with code %d, not 1\n", WEXITSTATUS(status));
        return 1;
    }
    return 0;
}

} // namespace

// Font configuration is freed by Qt's own teardown, which exit() skips; what it keeps then is the
// system library's, not the program's.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--run") == 0)
        return runProgramAndExitFromItsEventLoop(argc, argv);
    return checkTheRun("/proc/self/exe");
}
