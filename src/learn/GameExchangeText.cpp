#include "learn/GameExchangeText.h"

#include "util/MyUtilBase64.h"

using namespace Qt::StringLiterals;

QString GameExchangeText::element(const QString &name, const Attributes &attributes)
{
    qsizetype size = name.size() + 4;
    for (const auto &[attribute, value] : attributes)
        size += attribute.size() + value.size() + 4;
    QString text;
    text.reserve(size);
    text.append(u'<').append(name);
    for (const auto &[attribute, value] : attributes)
        text.append(u' ').append(attribute).append(u"=\"").append(value).append(u'"');
    return text.append(u" />\n");
}

QString GameExchangeText::base64InName(const std::optional<QString> &text)
{
    QString encoded = MyUtilBase64::officialStringToBase64(text);
    encoded.replace(u'+', u'-').replace(u'/', u'_').replace(u'=', u':');
    return encoded;
}

QString GameExchangeText::textFromName(const QString &nameBase64)
{
    QString encoded = nameBase64;
    encoded.replace(u'-', u'+').replace(u'_', u'/').replace(u':', u'=');
    return MyUtilBase64::officialBase64ToString(encoded);
}
