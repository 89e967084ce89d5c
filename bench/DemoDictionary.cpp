// Building the demo's external dictionary from a dictd dictionary (reading the index and the gzip
// body, cutting the entries, building the word index, writing the table file), against the
// table-file writer alone writing the same word and index rows, measured in the same run. The
// counter "x_writer_alone" is that ratio. The packaged FreeDict English-Hungarian dictionary is
// used when it is installed; otherwise, and in the smoke runs, a generated one of the same form.
#include "BenchSizes.h"

#include "lexora-demo/DemoModuleBuilder.h"
#include "lexora-demo/DictdReader.h"
#include "search/WordIndexBuilder.h"
#include "util/TableFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

using Field = TableFileWriter::Field;

const QString packagedIndex = u"/usr/share/dictd/freedict-eng-hun.index"_s;
const QString packagedBody = u"/usr/share/dictd/freedict-eng-hun.dict.dz"_s;

QByteArray dictdNumber(int64_t n)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    do {
        out.prepend(digits[n % 64]);
        n /= 64;
    } while (n > 0);
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// n entries of one to three words, each with one to six meanings, in index order, the body gzipped.
std::pair<QString, QString> generatedDictd(const QTemporaryDir &dir, int64_t n)
{
    static const char *syllables[] = {"ma", "ke", "ta", "ri", "on", "ple", "ap", "er", "in", "st", "ro", "la",
                                      "sz\xc3\xa1", "k\xc3\xb6", "gy\xc3\xbc", "t\xc3\xad", "b\xc3\xba", "fa"};
    std::mt19937 random(5);
    const auto word = [&] {
        QByteArray w;
        for (int i = 0, parts = 1 + int(random() % 4); i < parts; ++i)
            w += syllables[random() % std::size(syllables)];
        return w;
    };
    std::vector<QByteArray> headwords;
    for (int64_t i = 0; i < n; ++i) {
        QByteArray h = word();
        for (int extra = int(random() % 3); extra > 0; --extra)
            h += ' ' + word();
        headwords.push_back(h);
    }
    std::sort(headwords.begin(), headwords.end());
    QByteArray index, body;
    for (const QByteArray &h : headwords) {
        QByteArray entry = h + " /p\xc9\x99/\n";
        const int meanings = 1 + int(random() % 6);
        for (int m = 1; m <= meanings; ++m)
            entry += (meanings > 1 ? QByteArray::number(m) + ". " : QByteArray()) + word() + ' ' + word() + '\n';
        index += h + '\t' + dictdNumber(body.size()) + '\t' + dictdNumber(entry.size()) + '\n';
        body += entry;
    }
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray gz(qsizetype(deflateBound(&stream, uLong(body.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(body.data());
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(gz.data());
    stream.avail_out = uInt(gz.size());
    deflate(&stream, Z_FINISH);
    gz.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    writeFile(dir.filePath(u"gen.index"_s), index);
    writeFile(dir.filePath(u"gen.dict.dz"_s), gz);
    return {dir.filePath(u"gen.index"_s), dir.filePath(u"gen.dict.dz"_s)};
}

// The same rows as the built dictionary, ready for the writer: the word table's texts and the
// index rows.
struct PlainRows {
    std::vector<std::array<QString, 3>> words;
    std::vector<WordIndexBuilder::Row> index;
};

PlainRows plainRows(const DictdDictionary &dictionary)
{
    PlainRows rows;
    const DemoModuleBuilder builder(dictionary);
    WordIndexBuilder index;
    for (qsizetype i = 0; i < dictionary.entries.size(); ++i) {
        const DictdEntry &e = dictionary.entries[i];
        const QString hungarian = DemoModuleBuilder::numbered(e.meanings);
        rows.words.push_back({builder.wordCode(i), e.english, hungarian});
        index.add(i, e.english, 1, e.english.size());
        index.add(i, e.meanings.join(u' '), 3, hungarian.size());
    }
    rows.index = index.takeRows();
    return rows;
}

QByteArray writeAlone(const PlainRows &rows)
{
    TableFileWriter::Table item;
    item.columns = {u"KEY"_s};
    item.addProperty(u"DATASTORE_TYPE"_s, Value(u"ITEM"_s));
    item.addProperty(u"DICT_TYPE"_s, Value(DemoModuleBuilder::dictionaryCode));
    TableFileWriter::Table words;
    words.columns = {u"WORD_CODE"_s,  u"US_WORD"_s,    u"BR_WORD"_s,   u"HU_WORD"_s,
                     u"US_EXAMPLE"_s, u"BR_EXAMPLE"_s, u"HU_EXAMPLE"_s};
    words.addProperty(u"DATASTORE_TYPE"_s, Value(u"ENGLISHWORD"_s));
    words.rows.reserve(qsizetype(rows.words.size()));
    for (const auto &[code, english, hungarian] : rows.words)
        words.rows.append({Field::text(code), Field::text(english), Field::null(), Field::text(hungarian),
                           Field::null(), Field::null(), Field::null()});
    return TableFileWriter::write({item, words, WordIndexBuilder::table(rows.index)});
}

QByteArray build(const QString &index, const QString &body)
{
    const DictdDictionary dictionary = DictdReader::read(index, body);
    return TableFileWriter::write(DemoModuleBuilder(dictionary).dictionary());
}

void BM_BuildDictionary(benchmark::State &state)
{
    QTemporaryDir dir;
    const bool packaged = !bench::smallRun() && QFileInfo::exists(packagedIndex) && QFileInfo::exists(packagedBody);
    const auto [index, body] = packaged ? std::pair{packagedIndex, packagedBody}
                                        : generatedDictd(dir, bench::smallRun() ? 2'000 : 89'685);
    const PlainRows rows = plainRows(DictdReader::read(index, body));
    double buildSeconds = 0, writerSeconds = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        auto start = bench::Clock::now();
        bytes = build(index, body).size();
        buildSeconds += bench::secondsSince(start);
        start = bench::Clock::now();
        benchmark::DoNotOptimize(writeAlone(rows).size());
        writerSeconds += bench::secondsSince(start);
    }
    state.SetLabel(packaged ? "packaged FreeDict eng-hun" : "generated");
    state.counters["entries"] = double(rows.words.size());
    state.counters["index_rows"] = double(rows.index.size());
    state.counters["file_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["build_s"] = buildSeconds / double(state.iterations());
    state.counters["writer_alone_s"] = writerSeconds / double(state.iterations());
    state.counters["x_writer_alone"] = buildSeconds / writerSeconds;
}

} // namespace

BENCHMARK(BM_BuildDictionary)->Iterations(3)->Unit(benchmark::kMillisecond);
