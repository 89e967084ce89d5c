#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"

#include "support/SysDataDbFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text); }

MyHtmlElementPtr firstElement(const QString &text)
{
    MyHTMLParser parser;
    parser.parse(text);
    for (const auto &element : *parser.elements())
        if (element->isStart)
            return element;
    return nullptr;
}

QString describe(MyWordData &word)
{
    const Value picture = word.getImage(0);
    return word.wordCode.value_or(u"-"_s) + u'/' + word.getEn().value_or(u"-"_s) + u'/'
        + word.getHu().value_or(u"-"_s) + u'/'
        + (picture.isNull() ? u"-"_s : picture.isText() ? picture.toText() : u"bytes:"_s + picture.toBytes().toHex())
        + u'/' + word.quizXml.value_or(u"-"_s);
}

class GameTextsTest : public SysDataDbFixture {};

TEST_F(GameTextsTest, AResultTextCarriesEveryQuestionOfTheRound)
{
    MyLearnPanelInputs inputs;
    for (const char16_t *code : {u"1001", u"1002", u"1003"})
        inputs.wordCodeV->add(Value(code));
    MyLearnPanelResults results(u"LEARNCHOOSE"_s);
    results.addResult(u"1001"_s, 4, 30000, 15000, 1);
    results.setFirstAnswerWordCode(u"1001"_s, std::nullopt, u"1002"_s);
    const QString xml = results.getXML(u"LEARNCHOOSE"_s, inputs);
    EXPECT_EQ(xml,
              u"<gameresultrow row=\"0\" word_code=\"MTAwMQ==\" maxtime_millisec=\"30000\" time_millisec=\"15000\" "
              u"fault_count=\"1\" first_answerMTAwMQ::=\"MTAwMg==\" />\n"
              u"<gameresultrow row=\"1\" word_code=\"MTAwMg==\" maxtime_millisec=\"30000\" time_millisec=\"100000\" "
              u"fault_count=\"100\" />\n"
              u"<gameresultrow row=\"2\" word_code=\"MTAwMw==\" maxtime_millisec=\"30000\" time_millisec=\"100000\" "
              u"fault_count=\"100\" />\n"_s);

    MyLearnPanelResults read(u"LEARNCHOOSE"_s);
    read.setXML(b64(xml), u"LEARNCHOOSE"_s);
    EXPECT_EQ(read.getFirstAnswerWordCode(u"1001"_s, std::nullopt), u"1002"_s);
    ASSERT_EQ(read.wordCodeV.size(), 3);
    EXPECT_EQ(read.getAnswerCount(0), 4) << "the text names no count";
    EXPECT_EQ(read.getScore(0), 300) << "as the player scored it";
    EXPECT_EQ(read.getScore(), 300) << "unanswered questions score nothing";
}

