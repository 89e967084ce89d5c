#include "edit/MyQuizElementText.h"

#include "util/MyHTMLParser.h"
#include "util/MyUtilBase64.h"

using namespace Qt::StringLiterals;

QString MyQuizElementText::element(const QString &name, std::initializer_list<std::pair<QString, QString>> attributes)
{
    QString text = u'<' + name;
    for (const auto &[attribute, value] : attributes)
        text += u' ' + attribute + u"=\""_s + value + u'"';
    return text + u" />\n"_s;
}

QString MyQuizElementText::encoded(const Text &value) { return MyUtilBase64::officialStringToBase64(value); }

MyQuizElementText::Text MyQuizElementText::decoded(const MyHtmlElement &element, const QString &attribute)
{
    return MyUtilBase64::officialBase64ToString(element.getAttributeValue(attribute));
}

MyVector<MyHtmlElementPtr> MyQuizElementText::startTags(const Text &text)
{
    MyHTMLParser parser;
    parser.parse(text);
    MyVector<MyHtmlElementPtr> tags;
    for (const MyHtmlElementPtr &token : *parser.elements())
        if (token && token->isStart)
            tags.add(token);
    return tags;
}
