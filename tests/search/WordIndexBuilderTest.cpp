#include "search/WordIndexBuilder.h"

#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString joined(const QList<int64_t> &numbers)
{
    QStringList texts;
    for (int64_t n : numbers)
        texts << QString::number(n);
    return texts.join(u',');
}

// "folded|as written|type|rows|lengths"
QString described(const WordIndexBuilder::Row &row)
{
    return row.word + u'|' + row.wordOrig + u'|' + QString::number(row.type) + u'|' + joined(row.wordIds) + u'|' +
           joined(row.lengths);
}

TEST(WordIndexBuilderTest, LowersSplitsFoldsAndSortsTheWordsOfEachText)
{
    WordIndexBuilder index;
    index.add(0, u"Make up"_qs, 1, 7);
    index.add(0, u"1. csin\u00e1l 2. k\u00e9sz\u00edt"_qs, 3, 19);
    index.add(1, u"make"_qs, 3, 4);
    // A capital beyond ASCII and the dash take the general lower case and delimiters.
    index.add(2, u"\u0150z \u2013 \u0151z"_qs, 3, 7);
    index.add(3, u"o'clock"_qs, 1, 7);
    index.add(4, u""_qs, 1, 0);
    QStringList rows;
    for (const WordIndexBuilder::Row &row : index.takeRows())
        rows << described(row);
    EXPECT_EQ(rows, QStringList({u"clock|clock|1|3|7"_qs, u"csinal|csin\u00e1l|3|0|19"_qs,
                                 u"keszit|k\u00e9sz\u00edt|3|0|19"_qs, u"make|make|1|0|7"_qs, u"make|make|3|1|4"_qs,
                                 u"oz|\u0151z|3|2|7"_qs, u"up|up|1|0|7"_qs}))
        << "the same word of another type is its own row; a word twice in a text leads to it once";
    EXPECT_TRUE(index.takeRows().empty()) << "the builder is empty afterwards";
}

TEST(WordIndexBuilderTest, WordsSharingTheirStartAreOrderedByTheWholeFoldedWordThenAsWrittenThenType)
{
    // Added out of order; alike in their first four or twelve letters, or only in an accent or the
    // type; a letter past Latin-1 after every Latin one.
    const QList<std::pair<QString, int>> added = {
        {u"internationality"_qs, 1}, {u"\u0436\u0443\u043a"_qs, 1}, {u"int\u00e9r"_qs, 1}, {u"interesting"_qs, 1},
        {u"Inter"_qs, 3},            {u"internationalism"_qs, 1},      {u"zoo"_qs, 1},         {u"internal"_qs, 1},
        {u"inter"_qs, 1},            {u"in"_qs, 1},                    {u"internationalist"_qs, 1},
        {u"interest"_qs, 1},         {u"ab"_qs, 1}};
    WordIndexBuilder index;
    for (qsizetype i = 0; i < added.size(); ++i)
        index.add(i, added[i].first, added[i].second, 1);
    QStringList rows;
    for (const WordIndexBuilder::Row &row : index.takeRows())
        rows << row.word + u'|' + row.wordOrig + u'|' + QString::number(row.type);
    EXPECT_EQ(rows, QStringList({u"ab|ab|1"_qs, u"in|in|1"_qs, u"inter|inter|1"_qs, u"inter|inter|3"_qs,
                                 u"inter|int\u00e9r|1"_qs, u"interest|interest|1"_qs, u"interesting|interesting|1"_qs,
                                 u"internal|internal|1"_qs, u"internationalism|internationalism|1"_qs,
                                 u"internationalist|internationalist|1"_qs, u"internationality|internationality|1"_qs,
                                 u"zoo|zoo|1"_qs, u"\u0436\u0443\u043a|\u0436\u0443\u043a|1"_qs}));
}

TEST(WordIndexBuilderTest, ManyWordsKeepTheirRowsAndALongListIsSplit)
{
    WordIndexBuilder index;
    for (int i = 0; i < 3'000; ++i)
        index.add(10 + i, u"shared w"_qs + QString::number(i).rightJustified(4, u'0'), 1, i);
    const std::vector<WordIndexBuilder::Row> rows = index.takeRows(1'000);
    ASSERT_EQ(rows.size(), 3'003u);
    for (int part = 0; part < 3; ++part) {
        const WordIndexBuilder::Row &shared = rows[size_t(part)];
        EXPECT_EQ(shared.word, u"shared"_qs);
        ASSERT_EQ(shared.wordIds.size(), 1'000);
        EXPECT_EQ(shared.wordIds.front(), 10 + part * 1'000);
        EXPECT_EQ(shared.wordIds.back(), 10 + part * 1'000 + 999);
        EXPECT_EQ(shared.lengths.back(), part * 1'000 + 999);
    }
    for (int i : {0, 1'234, 2'999}) {
        const WordIndexBuilder::Row &own = rows[size_t(3 + i)];
        EXPECT_EQ(own.word, u"w"_qs + QString::number(i).rightJustified(4, u'0'));
        EXPECT_EQ(joined(own.wordIds), QString::number(10 + i));
    }
}

} // namespace
