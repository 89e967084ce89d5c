#include "support/TableFileFixture.h"

#include "util/TableFileDescription.h"
#include "util/TableFileWriter.h"

QString writeTableFile(const QString &path, const QString &description)
{
    TableFileWriter::writeFile(TableFileDescription::parse(description), path);
    return path;
}

QString moduleDescription(const QString &code, const QStringList &wordCodes, const QString &minProgramVersion)
{
    QString d = QStringLiteral("table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"%1\"\n").arg(code);
    if (!minProgramVersion.isEmpty())
        d += QStringLiteral("property MIN_ANDROID_PROGRAM_VERSION \"%1\"\n").arg(minProgramVersion);
    d += QStringLiteral("columns KEY\ntable\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE US_WORD\n");
    for (const QString &word : wordCodes)
        d += QStringLiteral("row \"%1\" \"word %1\"\n").arg(word);
    return d;
}
