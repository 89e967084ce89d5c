#include "db/MyWordData.h"
#include "learn/MyLearnQuizWordList.h"
#include "util/MyDataStore.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Rows "w0" ... of which the listed ones have no picture.
std::shared_ptr<MyDataStore> rowsOf(int count, const std::set<int> &withoutPicture, std::set<QString> &pictureless)
{
    auto rows = std::make_shared<MyDataStore>();
    rows->addColumn(QStringLiteral("word_code"), MyDataStoreBase::Kind::Text);
    for (int i = 0; i < count; ++i) {
        const QString code = QStringLiteral("w%1").arg(i);
        rows->setValueAt(Value(code), rows->addRowWithNulls(), 0);
        if (withoutPicture.contains(i))
            pictureless.insert(code);
    }
    return rows;
}

struct PictureRuleCase {
    const char *name;
    int rows;
    std::set<int> withoutPicture;
    int64_t displayUnknownCount;
    int kept, keptWithoutPicture;
    QString first;
};

class PictureRuleTest : public ::testing::TestWithParam<PictureRuleCase> {};

TEST_P(PictureRuleTest, DropsPicturelessWordsFromTheEndWhileEnoughRemain)
{
    const PictureRuleCase &c = GetParam();
    std::set<QString> pictureless;
    const auto rows = rowsOf(c.rows, c.withoutPicture, pictureless);
    MyLearnQuizWordList::applyPictureRule(*rows, c.displayUnknownCount, [&](const std::optional<QString> &code) {
        return pictureless.contains(code.value_or(QString())) ? 0 : 1;
    });
    ASSERT_EQ(rows->getRowCount(), c.kept);
    int keptWithoutPicture = 0;
    for (int64_t i = 0; i < rows->getRowCount(); ++i)
        keptWithoutPicture += pictureless.contains(*rows->getStringValueAt(i, 0)) ? 1 : 0;
    EXPECT_EQ(keptWithoutPicture, c.keptWithoutPicture);
    EXPECT_EQ(rows->getStringValueAt(0, 0), c.first);
}

std::set<int> range(int from, int to)
{
    std::set<int> numbers;
    for (int i = from; i < to; ++i)
        numbers.insert(i);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PictureRuleTest,
    ::testing::Values(
        // 40 picture-less words among 150 all go, then the first 10 of the 110 left.
        PictureRuleCase{"limit_100_of_150", 150, range(0, 40), 0, 100, 0, QStringLiteral("w50")},
        // Of 25 words whose last 10 lack a picture only the last 5 go: 20 stay.
        PictureRuleCase{"keeps_20_of_25", 25, range(15, 25), 0, 20, 5, QStringLiteral("w0")},
        PictureRuleCase{"limit_10_of_30", 30, {3, 8, 13, 18, 23}, 10, 10, 0, QStringLiteral("w19")},
        // Walking from the end only the last two of five picture-less rows go.
        PictureRuleCase{"limit_10_of_12", 12, {1, 3, 5, 9, 11}, 10, 10, 3, QStringLiteral("w0")}),
    [](const auto &info) { return info.param.name; });

TEST(WrongAnswerTest, RepeatedAnswersJoinOnceAndAnswersWithoutACodeAlways)
{
    auto own = MyWordData::fromQuiz(QStringLiteral("Q1"), QStringLiteral("right"), QStringLiteral("jo"), Value(),
                                    std::nullopt);
    auto a = MyWordData::fromQuiz(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("a"), Value(), std::nullopt);
    auto b = MyWordData::fromQuiz(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("b"), Value(), std::nullopt);
    auto noCode = MyWordData::fromQuiz(QString(), QStringLiteral("x"), QStringLiteral("x"), Value(), std::nullopt);

    MyVector<Value> options;
    options.add(Value(own));
    MyVector<Value> wrong;
    for (const auto &answer : {a, a, b})
        wrong.add(Value(answer));
    MyLearnQuizWordList::addWrongAnswers(options, wrong, 4);
    EXPECT_EQ(options.size(), 3) << "the word, A and B";

    MyVector<Value> more;
    for (const auto &answer : {noCode, noCode, a})
        more.add(Value(answer));
    MyLearnQuizWordList::addWrongAnswers(options, more, 5);
    EXPECT_EQ(options.size(), 5) << "two answers without a code join, then the list is full";
}

} // namespace
