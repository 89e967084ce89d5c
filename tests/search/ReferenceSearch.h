#pragma once

#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchSubPanel.h"
#include "search/MySearchThread.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

// The module search as plainly as its walk reads, for comparison with the fast one: per token a
// binary search in the file for the first index row, then every row decoded until its WORD no
// longer begins with the token (or equals it, for whole words), hits gathered in hash maps; all
// hits sorted by weight and row. Own words are not searched: compare over data without any.
class ReferenceSearch {
public:
    struct Options {
        QString query;
        bool direction = true;
        bool whole = false;
        bool exact = false;
        bool examples = false;
        bool loose = true;
        int64_t max = 300;
    };

    // The hits in the recorder's description form.
    static QString run(Options o)
    {
        o.whole = o.whole || o.exact;
        const bool startDirection = o.direction;
        bool otherDirection = o.loose;
        bool withoutEnding = o.loose;
        for (;;) {
            const auto hits = once(o);
            if (!hits)
                return QStringLiteral("<nothing>");
            if (hits->isEmpty() && otherDirection) {
                otherDirection = false;
                o.direction = !o.direction;
                continue;
            }
            if (hits->isEmpty() && withoutEnding) {
                withoutEnding = false;
                o.direction = startDirection;
                if (cutEnding(o.query))
                    continue;
            }
            return (o.direction ? QString() : QStringLiteral("hu| ")) + hits->join(u' ');
        }
    }

private:
    using Map = QHash<int64_t, int64_t>;

    static bool cutEnding(QString &query)
    {
        for (const QString &ending : MySearchThread::getEndRagV()) {
            if (!query.endsWith(ending))
                continue;
            if (MyUtilString::trim(query.chopped(ending.size())).size() < 2)
                return false;
            query.chop(ending.size());
            return true;
        }
        return false;
    }

    static std::optional<QStringList> once(const Options &o)
    {
        const QString q = MyUtilString::trim(o.query.toLower());
        QStringList tokens;
        for (const QString &t : MyUtilString::tokenize(q, MySearchSubPanel::initSearchDelimsStr()))
            if (t.size() >= 2)
                tokens << t;
        QStringList out;
        for (const MyDbUtil::DbPtr &file : MyDbUtil::getDbs(true)) {
            if (!file->englishWordIndexTable())
                return std::nullopt;
            addFile(file, o, q, tokens, out);
        }
        return out;
    }

    static void addFile(const MyDbUtil::DbPtr &file, const Options &o, const QString &q, const QStringList &tokens,
                        QStringList &out)
    {
        Map words, examples;
        QSet<int64_t> exactWords;
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            Map tokenWords, tokenExamples;
            walk(*file, o, tokens[i], tokenWords, tokenExamples, exactWords);
            if (i == 0) {
                words = tokenWords;
                examples = tokenExamples;
                continue;
            }
            words.removeIf([&](auto it) { return !tokenWords.contains(it.key()); });
            examples.removeIf([&](auto it) { return !tokenExamples.contains(it.key()); });
        }
        if (o.query.size() == 6 && o.query.startsWith(u'#') && MyUtil::stringToInt(o.query.mid(1)) > 0 &&
            !tokens.isEmpty())
            if (const int64_t row = file->getWordCodeRowID(o.query.mid(1)); row >= 0)
                words.insert(row, 0);

        auto ranked = sorted(words, o.max);
        if (o.exact)
            std::erase_if(ranked, [&](const auto &hit) { return !matchesExactly(file, hit.second, q, o.direction); });
        const QString code = file->getModuleCode().value_or(QString());
        const qsizetype start = out.size();
        qsizetype exactAdded = 0;
        for (const auto &[weight, row] : ranked) {
            if (out.size() >= o.max)
                break;
            const QString hit = code + u':' + QString::number(row);
            if (exactWords.contains(row))
                out.insert(start + exactAdded++, hit);
            else
                out << hit;
        }
        for (const auto &[weight, row] : sorted(examples, o.max)) {
            if (out.size() >= o.max)
                break;
            out << code + u':' + QString::number(row) + u'e';
        }
    }

    static void walk(MyWordLearningDbFile &file, const Options &o, const QString &t, Map &words, Map &examples,
                     QSet<int64_t> &exactWords)
    {
        const MyDataStore &index = *file.englishWordIndexTable();
        const QString ta = MyWordLearningDbFile::withoutAccents(t);
        const bool accentsMatter = !(o.loose && t == ta);
        const int64_t first = file.getWordIndexRowID(t, !o.whole);
        for (int64_t r = std::max<int64_t>(first, 0); first >= 0 && r < index.getRowCount(); ++r) {
            const QString word = index.getStringValueAt(r, QStringLiteral("WORD")).value_or(QString());
            if (o.whole ? word != ta : !word.startsWith(ta))
                break;
            const int64_t type = index.getIntegerValueAt(r, QStringLiteral("TYPE")).value_or(0);
            const bool isWord = o.direction ? type == 1 || type == 2 : type == 3;
            const bool isExample = o.examples && (o.direction ? type == 4 || type == 5 : type == 6);
            if (!isWord && !isExample)
                continue;
            const QString orig = index.getStringValueAt(r, QStringLiteral("WORD_ORIG")).value_or(QString());
            if (accentsMatter && !orig.startsWith(t))
                continue;
            const Value ids = index.getValueAt(r, QStringLiteral("WORDIDS"));
            if (ids.kind() != Value::Kind::IntList)
                continue;
            const Value lengths = index.getColumnNumber(QStringLiteral("LENGTHS")) >= 0
                                      ? index.getValueAt(r, QStringLiteral("LENGTHS"))
                                      : Value();
            const bool weighted = lengths.kind() == Value::Kind::IntList &&
                                  lengths.toIntList().size() == ids.toIntList().size();
            for (qsizetype i = 0; i < ids.toIntList().size(); ++i) {
                const int64_t row = ids.toIntList()[i];
                (isWord ? words : examples).insert(row, weighted ? lengths.toIntList()[i] : 100);
                if (isWord && word.size() == ta.size())
                    exactWords.insert(row);
            }
        }
    }

    static std::vector<std::pair<int64_t, int64_t>> sorted(const Map &map, int64_t max)
    {
        std::vector<std::pair<int64_t, int64_t>> hits;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            hits.emplace_back(it.value(), it.key());
        std::sort(hits.begin(), hits.end());
        if (hits.size() > size_t(max) + 1)
            hits.resize(size_t(max) + 1);
        return hits;
    }

    static bool matchesExactly(const MyDbUtil::DbPtr &file, int64_t row, const QString &q, bool direction)
    {
        MyWordData word(std::nullopt);
        word.wordDb = file;
        word.rowId = row;
        word.myInit();
        word.initTextWord();
        const QList<std::optional<QString>> texts =
            direction ? QList<std::optional<QString>>{word.brWord, word.enWord} : QList{word.huWord};
        return std::any_of(texts.begin(), texts.end(), [&](const auto &t) { return t && t->toLower() == q; });
    }
};
