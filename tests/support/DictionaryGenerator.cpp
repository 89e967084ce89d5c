#include "support/DictionaryGenerator.h"

#include "util/MyException.h"
#include "util/TableFileWriter.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Field = TableFileWriter::Field;

const QStringList englishSyllables = {u"ma"_qs, u"ke"_qs, u"ta"_qs, u"ri"_qs, u"on"_qs, u"ple"_qs, u"ap"_qs,
                                      u"er"_qs, u"in"_qs, u"st"_qs, u"ro"_qs, u"la"_qs, u"mi"_qs, u"ne"_qs,
                                      u"so"_qs, u"pa"_qs, u"de"_qs, u"ca"_qs, u"fe"_qs, u"ti"_qs, u"lo"_qs,
                                      u"be"_qs, u"gu"_qs, u"ve"_qs, u"ho"_qs, u"wa"_qs, u"sa"_qs, u"ku"_qs,
                                      u"mo"_qs, u"ze"_qs, u"ra"_qs, u"ni"_qs, u"po"_qs, u"te"_qs, u"li"_qs};
const QStringList hungarianSyllables = {u"ha"_qs, u"z\u00e1"_qs, u"ke"_qs, u"r\u00e9"_qs, u"sz\u0151"_qs,
                                        u"l\u00f6"_qs, u"ma"_qs, u"gy\u00fc"_qs, u"t\u00ed"_qs, u"b\u00fa"_qs,
                                        u"fa"_qs, u"ne"_qs, u"m\u00e9"_qs, u"ko"_qs, u"sze"_qs, u"v\u00e1"_qs,
                                        u"ri"_qs, u"l\u00e1"_qs, u"po"_qs, u"cs\u00f3"_qs};
// Real words the benchmarks and tests type, an accent pair among them.
const QStringList englishSeeds = {u"make"_qs, u"maker"_qs, u"making"_qs, u"man"_qs, u"map"_qs, u"apple"_qs,
                                  u"player"_qs, u"run"_qs, u"cafe"_qs, u"caf\u00e9"_qs, u"na\u00efve"_qs};

class Generator {
public:
    explicit Generator(const DictionaryOptions &options) : m_options(options), m_random(options.seed) {}