TEST_F(GameTextsTest, ReadingIgnoresCaseAndSkipsAnElementThatDoesNotDecode)
{
    MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_s));
    const QString text = u"<GAMERESULTROW WORD_CODE=\"MTAwMQ==\" MAXTIME_MILLISEC=\"0\" TIME_MILLISEC=\"0\" />\n"
                         u"<gameresultrow word_code=\"%%%\" fault_count=\"0\" />\n"
                         u"<other word_code=\"MTAwMw==\" />\n"
                         u"<gameresultrow word_code=\"MTAwMjI\" maxtime_millisec=\"x\" fault_count=\"1\" />\n"_s;
    MyLearnPanelResults read(u"LEARNPAIR"_s);
    read.setXML(b64(text), u"LEARNPAIR"_s);
    ASSERT_EQ(read.wordCodeV.size(), 2);
    EXPECT_EQ(read.wordCodeV.get(0), u"1001"_s);
    EXPECT_EQ(read.maxTimeMillisecV.get(0), 50000) << "no limit: the mode's default";
    EXPECT_EQ(read.wordCodeV.get(1), u"10022"_s) << "one missing padding character is accepted";
    QFile log(tempPath(u"errorlog.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("does not decode"));
    read.setXML(std::nullopt, u"LEARNPAIR"_s);
    EXPECT_EQ(read.wordCodeV.size(), 2);
}

TEST_F(GameTextsTest, PairResultsNameEachPairedAnswer)
{
    MyLearnPanelInputs inputs;
    inputs.wordCodeV->add(Value(u"7"_s));
    auto wrong = std::make_shared<MyVector<Value>>();
    wrong->add(Value(u"8"_s));
    wrong->add(Value(u"9"_s));
    inputs.wrongAnswerHashMap->put(u"7"_s, wrong);
    MyLearnPanelResults results(u"LEARNPAIR"_s);
    results.addResult(u"7"_s, 4, 50000, 0, 1);
    results.setFirstAnswerWordCode(u"7"_s, std::nullopt, u"7"_s);
    results.setFirstAnswerWordCode(u"7"_s, u"8"_s, u"9"_s);
    MyLearnPanelResults read(u"LEARNPAIR"_s);
    read.setXML(b64(results.getXML(u"LEARNPAIR"_s, inputs)), u"LEARNPAIR"_s);
    EXPECT_EQ(read.getFirstAnswerWordCode(u"7"_s, std::nullopt), u"7"_s);
    EXPECT_EQ(read.getFirstAnswerWordCode(u"7"_s, u"8"_s), u"9"_s);
    EXPECT_EQ(read.getFirstAnswerWordCode(u"7"_s, u"9"_s), std::nullopt);
}

TEST_F(GameTextsTest, AQuestionTextCarriesItsWrongAnswersAndReadsBack)
{
    auto question = MyWordData::fromQuiz(u"W==1"_s, u"dog"_s, u"kutya"_s, Value(QByteArray("\x89PNG")), u"<q/>"_s);
    MyLearnPanelInputs inputs;
    auto wrong = std::make_shared<MyVector<Value>>();
    wrong->add(Value(MyWordData::fromQuiz(u"W==2"_s, u"cat"_s, u"macska"_s, Value(u"Pixa-5.png"_s), std::nullopt)));
    inputs.wrongAnswerHashMap->put(u"W==1"_s, wrong);
    const QString xml = inputs.getWordCodeXML(*question);
    EXPECT_EQ(xml, u"<gamerow word_code=\"%1\" word1=\"ZG9n\" word2=\"a3V0eWE=\" image=\"%2\" isimageurl=\"true\" "
                   u"meaning=\"0\" quiz_xml=\"PHEvPg==\" word_code1=\"%3\" word11=\"Y2F0\" word21=\"%5\" "
                   u"image1=\"%4\" isimageurl1=\"true\" meaning1=\"0\" />\n"_s
                       .arg(b64(u"W==1"_s), b64(u"IMG_W==1.png"_s), b64(u"W==2"_s), b64(u"Pixa-5.png"_s),
                            b64(u"macska"_s)));

    MyLearnPanelInputs read;
    read.setWordCodeXML(*firstElement(xml));
    ASSERT_EQ(read.wordCodeV->size(), 1);
    auto back = read.getMyWordData(0);
    EXPECT_EQ(describe(*back), u"W==1/dog/kutya/IMG_W==1.png/<q/>"_s);
    EXPECT_TRUE(read.isFirstWordDataQuiz());
    const auto answers = read.getWrongAnswerV(u"W==1"_s);
    ASSERT_TRUE(answers);
    ASSERT_EQ(answers->size(), 1);
    EXPECT_EQ(describe(*MyWordData::toMyWordData(answers->get(0))), u"W==2/cat/macska/Pixa-5.png/-"_s);
    EXPECT_EQ(read.getMyWordDataForWordCode(Value(u"W==2"_s)), answers->get(0).as<MyWordData>());
}

TEST_F(GameTextsTest, WrongAnswersEndAtTheFirstMissingNumberAndPictureBytesDecode)
{
    QString element = u"<gamerow word_code=\"%1\" image=\"%2\" isimageurl=\"false\""_s.arg(b64(u"Q"_s), u"AQI="_s);
    for (int n : {1, 2, 4})
        element += u" word_code%1=\"%2\" word1%1=\"%3\""_s.arg(n).arg(b64(u"A%1"_s.arg(n)), b64(u"answer"_s));
    MyLearnPanelInputs read;
    read.setWordCodeXML(*firstElement(element + u" />"_s));
    EXPECT_EQ(describe(*read.getMyWordData(0)), u"Q/-/-/bytes:0102/-"_s);
    const auto answers = read.getWrongAnswerV(u"Q"_s);
    ASSERT_EQ(answers->size(), 2);
    EXPECT_EQ(MyLearnPanelInputs::codeOf(answers->get(1)), u"A2"_s);
}

} // namespace
