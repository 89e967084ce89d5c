#include "edit/MyCategoryEditTextImport.h"

#include "edit/MyCategoryEditDataStore.h"
#include "util/MyUtilFile.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

QString unquoted(const QString &field)
{
    const bool quoted = field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"');
    return MyUtilString::trim(quoted ? field.mid(1, field.size() - 2) : field);
}

} // namespace

QChar MyCategoryEditTextImport::separatorOf(const QString &text)
{
    return QStringView(text).left(separatorProbeLength).contains(u'\t') ? QChar(u'\t') : QChar(u';');
}

QList<MyCategoryEditTextImport::Row> MyCategoryEditTextImport::readRows(const QString &text)
{
    const QString separator(separatorOf(text));
    QList<Row> rows;
    for (const QString &rawLine : MyUtilString::tokenize(text, u"\n"_s)) {
        QString line = rawLine;
        line.remove(QChar(7));
        const MyVector<QString> fields = MyUtilString::tokenize(MyUtilString::trim(line), separator);
        if (fields.size() < 2 || fields.elementAt(0).startsWith(u'#'))
            continue;
        rows.append({unquoted(fields.elementAt(0)), unquoted(fields.elementAt(1))});
    }
    return rows;
}

int64_t MyCategoryEditTextImport::appendFile(const QString &path, MyCategoryEditDataStore &table)
{
    const QList<Row> rows = readRows(MyUtilFile::getFileInString(path));
    for (const auto &[word, meaning] : rows) {
        const int64_t row = table.addRowWithNulls();
        table.set(row, MyCategoryEditDataStore::WORD1, word);
        table.set(row, MyCategoryEditDataStore::WORD2, meaning);
    }
    return rows.size();
}
