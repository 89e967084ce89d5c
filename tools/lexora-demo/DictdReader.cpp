#include "DictdReader.h"

#include "util/MyException.h"
#include "util/Utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Far above any real dictionary; a body that inflates past it is refused rather than filling memory.
constexpr qsizetype maxBodySize = qsizetype(1) << 30;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MyFileSystemError(u"Cannot read "_s + path + u": "_s + file.errorString());
    return file.readAll();
}

// The uncompressed body, and where and why inflating stopped when the data is damaged.
struct Body {
    QByteArray bytes;
    std::optional<QString> fault;
};

Body inflateGzip(const QByteArray &compressed)
{
    Body body;
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw MyException(u"Cannot start the gzip decoder"_s);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    // Inflated straight into the body, sized by the trailer's size of the data (modulo 4 GB); a
    // wrong size costs only a growing.
    qsizetype size = 1 << 16;
    if (compressed.size() >= 4) {
        const auto *end = reinterpret_cast<const uint8_t *>(compressed.constData() + compressed.size());
        size = std::max(size, qsizetype(end[-4]) | qsizetype(end[-3]) << 8 | qsizetype(end[-2]) << 16 | qsizetype(end[-1]) << 24);
    }
    // One byte past the largest body tells a body that is too large.
    body.bytes.resize(std::min(size, maxBodySize + 1));
    int status = Z_OK;
    while (status == Z_OK) {
        if (qsizetype(stream.total_out) == body.bytes.size())
            body.bytes.resize(std::min(body.bytes.size() * 2, maxBodySize + 1));
        stream.next_out = reinterpret_cast<Bytef *>(body.bytes.data() + stream.total_out);
        stream.avail_out = uInt(body.bytes.size() - qsizetype(stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
        if (qsizetype(stream.total_out) > maxBodySize)
            status = Z_MEM_ERROR;
    }
    body.bytes.truncate(qsizetype(stream.total_out));
    if (status != Z_STREAM_END)
        body.fault = status == Z_MEM_ERROR ? u"larger than 1 GB"_s
                     : stream.avail_in == 0 && status != Z_DATA_ERROR
                         ? u"the gzip data is truncated"_s
                         : u"the gzip data is damaged: "_s + QString::fromUtf8(stream.msg ? stream.msg : "unknown");
    inflateEnd(&stream);
    return body;
}

Body readBody(const QString &path)
{
    QByteArray raw = readFile(path);
    if (raw.startsWith("\x1f\x8b"))
        return inflateGzip(raw);
    if (path.endsWith(u".dz"_s) || path.endsWith(u".gz"_s))
        return {{}, u"it is not gzip data"_s};
    return {std::move(raw), std::nullopt};
}

// dictd's numbers: digits of the Base64 alphabet, most significant first.
std::optional<int64_t> base64Number(QByteArrayView digits)
{
    static const std::array<int8_t, 256> values = [] {
        std::array<int8_t, 256> v;
        v.fill(-1);
        const QByteArrayView alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (qsizetype i = 0; i < alphabet.size(); ++i)
            v[uint8_t(alphabet[i])] = int8_t(i);
        return v;
    }();
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    int64_t n = 0;
    for (char c : digits) {
        const int8_t digit = values[uint8_t(c)];
        if (digit < 0)
            return std::nullopt;
        n = n * 64 + digit;
    }
    return n;
}

// QStringView::trimmed() without its call a line.
QStringView trimmed(QStringView line)
{
    qsizetype begin = 0, end = line.size();
    while (begin < end && line[begin].isSpace())
        ++begin;
    while (end > begin && line[end - 1].isSpace())
        --end;
    return line.sliced(begin, end - begin);
}

// The source writes ő and ű with the Latin-1 letters that stood in for them.
void mendHungarianLetters(QChar *begin, QChar *end)
{
    for (QChar *c = begin; c != end; ++c) {
        if (c->unicode() < u'\u00d4' || c->unicode() > u'\u00fb')
            continue;
        switch (c->unicode()) {
        case u'\u00f4': *c = u'\u0151'; break;
        case u'\u00fb': *c = u'\u0171'; break;
        case u'\u00d4': *c = u'\u0150'; break;
        case u'\u00db': *c = u'\u0170'; break;
        default: break;
        }
    }
}

// "1. " before the i-th of several meanings.
QStringView withoutNumber(QStringView line, qsizetype position)
{
    qsizetype digits = 0;
    for (qsizetype n = position + 1; n > 0; n /= 10)
        ++digits;
    if (line.size() < digits + 2 || line[digits] != u'.' || line[digits + 1] != u' ')
        return line;
    qsizetype number = 0;
    for (qsizetype i = 0; i < digits; ++i) {
        const QChar c = line[i];
        if (!c.isDigit())
            return line;
        number = number * 10 + (c.unicode() <= u'9' ? c.unicode() - u'0' : c.digitValue());
    }
    return number == position + 1 ? trimmed(line.sliced(digits + 2)) : line;
}

// Where " /" first stands in the line, or -1.
qsizetype pronunciationStart(QStringView line)
{
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        if (line[i] == u' ' && line[i + 1] == u'/')
            return i;
    return -1;
}

class EntryError {
public:
    EntryError(QStringView headword, int64_t indexLine) : m_headword(headword), m_indexLine(indexLine) {}
    [[noreturn]] void raise(const QString &what) const
    {
        throw MyFormatError(u"Dictionary entry \""_s + m_headword.toString() + u"\" (index line "_s +
                            QString::number(m_indexLine) + u"): "_s + what);
    }

private:
    QStringView m_headword;
    int64_t m_indexLine;
};

// Where a text stands in the dictionary's text while that still grows.
struct Place {
    qsizetype from = 0;
    qsizetype size = 0;
};

struct EntryPlaces {
    int64_t indexLine = 0;
    Place english;
    qsizetype firstMeaning = 0;
    qsizetype meanings = 0;
};

// The body, the end of the text from `from`: the headword with its pronunciation between slashes,
// then one meaning a line. The English word's apostrophes and the meanings' letters are mended in
// place; the meanings' places are added to `meanings`.
EntryPlaces parseBody(QString &text, qsizetype from, std::vector<Place> &meanings, const EntryError &error)
{
    QChar *const chars = text.data();
    const QStringView body = QStringView(chars, text.size()).sliced(from);
    const auto placeOf = [chars](QStringView view) { return Place{view.data() - chars, view.size()}; };
    const auto mutableChars = [chars](QStringView view) { return chars + (view.data() - chars); };
    QVarLengthArray<QStringView, 16> lines;
    for (qsizetype start = 0; start < body.size();) {
        qsizetype end = start;
        while (end < body.size() && body[end] != u'\n')
            ++end;
        if (const QStringView line = trimmed(body.sliced(start, end - start)); !line.isEmpty())
            lines.append(line);
        start = end + 1;
    }
    if (lines.isEmpty())
        error.raise(u"the body is empty"_s);
    QStringView english = lines.front();
    if (const qsizetype slash = pronunciationStart(english); slash > 0 && english.endsWith(u'/'))
        english.truncate(slash);
    english = trimmed(english);
    if (english.isEmpty())
        error.raise(u"the body has no headword"_s);
    if (lines.size() == 1)
        error.raise(u"the body has no meaning"_s);
    std::replace(mutableChars(english), mutableChars(english) + english.size(), QChar(u'`'), QChar(u'\''));
    const qsizetype count = lines.size() - 1;
    EntryPlaces places{0, placeOf(english), qsizetype(meanings.size()), count};
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView meaning = count > 1 ? withoutNumber(lines[i + 1], i) : lines[i + 1];
        mendHungarianLetters(mutableChars(meaning), mutableChars(meaning) + meaning.size());
        meanings.push_back(placeOf(meaning));
    }
    return places;
}

bool isDatabaseInfo(QStringView headword)
{
    return headword.startsWith(u'0') && (headword.startsWith(u"00database"_s) || headword.startsWith(u"00-database"_s));
}

} // namespace

