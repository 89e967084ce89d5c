#include "LearnerDbFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Filter = MyLearnWordExtFilter;

class OwnWordsTest : public LearnerDbFixture {
protected:
    void save(const QString &code, const QString &word1, const QString &word2)
    {
        db->setLearnWordExt2(code, word1, word2, word1.toLower(), word2.toLower(), {}, {}, {}, {}, Date(), 0, 0,
                             false);
    }
    QStringList codes(const MyDataStorePtr &rows)
    {
        QStringList out;
        for (int64_t row = 0; rows && row < rows->getRowCount(); ++row)
            out.append(cell(rows, "word_code", row));
        return out;
    }
};

TEST_F(OwnWordsTest, SearchValuesAreBoundAndPatternsEscaped)
{
    save(u"W==1"_s, u"50% off"_s, u"sale"_s);
    save(u"W==2"_s, u"500 pages"_s, u"book"_s);
    save(u"W==3"_s, u"snake_case"_s, u"it's code"_s);
    save(u"W==4"_s, u"snakeXcase"_s, u"other"_s);

    const auto search = [&](const Filter &f) { return codes(db->getLearnWordExts({}, f)); };
    EXPECT_EQ(search(Filter().where(Filter::Column::Word1Search, Filter::Match::StartsWith, u"50%"_s)),
              QStringList{u"W==1"_s});
    EXPECT_EQ(search(Filter().where(Filter::Column::Word1Search, Filter::Match::Contains, u"e_c"_s)),
              QStringList{u"W==3"_s});
    EXPECT_EQ(search(Filter().where(Filter::Column::Word2, Filter::Match::Equals, u"it's code"_s)),
              QStringList{u"W==3"_s});
    EXPECT_TRUE(search(Filter().where(Filter::Column::Word1, Filter::Match::Equals, u"x' OR '1'='1"_s)).isEmpty());
    EXPECT_TRUE(search(Filter().where(Filter::Column::Word1, Filter::Match::Contains, u"'); DELETE FROM learnwordext; --"_s))
                    .isEmpty());
    EXPECT_EQ(search(Filter().where(Filter::Column::Word1, Filter::Match::Like, u"SNAKE_CASE"_s)),
              QStringList{u"W==3"_s})
        << "a whole-text LIKE ignores the case of plain letters and escapes the wildcard";
    EXPECT_EQ(search(Filter().where(Filter::Column::Word1, Filter::Match::EndsWith, u"_case"_s)),
              QStringList{u"W==3"_s});
    EXPECT_EQ(search(Filter().where(Filter::Column::QuizXml, Filter::Match::IsNull)
                         .where(Filter::Column::WordCode, Filter::Match::StartsWith, u"W==1"_s)),
              QStringList{u"W==1"_s});
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learnwordext"_s), 4);

    // Groups must all hold; within a group any term does.
    Filter both;
    both.anyOf({{Filter::Column::Word1Search, Filter::Match::StartsWith, u"snake"_s},
                {Filter::Column::Word2Search, Filter::Match::StartsWith, u"book"_s}})
        .where(Filter::Column::Word2Search, Filter::Match::Contains, u"o"_s);
    EXPECT_EQ(search(both), (QStringList{u"W==2"_s, u"W==3"_s, u"W==4"_s}));
    EXPECT_EQ(codes(db->getLearnWordExts(u"W==2"_s, both)), QStringList{u"W==2"_s});
}

TEST_F(OwnWordsTest, ReadsNeedACodeOrAFilterAndKeepTheLimit)
{
    EXPECT_EQ(db->getLearnWordExts({}), nullptr);
    EXPECT_EQ(db->getLearnWordExts(u""_s), nullptr);
    for (int i = 30; i > 0; --i)
        save(u"W==%1"_s.arg(i, 2, 10, QChar(u'0')), u"w"_s, u"m"_s);
    const auto rows = db->getLearnWordExts({}, Filter().where(Filter::Column::Word1, Filter::Match::Equals, u"w"_s), 20);
    ASSERT_EQ(rows->getRowCount(), 20);
    EXPECT_EQ(cell(rows, "word_code", 0), u"W==01"_s);
    EXPECT_EQ(cell(rows, "word_code", 19), u"W==20"_s);
}

TEST_F(OwnWordsTest, OnlyIfChangedKeepsTheStoredRowWhenNothingDiffers)
{
    setClock(9, 0, 0);
    db->setLearnWordExt2(u"W==1"_s, u"a"_s, u"b"_s, u"a"_s, u"b"_s, {}, {}, {}, {}, Date(), 7, 3, false);
    setClock(9, 30, 0);
    db->setLearnWordExt2(u"W==1"_s, u"a"_s, u"b"_s, u"a"_s, u"b"_s, {}, {}, {}, {}, Date(), 0, 0, true);
    auto row = db->getLearnWordExts(u"W==1"_s);
    EXPECT_EQ(cell(row, "modify_date"), u"2024-05-01 09:00:00"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"mod_up_id"_s), 7);

    db->setLearnWordExt2(u"W==1"_s, u"a"_s, u"b"_s, u"a"_s, u"b"_s, u""_s, {}, {}, {}, Date(), 0, 0, true);
    row = db->getLearnWordExts(u"W==1"_s);
    EXPECT_EQ(cell(row, "modify_date"), u"2024-05-01 09:30:00"_s) << "an empty source differs from none";
    EXPECT_EQ(row->getLongValueAt(0, u"mod_up_id"_s), 0);
}

TEST_F(OwnWordsTest, PictureUpdateMakesAMissingRowAndWritesOnlyChanges)
{
    db->updateLearnWordExtImageUrl(u"W==1"_s, u"pic.jpg"_s, u"Ann"_s);
    auto row = db->getLearnWordExts(u"W==1"_s);
    ASSERT_EQ(row->getRowCount(), 1);
    EXPECT_EQ(cell(row, "image_url"), u"pic.jpg"_s);
    EXPECT_EQ(cell(row, "word1"), u"<null>"_s);

    db->execSQL(u"UPDATE learnwordext SET mod_up_id=9"_s);
    db->updateLearnWordExtImageUrl(u"W==1"_s, u"pic.jpg"_s, u"Ann"_s);
    EXPECT_EQ(scalar(u"SELECT mod_up_id FROM learnwordext"_s), 9);
    EXPECT_TRUE(db->isLearnWordExtExists(u"W==1"_s));

    db->deleteLearnWordExt(u"W==none"_s);
    db->deleteLearnWordExt(u"W==1"_s);
    EXPECT_FALSE(db->isLearnWordExtExists(u"W==1"_s));
    EXPECT_EQ(texts(u"SELECT table_name || ':' || table_unique_code FROM sync_deleted"_s),
              QStringList{u"learnwordext:W==1"_s});
}

} // namespace
