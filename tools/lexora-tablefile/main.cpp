// lexora-tablefile: writes table files from a plain-text description and dumps table files
// through the program's own reader.

#include "util/MyException.h"
#include "util/TableFileDescription.h"
#include "util/TableFileWriter.h"

#include "TableFileDump.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {

const char *const USAGE = R"(Usage:
  lexora-tablefile write DESCRIPTION OUTPUT   makes the table file OUTPUT from the text file DESCRIPTION
  lexora-tablefile dump FILE                  prints every table of FILE: attributes, properties, rows
  lexora-tablefile --help                     this text and the description syntax

dump reads the file with the program's own reader and exits with 1 and the reader's message when
the file is damaged.

)";

int write(const QString &descriptionPath, const QString &outputPath)
{
    QFile in(descriptionPath);
    if (!in.open(QIODevice::ReadOnly))
        throw MyFileSystemError(QStringLiteral("Cannot read ") + descriptionPath + QStringLiteral(": ") +
                                in.errorString());
    const auto tables = TableFileDescription::parse(QString::fromUtf8(in.readAll()));
    TableFileWriter::writeFile(tables, outputPath);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == u"--help" || args.value(0) == u"-h") {
        out << USAGE << TableFileDescription::syntaxHelp();
        return 0;
    }
    try {
        if (args.size() == 3 && args.at(0) == u"write")
            return write(args.at(1), args.at(2));
        if (args.size() == 2 && args.at(0) == u"dump")
            return TableFileDump::dump(args.at(1), out);
    } catch (const MyException &e) {
        out.flush();
        err << "lexora-tablefile: " << e.message() << Qt::endl;
        return 1;
    }
    err << USAGE;
    return 2;
}