DictdDictionary DictdReader::read(const QString &indexPath, const QString &bodyPath)
{
    const Body body = readBody(bodyPath);
    const QString bodyName = QFileInfo(bodyPath).fileName();
    const QByteArray index = readFile(indexPath);
    DictdDictionary result;
    std::vector<EntryPlaces> entries;
    entries.reserve(size_t(index.count('\n') + 1));
    std::vector<Place> meanings;
    result.text.reserve(body.bytes.size());
    QString headword;
    int64_t lineNumber = 0;
    for (qsizetype start = 0; start < index.size();) {
        qsizetype end = index.indexOf('\n', start);
        if (end < 0)
            end = index.size();
        const QByteArrayView rawLine = QByteArrayView(index).sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        const qsizetype firstTab = rawLine.indexOf('\t');
        const qsizetype secondTab = firstTab < 0 ? -1 : rawLine.indexOf('\t', firstTab + 1);
        headword.resize(0);
        if (!appendUtf8(headword, firstTab < 0 ? rawLine : rawLine.first(firstTab)))
            throw MyFormatError(u"Dictionary index line "_s + QString::number(lineNumber) + u" is not UTF-8 text"_s);
        const EntryError error(headword, lineNumber);
        if (secondTab < 0 || rawLine.indexOf('\t', secondTab + 1) >= 0 || headword.isEmpty())
            error.raise(u"the index line does not hold a headword, an offset and a length separated by tabs"_s);
        const auto offset = base64Number(rawLine.sliced(firstTab + 1, secondTab - firstTab - 1));
        const auto length = base64Number(rawLine.sliced(secondTab + 1));
        if (!offset || !length)
            error.raise(u"the offset or length is not a dictd number"_s);
        if (*offset + *length > body.bytes.size()) {
            if (body.fault)
                error.raise(u"it lies in the part of "_s + bodyName + u" that cannot be read: "_s + *body.fault);
            error.raise(u"the offset and length reach past the end of "_s + bodyName);
        }
        const qsizetype from = result.text.size();
        if (!appendUtf8(result.text, QByteArrayView(body.bytes).sliced(*offset, *length)))
            error.raise(u"the body is not UTF-8 text"_s);
        if (isDatabaseInfo(headword)) {
            if (headword == u"00databaseinfo"_s || headword == u"00-database-info"_s)
                result.info = QStringView(result.text).sliced(from).trimmed().toString();
            result.text.truncate(from);
            continue;
        }
        entries.push_back(parseBody(result.text, from, meanings, error));
        entries.back().indexLine = lineNumber;
    }
    if (body.fault)
        throw MyFormatError(u"The dictionary body "_s + bodyName + u" is damaged after its last entry: "_s + *body.fault);

    // The text has stopped growing: the places become views.
    const QStringView text = result.text;
    result.meanings.reserve(qsizetype(meanings.size()));
    for (const Place &meaning : meanings)
        result.meanings.append(text.sliced(meaning.from, meaning.size));
    result.entries.reserve(qsizetype(entries.size()));
    for (const EntryPlaces &entry : entries)
        result.entries.append({entry.indexLine, text.sliced(entry.english.from, entry.english.size),
                               std::span(result.meanings.constData() + entry.firstMeaning, size_t(entry.meanings))});
    return result;
}
