#include "edit/MyQuizHeaderXml.h"

#include "edit/MyQuizElementText.h"

using namespace Qt::StringLiterals;

bool MyQuizHeaderXml::isEmpty() const
{
    const auto empty = [](const Text &text) { return !text || text->isEmpty(); };
    return empty(title) && empty(description) && empty(image_tmpfilename) && empty(image_url);
}

void MyQuizHeaderXml::setQuizHeaderXml(const Text &text)
{
    *this = MyQuizHeaderXml();
    for (const MyHtmlElementPtr &tag : MyQuizElementText::startTags(text)) {
        if (tag->tagName != u"quizstartpage")
            continue;
        title = MyQuizElementText::decoded(*tag, u"title"_s);
        description = MyQuizElementText::decoded(*tag, u"description"_s);
        image_url = MyQuizElementText::decoded(*tag, u"image_url"_s);
        image_author = MyQuizElementText::decoded(*tag, u"image_author"_s);
    }
}

QString MyQuizHeaderXml::getQuizHeaderXml() const
{
    using Element = MyQuizElementText;
    return Element::element(u"quizstartpage"_s, {{u"title"_s, Element::encoded(title)},
                                                 {u"description"_s, Element::encoded(description)},
                                                 {u"image_url"_s, Element::encoded(image_url)},
                                                 {u"image_author"_s, Element::encoded(image_author)}});
}
