#include "edit/MyCategoryEditTextImport.h"

#include "edit/MyCategoryEditDataStore.h"
#include "util/MyUtilFile.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && MyUtilString::isWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && MyUtilString::isWhiteSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString unquoted(QStringView field)
{
    const bool quoted = field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"');
    return trimmed(quoted ? field.sliced(1, field.size() - 2) : field).toString();
}

} // namespace

QChar MyCategoryEditTextImport::separatorOf(const QString &text)
{
    return QStringView(text).left(separatorProbeLength).contains(u'\t') ? QChar(u'\t') : QChar(u';');
}

// Views into the text, so that only the two fields of a row are copied.
QList<MyCategoryEditTextImport::Row> MyCategoryEditTextImport::readRows(const QString &text)
{
    const QChar separator = separatorOf(text);
    QList<Row> rows;
    QString withoutBel;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (line.contains(QChar(7))) {
            withoutBel = line.toString().remove(QChar(7));
            line = withoutBel;
        }
        line = trimmed(line);
        const qsizetype first = line.indexOf(separator);
        if (first < 0 || line.startsWith(u'#'))
            continue;
        const qsizetype second = line.indexOf(separator, first + 1);
        const QStringView meaning = line.sliced(first + 1, (second < 0 ? line.size() : second) - first - 1);
        rows.append({unquoted(line.first(first)), unquoted(meaning)});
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
