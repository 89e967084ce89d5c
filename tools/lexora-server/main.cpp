// lexora-server: the project's stand-in for the maker's servers on 127.0.0.1.

#include "lexora-server/StandInServer.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

const char *const usage = R"usage(usage: lexora-server --data DIR [--port N]

Stands in for the maker's web site and sync server on 127.0.0.1, so the program's online road
can be tried on one machine. Listens on port N (else a free port), prints
"listening on http://127.0.0.1:N" and then one line per request: its method, its path and, for
"index.php", its "code" and "operation" (no other value of a request is printed).

DIR holds:
  lexora-server.sqlite  the server's state, made on the first start: accounts, the record of
                        every request (tables "request" and "request_value"; password forms by
                        name only), and faults to inject: a row of table "fault" (path, code,
                        operation, kind "drop", "silent" or "answer" with its status and body,
                        remaining: how many requests it takes, -1 for every one) answers the
                        requests of its route in place of the server
  lexora-server.sqlite  the server's state: accounts, the teacher games and their players, the
                        record of every request, faults to inject (table "fault"); made on the
                        first start
  pictures/             the pictures the picture search finds: a picture is found when every word
                        of the query is part of its file name (".jpg", ".jpeg", ".png", ".gif",
                        ".webp")
  catalogue/            the parts of the module catalogue, one "<source>" of "<module>" elements
                        per "*.xml" file, read at each request; the start list
                        "download/module/hu_files.xml" names every part, dated by its file's
                        modification time, so touching a file makes the program fetch the
                        catalogue again at its next refresh; while it holds no part, one part
                        is made from the archives of modules/
  modules/              the module archives (ZIP files of module files), each served under
                        "modules/<name>"; a catalogue record names one as "modules/A1.zip" or by
                        its absolute address. The download counter ("code=downloads.php") is
                        answered and recorded with its file name
  recomms/              the parts of the recommended shared lists, one "<source>" of "<recomm>"
                        groups of "<item>" elements per "*.xml" file, listed the same way in
                        "download/module/recomms.xml"
  news/                 the public news, one "<source>" of "<blog>" messages per "*.xml" file,
                        listed the same way in "download/module/blogs.xml"; the personal feed
                        answers the "<blog>" elements of table "personal_news" (email, body) of
                        lexora-server.sqlite to the account, once its "pwbc" checks
  syncimages/           the pictures installations uploaded before their synchronisation
                        ("sync/imageupload.php"), served under "syncimages/"; made on the first
                        upload. The synchronised rows themselves live in lexora-server.sqlite,
                        per account; the rows of its table "sync_ask" (email, what: "full_upload"
                        or "ask_for_delete") go into the account's next CONNECT reply, and the
                        setting "pass_size" of its table "sync_setting" sets the rows per
                        download pass (500). An own list an account synchronised with the
                        shared state "Y" is a shared list: "sync/search.php" finds it by the
                        words of its name, description, folder name and tags, and
                        "sync/downloadshared.php" answers its entries with the texts of its own
                        words; "sync/downloaded.php" is only recorded

Pointing an installation at it: while the program is closed, set the two server addresses in its
settings table (the data folder is ~/Verbalo unless the Windows variables say otherwise):
  sqlite3 ~/Verbalo/CONFIG/MySysData.db "INSERT OR REPLACE INTO dbparameter (name, value) VALUES
    ('SITE_URL', 'http://127.0.0.1:N'), ('SYNC_SERVER_URL', 'http://127.0.0.1:N/')"
Deleting the two rows returns it to the maker's servers.
)usage";

struct Arguments {
    QString dataDir;
    quint16 port = 0;
};

// None after printing why (or the usage for --help); the exit code goes to `code`.
std::optional<Arguments> parse(const QStringList &args, int &code)
{
    Arguments parsed;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == u"--help" || arg == u"-h") {
            std::fputs(usage, stdout);
            code = 0;
            return std::nullopt;
        }
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--data" && hasValue) {
            parsed.dataDir = args[++i];
        } else if (arg == u"--port" && hasValue) {
            bool ok = false;
            const uint port = args[++i].toUInt(&ok);
            if (!ok || port == 0 || port > 65535) {
                std::fprintf(stderr, "lexora-server: not a port: %s\n", qPrintable(args[i]));
                code = 2;
                return std::nullopt;
            }
            parsed.port = quint16(port);
        } else {
            std::fprintf(stderr, "lexora-server: unknown argument: %s\n%s", qPrintable(arg), usage);
            code = 2;
            return std::nullopt;
        }
    }
    if (parsed.dataDir.isEmpty()) {
        std::fprintf(stderr, "lexora-server: --data DIR is missing\n%s", usage);
        code = 2;
        return std::nullopt;
    }
    return parsed;
}

void printLine(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int code = 0;
    const std::optional<Arguments> args = parse(QCoreApplication::arguments(), code);
    if (!args)
        return code;
    try {
        StandInServer server({.dataDir = args->dataDir, .port = args->port});
        server.setRequestListener(printLine);
        printLine(QStringLiteral("listening on ") + server.siteUrl());
        return app.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "lexora-server: %s\n", error.what());
        return 1;
    }
}
