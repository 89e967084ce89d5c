#include "edit/MyQuizHeaderXml.h"
#include "edit/MyQuizXml.h"

#include "db/LearnerDbFixture.h"
#include "db/MyWordData.h"
#include "util/MyException.h"
#include "util/MyUtilBase64.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text); }

class QuizXmlTest : public LearnerDbFixture {};

TEST_F(QuizXmlTest, AnOrdinaryWordReadsAsQuestionAndGoodAnswer)
{
    db->setLearnWordExt2(u"W==dog==kutya"_s, u"dog"_s, u"kutya"_s, {}, {}, {}, {}, {}, {}, Date(), 0, 0, false);
    MyQuizXml quiz;
    quiz.setQuizXml(std::nullopt, u"dog"_s, u"kutya"_s);
    EXPECT_EQ(quiz.text(0), u"dog"_s);
    EXPECT_EQ(quiz.text(1), u"kutya"_s);
    EXPECT_TRUE(quiz.good(1));
    EXPECT_FALSE(quiz.good(0));
    EXPECT_EQ(quiz.getQuizXml(),
              u"<quizrow time=\"\" word_code=\""_s + b64(u"W==dog==kutya"_s) + u"\" />\n"
              u"<quizword row=\"0\" word=\"ZG9n\" image=\"\" image_author=\"\" good=\"false\" />\n"
              u"<quizword row=\"1\" word=\"a3V0eWE=\" image=\"\" image_author=\"\" good=\"true\" />\n"_s);
}

TEST_F(QuizXmlTest, GapsAreSqueezedOutAndReadBackInOrder)
{
    MyQuizXml quiz;
    quiz.setRowQuiz(0, u"Capital of France?"_s, false, {}, {});
    quiz.setRowQuiz(1, u"Paris"_s, true, {}, {});
    quiz.setRowQuiz(2, u""_s, false, {}, {});
    quiz.setRowQuiz(3, {}, false, u"Pixa-7.jpg"_s, u"Ann"_s);
    quiz.setRowQuiz(9, u"beyond the slots"_s, false, {}, {});
    quiz.time = u"30"_s;
    const QString xml = quiz.getQuizXml();
    EXPECT_FALSE(xml.contains(u"word_code"_s)) << "no matching word";
    EXPECT_FALSE(xml.contains(b64(u"beyond the slots"_s)));

    MyQuizXml back;
    back.setQuizXml(xml, u"ignored"_s, u"ignored"_s);
    EXPECT_EQ(back.time, u"30"_s);
    EXPECT_EQ(back.text(1), u"Paris"_s);
    EXPECT_EQ(back.image_url(2), u"Pixa-7.jpg"_s) << "slot 3 was written as row 2";
    EXPECT_EQ(back.image_author(2), u"Ann"_s);
    EXPECT_EQ(back.text(2), u""_s);
    EXPECT_FALSE(back.isFilled(3));
}

TEST_F(QuizXmlTest, WithoutAnyGoodAnswerSlotOneIsGood)
{
    MyQuizXml quiz;
    quiz.setQuizXml(u"<quizword row=\"0\" word=\"YQ==\" good=\"false\" />\n<quizword row=\"1\" word=\"Ymc\" good=\"no\" "
                    u"/>\n<quizword row=\"2\" word=\"Yw==\" good=\" N \" />\n"_s,
                    {}, {});
    EXPECT_EQ(quiz.text(1), u"bg"_s) << "one missing = is accepted";
    EXPECT_TRUE(quiz.good(1));
    EXPECT_FALSE(quiz.good(2));
}

TEST_F(QuizXmlTest, AGoodAnswerInTheLastSlotIsTheOnlyGoodOne)
{
    MyQuizXml quiz;
    quiz.setQuizXml(u"<quizword row=\"0\" word=\"YQ==\" good=\"false\" />\n<quizword row=\"1\" word=\"Yg==\" />\n"
                    u"<quizword row=\"6\" word=\"Zw==\" good=\"true\" />\n"_s,
                    {}, {});
    EXPECT_EQ(quiz.text(6), u"g"_s);
    EXPECT_TRUE(quiz.good(6));
    EXPECT_FALSE(quiz.good(1)) << "slot one is made good only when no slot is";
}

TEST_F(QuizXmlTest, ABrokenValueIsAnError)
{
    MyQuizXml quiz;
    EXPECT_THROW(quiz.setQuizXml(u"<quizword row=\"0\" word=\"!!\" />"_s, {}, {}), MyException);
}

TEST_F(QuizXmlTest, WrongAnswersAreTheFilledFurtherSlots)
{
    MyQuizXml quiz;
    for (const int slot : {0, 1, 2, 3, 5})
        quiz.setRowQuiz(slot, u"answer %1"_s.arg(slot), slot == 1, {}, {});
    quiz.setRowQuiz(6, {}, false, u"Pixa-9.png"_s, {});
    const auto answers = quiz.getWrongAnswerV(u"W==Q==0-1==q==a"_s, 4);
    ASSERT_EQ(answers.size(), 4);
    QStringList codes;
    for (const auto &answer : answers)
        codes << answer->wordCode.value_or(QString()) + u' ' + answer->enWord.value_or(QString()) + u' '
                     + answer->huWord.value_or(QString());
    EXPECT_EQ(codes, (QStringList{u"W==Q==0-1==q==a/2 * answer 2"_s, u"W==Q==0-1==q==a/3 * answer 3"_s,
                                  u"W==Q==0-1==q==a/5 * answer 5"_s, u"W==Q==0-1==q==a/6 * "_s}));
    EXPECT_EQ(answers.get(3)->getImage(0).toString(), u"Pixa-9.png"_s) << "a picture without text is an answer";
    EXPECT_EQ(quiz.getWrongAnswerV(u"X"_s, 2).size(), 2);
}

TEST(QuizHeaderXmlTest, StartPagesRoundTripAndAnAuthorAloneIsEmpty)
{
    MyQuizHeaderXml header;
    EXPECT_TRUE(header.isEmpty());
    header.image_author = u"Ann"_s;
    EXPECT_TRUE(header.isEmpty());
    header.title = u"Capitals"_s;
    header.image_url = u"Pixa-1.jpg"_s;
    const QString text = header.getQuizHeaderXml();
    EXPECT_EQ(text, u"<quizstartpage title=\"Q2FwaXRhbHM=\" description=\"\" image_url=\""_s + b64(u"Pixa-1.jpg"_s)
                        + u"\" image_author=\"QW5u\" />\n"_s);

    MyQuizHeaderXml back;
    back.image_tmpfilename = u"left over"_s;
    back.setQuizHeaderXml(text + u"<quizstartpage title=\"U2Vjb25k\" />\n"_s);
    EXPECT_EQ(back.title, u"Second"_s) << "the second element wins";
    EXPECT_EQ(back.image_url, std::nullopt);
    EXPECT_EQ(back.image_tmpfilename, std::nullopt);
}

} // namespace
