#include "download/MyModule.h"

#include "util/MyException.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;

namespace {

// A "]]>" inside the value ends one section and starts the next; the reader joins them again.
QString cdata(const QString &value)
{
    return u"<![CDATA["_s + QString(value).replace(u"]]>"_s, u"]]]]><![CDATA[>"_s) + u"]]>"_s;
}

QString nameValue(const QString &value)
{
    static const QString special = u"=<>&\"'\r\n"_s;
    for (const QChar c : value)
        if (special.contains(c))
            return cdata(value);
    return value;
}

// Values go with their markup characters as references, which the reader decodes; a value that
// holds a reference itself ("&lt;") keeps its "&" as "&amp;".
class ElementWriter {
public:
    void line(const QString &element, const QString &content, const QString &attribute = QString())
    {
        m_out += u"  <"_s + element;
        if (!attribute.isEmpty())
            m_out += u' ' + attribute;
        m_out += u'>' + content + u"</"_s + element + u">\n"_s;
    }
    void textLine(const QString &element, const QString &value) { line(element, value.toHtmlEscaped()); }
    void optionalLine(const QString &element, const std::optional<QString> &value,
                      const QString &attribute = QString())
    {
        if (value && !value->isEmpty())
            line(element, value->toHtmlEscaped(), attribute);
    }
    QString finished() { return u"<module>\n"_s + m_out + u"</module>"_s; }

private:
    QString m_out;
};

const QString hu = u"lang=\"hu\""_s;
const QString pc = u"platform=\"PC\""_s;

} // namespace

void MyModule::myInit(const QString &code)
{
    moduleCode = code;
    moduleShortName.clear();
    title.clear();
    htmlDescription.clear();
    language.clear();
    type.clear();
}

QString MyModule::getModuleXML() const
{
    if (!downloadUrl || !downloadSize)
        throw MyException(u"The catalogue record has no download address or size: "_s + moduleCode);
    ElementWriter w;
    w.textLine(u"moduleCode"_s, moduleCode);
    if (!moduleShortName.isEmpty())
        w.line(u"moduleShortName"_s, nameValue(moduleShortName));
    if (moduleShortNameHu && !moduleShortNameHu->isEmpty())
        w.line(u"moduleShortName"_s, nameValue(*moduleShortNameHu), hu);
    w.line(u"title"_s, nameValue(title));
    if (titleHu && !titleHu->isEmpty())
        w.line(u"title"_s, nameValue(*titleHu), hu);
    w.textLine(u"type"_s, type);
    w.optionalLine(u"version"_s, version);
    w.line(u"htmlDescription"_s, cdata(htmlDescription));
    if (!htmlDescriptionHu.isEmpty())
        w.line(u"htmlDescription"_s, cdata(htmlDescriptionHu), hu);
    w.optionalLine(u"smallImageUrl"_s, smallImageUrl);
    w.optionalLine(u"largeImageUrl"_s, largeImageUrl);
    w.textLine(u"language"_s, language);
    w.textLine(u"downloadUrl"_s, *downloadUrl);
    w.textLine(u"downloadSize"_s, *downloadSize);
    w.optionalLine(u"fileSize"_s, fileSize);
    if (fileDate)
        w.line(u"fileDate"_s, MyUtilDate::getInstallDateString(*fileDate));
    w.optionalLine(u"minimumProgramVersion"_s, minimumProgramVersion, pc);
    if (recommended != 0)
        w.line(u"recommended"_s, QString::number(recommended), pc);
    if (downloadOrder != 0)
        w.line(u"downloadOrder"_s, QString::number(downloadOrder), pc);
    w.optionalLine(u"sharewareType"_s, groupCode);
    if (isWithStrong)
        w.line(u"isWithStrong"_s, u"true"_s);
    w.optionalLine(u"topic"_s, topic);
    w.optionalLine(u"author"_s, author);
    w.optionalLine(u"publisher"_s, publisher);
    w.optionalLine(u"christiangroup"_s, christiangroup);
    if (moduleDate)
        w.line(u"moduleDate"_s, MyUtilDate::getInstallDateTimeString(*moduleDate));
    return w.finished();
}
