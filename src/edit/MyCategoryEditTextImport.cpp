#include "edit/MyCategoryEditTextImport.h"

#include "edit/MyCategoryEditDataStore.h"
#include "util/MyException.h"
#include "util/MyStopInterface.h"
#include "util/MyTask.h"
#include "util/MyUtilString.h"

#include <QFile>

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

QStringView unquoted(QStringView field)
{
    const bool quoted = field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"');
    return trimmed(quoted ? field.sliced(1, field.size() - 2) : field);
}

// Tab, line feed and carriage return belong to a text file; BEL the format itself removes.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != 7) || u == 0x7f;
}

} // namespace

MyCategoryEditTextImport::MyCategoryEditTextImport(QString what, int64_t rowsAlready, int64_t rowLimit)
    : m_what(std::move(what)), m_rowsAlready(rowsAlready), m_rowLimit(rowLimit)
{
}

QChar MyCategoryEditTextImport::separatorOf(const QString &text)
{
    return QStringView(text).left(separatorProbeLength).contains(u'\t') ? QChar(u'\t') : QChar(u';');
}

QList<MyCategoryEditTextImport::Row> MyCategoryEditTextImport::readRows(const QString &text)
{
    MyCategoryEditTextImport import(u"text"_s, 0, std::numeric_limits<int64_t>::max());
    import.feed(text.toUtf8());
    import.finish();
    QList<Row> rows;
    rows.reserve(import.rowCount());
    for (int64_t i = 0; i < import.rowCount(); ++i)
        rows.append(import.row(i));
    return rows;
}

MyCategoryEditTextImport::Row MyCategoryEditTextImport::row(int64_t index) const
{
    using Table = MyCategoryEditDataStore;
    return {m_rows.text(index, Table::WORD1).value_or(QString()), m_rows.text(index, Table::WORD2).value_or(QString())};
}

void MyCategoryEditTextImport::feed(QByteArrayView bytes)
{
    checkBytes(bytes);
    const QString text = m_decoder.decode(bytes);
    if (m_decoder.hasError())
        throw MyFormatError(u"Invalid UTF-8 in "_s + m_what);
    countControls(text);
    // Rows of a file that is no text are never kept.
    if (m_nuls[0] + m_nuls[1] > 0)
        return;
    m_pending += text;
    takeLines(false);
}

void MyCategoryEditTextImport::finish()
{
    refuseNoText();
    takeLines(true);
}

void MyCategoryEditTextImport::checkBytes(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++m_nuls[(m_byteOffset + i) % 2];
    m_byteOffset += bytes.size();
    m_tail = (m_tail + bytes.last(std::min<qsizetype>(bytes.size(), 4)).toByteArray()).right(4);
}

// A NUL byte is no text. In UTF-16 every other byte of Latin text is one: such a file is refused
// as no UTF-8, like one with a byte-order mark.
void MyCategoryEditTextImport::refuseNoText() const
{
    const int64_t nuls = m_nuls[0] + m_nuls[1];
    if (nuls > 0) {
        const bool utf16 = (m_nuls[0] == 0 || m_nuls[1] == 0) && nuls * 4 >= m_byteOffset;
        throw MyFormatError(utf16 ? u"Invalid UTF-8 in "_s + m_what : m_what + u" is not a text file"_s);
    }
    if (m_controls * 2 > m_chars)
        throw MyFormatError(m_what + u" is not a text file"_s);
    // A sequence cut by the end of the file.
    for (qsizetype back = 1; back <= m_tail.size(); ++back) {
        const auto byte = uchar(m_tail[m_tail.size() - back]);
        if ((byte & 0xc0) == 0x80)
            continue;
        const qsizetype length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
        if (length > back)
            throw MyFormatError(u"Invalid UTF-8 in "_s + m_what);
        break;
    }
}

void MyCategoryEditTextImport::countControls(QStringView text)
{
    m_chars += text.size();
    for (const QChar c : text)
        m_controls += isControl(c) ? 1 : 0;
}

void MyCategoryEditTextImport::takeLines(bool atEnd)
{
    if (!m_separator) {
        if (!atEnd && m_pending.size() < separatorProbeLength)
            return;
        m_separator = separatorOf(m_pending);
    }
    qsizetype start = 0;
    for (qsizetype end; (end = m_pending.indexOf(u'\n', start)) >= 0; start = end + 1)
        takeLine(QStringView(m_pending).sliced(start, end - start));
    if (atEnd) {
        takeLine(QStringView(m_pending).sliced(start));
        m_pending.clear();
    } else {
        m_pending.remove(0, start);
    }
}

void MyCategoryEditTextImport::takeLine(QStringView line)
{
    ++m_line;
    QString withoutBel;
    if (line.contains(QChar(7))) {
        withoutBel = line.toString().remove(QChar(7));
        line = withoutBel;
    }
    line = trimmed(line);
    const QChar separator = *m_separator;
    const qsizetype first = line.indexOf(separator);
    if (first < 0 || line.startsWith(u'#'))
        return;
    if (m_rowsAlready + rowCount() >= m_rowLimit)
        throw MyFormatError(u"Line "_s + QString::number(m_line) + u" of "_s + m_what
                            + u" is one row more than a word list holds: at most "_s + QString::number(m_rowLimit)
                            + u" rows"_s);
    const qsizetype second = line.indexOf(separator, first + 1);
    const QStringView meaning = line.sliced(first + 1, (second < 0 ? line.size() : second) - first - 1);
    m_rows.addWordRow(unquoted(line.first(first)), unquoted(meaning));
}

QCoro::Task<bool> MyCategoryEditTextImport::appendFile(QString path, MyCategoryEditDataStore &table,
                                                       MyStopInterface &owner)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MyFileSystemError(u"Cannot open file '"_s + path + u"': "_s + file.errorString());
    const int64_t size = file.size();
    MyCategoryEditTextImport import(u"file '"_s + path + u'\'', table.getRowCount());
    QByteArray piece(readPieceBytes, Qt::Uninitialized);
    qsizetype sinceTurn = 0;
    while (true) {
        const qint64 read = file.read(piece.data(), readPieceBytes);
        if (read < 0)
            throw MyFileSystemError(u"Read failed in file '"_s + path + u"': "_s + file.errorString());
        import.feed(QByteArrayView(piece.constData(), read));
        if (read < readPieceBytes)
            break;
        sinceTurn += read;
        if (sinceTurn < readStepBytes)
            continue;
        sinceTurn = 0;
        owner.setProgress(file.pos(), size);
        co_await eventLoopStep();
        if (owner.isStoppedProcess())
            co_return false;
    }
    import.finish();
    table.takeRows(import.m_rows);
    co_return true;
}
