#include "edit/MyQuizXml.h"

#include "db/MyWordData.h"
#include "edit/MyQuizElementText.h"
#include "learn/MyLearnUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Text = MyQuizXml::Text;

void MyQuizXml::clear()
{
    time.reset();
    word_code.reset();
    textHashMap.clear();
    goodHashMap.clear();
    imageHashMap.clear();
}

void MyQuizXml::setQuizXml(const Text &quizXml, const Text &enText, const Text &huText)
{
    using Element = MyQuizElementText;
    for (const MyHtmlElementPtr &tag : Element::startTags(quizXml)) {
        if (tag->tagName == u"quizrow") {
            time = Element::decoded(*tag, u"time"_s);
            word_code = Element::decoded(*tag, u"word_code"_s);
        } else if (tag->tagName == u"quizword") {
            const int slot = int(MyUtilConvert::stringToInt(Value(tag->getAttributeValue(u"row"_s))));
            setRowQuiz(slot, Element::decoded(*tag, u"word"_s),
                       MyUtilConvert::stringToBoolean(Value(tag->getAttributeValue(u"good"_s))),
                       Element::decoded(*tag, u"image"_s), Element::decoded(*tag, u"image_author"_s));
        }
    }
    if (MyUtilString::isEmptyText(quizXml)) {
        setGood(1, true);
        if (!MyUtilString::isEmptyText(enText))
            setText(0, enText);
        if (!MyUtilString::isEmptyText(huText))
            setText(1, huText);
    }
    bool anyGood = false;
    for (int slot = 0; slot <= lastSlot; ++slot)
        anyGood = anyGood || good(slot);
    if (!anyGood)
        setGood(1, true);
}

QString MyQuizXml::getQuizXml()
{
    using Element = MyQuizElementText;
    initWord_code();
    QString xml = MyUtilString::isEmptyText(word_code)
                      ? Element::element(u"quizrow"_s, {{u"time"_s, Element::encoded(time)}})
                      : Element::element(u"quizrow"_s, {{u"time"_s, Element::encoded(time)},
                                                        {u"word_code"_s, Element::encoded(word_code)}});
    int row = 0;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (!isFilled(slot))
            continue;
        xml += Element::element(u"quizword"_s, {{u"row"_s, QString::number(row++)},
                                                {u"word"_s, Element::encoded(text(slot))},
                                                {u"image"_s, Element::encoded(image_url(slot))},
                                                {u"image_author"_s, Element::encoded(image_author(slot))},
                                                {u"good"_s, good(slot) ? u"true"_s : u"false"_s}});
    }
    return xml;
}

void MyQuizXml::initWord_code()
{
    word_code.reset();
    if (!MyUtilString::isEmptyText(text(0)) && !MyUtilString::isEmptyText(text(1)))
        word_code = MyLearnUtil::getMatchingWordCode(text(0), text(1));
}

Text MyQuizXml::text(int slot) const
{
    const auto found = textHashMap.find(slot);
    return found == textHashMap.end() ? Text() : found->second;
}

bool MyQuizXml::good(int slot) const
{
    const auto found = goodHashMap.find(slot);
    return found != goodHashMap.end() && found->second;
}

bool MyQuizXml::isFilled(int slot) const { return !MyUtilString::isEmptyText(text(slot)) || !MyUtilString::isEmptyText(image_url(slot)); }

void MyQuizXml::setText(int slot, const Text &value) { textHashMap[slot] = value; }

void MyQuizXml::setGood(int slot, bool value) { goodHashMap[slot] = value; }

void MyQuizXml::setImage(int slot, const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                         const Text &imageUrl, const Text &author)
{
    imageHashMap[slot] = {tmpFileName, tmpData, imageUrl, author};
}

void MyQuizXml::setRowQuiz(int slot, const Text &value, bool isGood, const Text &imageUrl, const Text &author)
{
    setText(slot, value);
    setGood(slot, isGood);
    setImage(slot, std::nullopt, std::nullopt, imageUrl, author);
}

const MyImageSearchSelected *MyQuizXml::image(int slot) const
{
    const auto found = imageHashMap.find(slot);
    return found == imageHashMap.end() ? nullptr : &found->second;
}

Text MyQuizXml::image_url(int slot) const { return image(slot) ? image(slot)->imageUrl : Text(); }
Text MyQuizXml::image_author(int slot) const { return image(slot) ? image(slot)->author : Text(); }
Text MyQuizXml::image_tmpfilename(int slot) const { return image(slot) ? image(slot)->tmpFileName : Text(); }

std::optional<QByteArray> MyQuizXml::image_tmpdata(int slot) const
{
    return image(slot) ? image(slot)->tmpData : std::nullopt;
}

MyVector<std::shared_ptr<MyWordData>> MyQuizXml::getWrongAnswerV(const Text &wordCode, qsizetype count) const
{
    MyVector<std::shared_ptr<MyWordData>> answers;
    for (int slot = 2; slot <= lastSlot && answers.size() < count; ++slot)
        if (auto answer = getMyWordData(wordCode, slot))
            answers.add(std::move(answer));
    return answers;
}

std::shared_ptr<MyWordData> MyQuizXml::getMyWordData(const Text &wordCode, int slot) const
{
    if (!isFilled(slot))
        return nullptr;
    const Text picture = image_url(slot);
    return MyWordData::fromQuiz(wordCode.value_or(QString()) + u'/' + QString::number(slot), u"*"_s,
                                text(slot).value_or(QString()), MyUtilString::isEmptyText(picture) ? Value() : Value(picture),
                                std::nullopt);
}
