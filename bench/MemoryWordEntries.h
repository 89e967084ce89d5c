#pragma once

#include "search/WordIndexBuilder.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// The floor of a keystroke: the English word entries (TYPE 1 and 2) of a word index as a sorted
// array of folded words, each with its word rows and weights, in memory. A query takes the words
// that begin with the prefix, keeps each word row once (a later word's weight replaces an
// earlier one, as in the search) and ranks the best 301 by weight, then row.
class MemoryWordEntries {
public:
    explicit MemoryWordEntries(const std::vector<WordIndexBuilder::Row> &indexRows)
    {
        int64_t maxRow = 0;
        for (const WordIndexBuilder::Row &row : indexRows) {
            if (row.type != 1 && row.type != 2)
                continue;
            m_words.push_back({row.word.toStdU16String(), m_rows.size()});
            for (qsizetype i = 0; i < row.wordIds.size(); ++i) {
                m_rows.push_back(uint32_t(row.wordIds[i]));
                m_weights.push_back(int32_t(row.lengths[i]));
                maxRow = std::max(maxRow, row.wordIds[i]);
            }
        }
        m_words.push_back({std::u16string(), m_rows.size()});
        m_weightOfRow.assign(size_t(maxRow) + 1, -1);
    }

    // The sum of the ranked rows and weights, so that nothing is optimised away.
    int64_t query(const QString &prefix)
    {
        const std::u16string p = prefix.toStdU16String();
        const auto last = m_words.end() - 1;
        auto word = std::lower_bound(m_words.begin(), last, p,
                                     [](const Word &w, const std::u16string &key) { return w.text < key; });
        m_touched.clear();
        for (; word != last && std::u16string_view(word->text).starts_with(p); ++word)
            for (size_t e = word->firstEntry; e < (word + 1)->firstEntry; ++e) {
                int32_t &weight = m_weightOfRow[m_rows[e]];
                if (weight < 0)
                    m_touched.push_back(m_rows[e]);
                weight = m_weights[e];
            }
        m_ranked.clear();
        for (const uint32_t row : m_touched) {
            m_ranked.push_back({m_weightOfRow[row], row});
            m_weightOfRow[row] = -1;
        }
        const size_t keep = std::min<size_t>(301, m_ranked.size());
        std::partial_sort(m_ranked.begin(), m_ranked.begin() + qsizetype(keep), m_ranked.end());
        int64_t sum = 0;
        for (size_t i = 0; i < keep; ++i)
            sum += m_ranked[i].first + m_ranked[i].second;
        return sum;
    }

private:
    struct Word {
        std::u16string text;
        size_t firstEntry;
    };
    std::vector<Word> m_words;
    std::vector<uint32_t> m_rows;
    std::vector<int32_t> m_weights;
    // Scratch of a query: the weight of each word row reached, -1 for none.
    std::vector<int32_t> m_weightOfRow;
    std::vector<uint32_t> m_touched;
    std::vector<std::pair<int32_t, uint32_t>> m_ranked;
};