    GeneratedDictionary write(const QString &path)
    {
        GeneratedDictionary result;
        result.path = path;
        const int64_t words = m_options.words;
        m_english = vocabulary(englishSyllables, englishSeeds, std::max<int64_t>(2'000, words * 4 / 5), 0.03);
        m_hungarian = vocabulary(hungarianSyllables, {}, std::max<int64_t>(2'000, words * 4 / 5), 0.0);

        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw MyFileSystemError(QStringLiteral("Cannot write ") + path);
        file.write(TableFileWriter::writeTable(itemTable()));
        file.write(TableFileWriter::writeTable(wordTable(words)));
        file.write(TableFileWriter::writeTable(indexTable(result)));
        result.englishWords = usedWords(m_usedEnglish);
        result.hungarianWords = usedWords(m_usedHungarian);
        return result;
    }

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }
    int64_t below(int64_t n) { return int64_t(m_random() % uint64_t(n)); }
    // Log-uniform ranks: a few words are very common, most are rare.
    int64_t longTailed(int64_t n) { return std::min<int64_t>(n - 1, int64_t(std::pow(double(n), uniform())) - 1); }

    QStringList vocabulary(const QStringList &syllables, const QStringList &seeds, int64_t size, double accentShare)
    {
        QStringList words = seeds;
        QSet<QString> known(seeds.begin(), seeds.end());
        while (words.size() < size) {
            QString word;
            const int64_t parts = 1 + below(6);
            for (int64_t i = 0; i < parts; ++i)
                word += syllables[below(syllables.size())];
            if (uniform() < accentShare)
                word[below(word.size())] = u'\u00e9';
            if (!known.contains(word)) {
                known.insert(word);
                words << word;
            }
        }
        return words;
    }

    QString phrase(const QStringList &vocabulary, int64_t words, QSet<QString> &used)
    {
        QStringList picked;
        for (int64_t i = 0; i < words; ++i) {
            picked << vocabulary[longTailed(vocabulary.size())];
            used.insert(picked.last());
        }
        return picked.join(u' ');
    }
    int64_t phraseLength() { return uniform() < 0.7 ? 1 : uniform() < 0.8 ? 2 : 3; }

    // "1. a 2. b" for several parts, the text alone for one.
    static QString numbered(const QStringList &parts)
    {
        if (parts.size() == 1)
            return parts.first();
        QStringList out;
        for (qsizetype i = 0; i < parts.size(); ++i)
            out << QStringLiteral("%1. %2").arg(i + 1).arg(parts[i]);
        return out.join(u' ');
    }

    TableFileWriter::Table itemTable() const
    {
        TableFileWriter::Table t;
        t.columns = {QStringLiteral("KEY")};
        t.addProperty(QStringLiteral("DATASTORE_TYPE"), Value(QStringLiteral("ITEM")));
        t.addProperty(QStringLiteral("DICT_TYPE"), Value(m_options.moduleCode));
        return t;
    }

    static Field textOrNull(const QString &text) { return text.isEmpty() ? Field::null() : Field::text(text); }

    TableFileWriter::Table wordTable(int64_t words)
    {
        TableFileWriter::Table t;
        t.columns = {QStringLiteral("WORD_CODE"), QStringLiteral("US_WORD"),    QStringLiteral("BR_WORD"),
                     QStringLiteral("HU_WORD"),   QStringLiteral("US_EXAMPLE"), QStringLiteral("BR_EXAMPLE"),
                     QStringLiteral("HU_EXAMPLE")};
        t.addProperty(QStringLiteral("DATASTORE_TYPE"), Value(QStringLiteral("ENGLISHWORD")));
        t.rows.reserve(words);
        // Fixed-width codes, so that their text order is the row order; small files get five digits.
        const int width = words <= 90'000 ? 5 : 7;
        const int64_t firstCode = width == 5 ? 10'000 : 1'000'000;
        for (int64_t row = 0; row < words; ++row) {
            const QString us = phrase(m_english, phraseLength(), m_usedEnglish);
            const QString br = uniform() < 0.05 ? us + u'u' : QString();
            QStringList meanings;
            for (int64_t i = 0, n = 1 + below(3); i < n; ++i)
                meanings << phrase(m_hungarian, 1 + below(2), m_usedHungarian);
            QString usExample, huExample;
            if (uniform() < m_options.exampleShare) {
                usExample = phrase(m_english, 4 + below(4), m_usedEnglish) + u'.';
                huExample = phrase(m_hungarian, 4 + below(4), m_usedHungarian) + u'.';
            }
            t.rows.append({Field::text(QString::number(firstCode + row).rightJustified(width, u'0')), Field::text(us),
                           textOrNull(br), Field::text(numbered(meanings)), textOrNull(usExample), Field::null(),
                           textOrNull(huExample)});
            index(row, us, 1);
            index(row, br, 2);
            index(row, meanings.join(u' '), 3);
            index(row, usExample, 4);
            index(row, huExample, 6);
        }
        return t;
    }

    // Each distinct word of the text leads to the row; its weight is the text's length.
    void index(int64_t row, const QString &text, int type) { m_index.add(row, text, type, text.size()); }

    TableFileWriter::Table indexTable(GeneratedDictionary &result)
    {
        result.indexRows = m_index.takeRows(m_options.maxIdsPerIndexRow);
        for (const DictionaryIndexRow &row : result.indexRows)
            result.entries += row.wordIds.size();
        return WordIndexBuilder::table(result.indexRows, m_options.withLengths);
    }

    static QStringList usedWords(const QSet<QString> &used)
    {
        QStringList words(used.begin(), used.end());
        words.sort();
        return words;
    }

    DictionaryOptions m_options;
    std::mt19937 m_random;
    QStringList m_english;
    QStringList m_hungarian;
    QSet<QString> m_usedEnglish;
    QSet<QString> m_usedHungarian;
    WordIndexBuilder m_index;
};

} // namespace

GeneratedDictionary writeGeneratedDictionary(const QString &path, const DictionaryOptions &options)
{
    return Generator(options).write(path);
}
