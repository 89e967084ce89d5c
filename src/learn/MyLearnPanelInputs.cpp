#include "learn/MyLearnPanelInputs.h"

#include "db/MyWordData.h"
#include "learn/GameExchangeText.h"
#include "learn/MyLearnPanelResults.h"
#include "util/MyHtmlElement.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilConvert.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int maxWrongAnswers = 19;

QString base64(const std::optional<QString> &text) { return MyUtilBase64::officialStringToBase64(text); }

// A picture still held as bytes is named as a module word's picture would be.
QString pictureReference(const MyWordData &word)
{
    const Value picture = word.getImage(0);
    if (picture.isText())
        return picture.toText();
    if (picture.isNull())
        return QString();
    return u"IMG_"_s + word.wordCode.value_or(QString()) + u".png"_s;
}

void addWordAttributes(GameExchangeText::Attributes &attributes, MyWordData &word, const QString &suffix)
{
    attributes.append({u"word_code"_s + suffix, base64(word.wordCode)});
    attributes.append({u"word1"_s + suffix, base64(word.getEn())});
    attributes.append({u"word2"_s + suffix, base64(word.getHu())});
    attributes.append({u"image"_s + suffix, base64(pictureReference(word))});
    attributes.append({u"isimageurl"_s + suffix, u"true"_s});
    attributes.append({u"meaning"_s + suffix, u"0"_s});
    if (word.isQuizWord())
        attributes.append({u"quiz_xml"_s + suffix, base64(word.quizXml)});
}

std::shared_ptr<MyWordData> wordFromElement(const MyHtmlElement &element, const QString &suffix)
{
    const auto text = [&](const QString &name) {
        return MyUtilBase64::officialBase64ToString(element.getAttributeValue(name + suffix));
    };
    const std::optional<QString> isUrl = element.getAttributeValue(u"isimageurl"_s + suffix);
    const std::optional<QString> image = element.getAttributeValue(u"image"_s + suffix);
    Value picture;
    if (!isUrl || isUrl->isEmpty() || MyUtilConvert::stringToBoolean(Value(*isUrl)))
        picture = Value(MyUtilBase64::officialBase64ToString(image));
    else if (image)
        picture = Value(MyUtilBase64::officialBase64ToByteArray(*image));
    return MyWordData::fromQuiz(text(u"word_code"_s), text(u"word1"_s), text(u"word2"_s), picture,
                                text(u"quiz_xml"_s));
}

} // namespace

MyLearnPanelInputs::MyLearnPanelInputs()
    : wordCodeV(std::make_shared<MyVector<Value>>()),
      wrongAnswerHashMap(std::make_shared<MyHashMap<QString, Answers>>())
{
}

void MyLearnPanelInputs::clear()
{
    wordCodeV = std::make_shared<MyVector<Value>>();
    wrongAnswerHashMap = std::make_shared<MyHashMap<QString, Answers>>();
}

std::shared_ptr<MyWordData> MyLearnPanelInputs::getMyWordData(qsizetype index) const
{
    return MyWordData::toMyWordData(wordCodeV->get(index));
}

bool MyLearnPanelInputs::isFirstWordDataQuiz() const { return !wordCodeV->empty() && getMyWordData(0)->isQuizWord(); }

MyLearnPanelInputs::Answers MyLearnPanelInputs::getWrongAnswerV(const QString &wordCode) const
{
    return wrongAnswerHashMap->get(wordCode);
}

int64_t MyLearnPanelInputs::getMaxTimeMillisec(const QString &mode, const QString &wordCode) const
{
    if (const int64_t *limit = maxTimeMillisecHashMap.find(wordCode))
        return *limit;
    return MyLearnPanelResults::getDefaultMaxTimeMillisec(mode);
}

std::shared_ptr<MyWordData> MyLearnPanelInputs::getMyWordDataForWordCode(const Value &value) const
{
    if (value.isNull())
        return nullptr;
    if (auto record = value.as<MyWordData>())
        return record;
    const QString code = value.toString();
    for (qsizetype i = 0; i < wordCodeV->size(); ++i) {
        const Value &question = wordCodeV->get(i);
        if (codeOf(question) == code)
            return getMyWordData(i);
        if (const Answers answers = getWrongAnswerV(codeOf(question).value_or(QString())))
            for (const Value &answer : *answers)
                if (codeOf(answer) == code)
                    return MyWordData::toMyWordData(answer);
    }
    return MyWordData::toMyWordData(value);
}

QString MyLearnPanelInputs::getWordCodeXML(MyWordData &question) const
{
    GameExchangeText::Attributes attributes;
    addWordAttributes(attributes, question, QString());
    if (const Answers answers = getWrongAnswerV(question.wordCode.value_or(QString())))
        for (qsizetype n = 0; n < answers->size(); ++n)
            addWordAttributes(attributes, *MyWordData::toMyWordData(answers->get(n)), QString::number(n + 1));
    return GameExchangeText::element(u"gamerow"_s, attributes);
}

void MyLearnPanelInputs::setWordCodeXML(const MyHtmlElement &element)
{
    const auto question = wordFromElement(element, QString());
    auto answers = std::make_shared<MyVector<Value>>();
    for (int n = 1; n <= maxWrongAnswers && element.getAttributeValue(u"word_code"_s + QString::number(n)); ++n)
        answers->add(Value(wordFromElement(element, QString::number(n))));
    wordCodeV->add(Value(question));
    wrongAnswerHashMap->put(question->wordCode.value_or(QString()), answers);
}

std::optional<QString> MyLearnPanelInputs::codeOf(const Value &entry)
{
    if (auto record = entry.as<MyWordData>())
        return record->wordCode;
    if (entry.isNull())
        return std::nullopt;
    return entry.toString();
}
