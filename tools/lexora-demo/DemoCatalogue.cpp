#include "DemoCatalogue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString element(const QString &name, const QString &value, const QString &attribute = {})
{
    return u"  <"_s + name + (attribute.isEmpty() ? QString() : u' ' + attribute) + u'>' + value.toHtmlEscaped() +
           u"</"_s + name + u">\n"_s;
}

QString cdata(const QString &name, QString value, const QString &attribute = {})
{
    value.replace(u"]]>"_s, u"]]]]><![CDATA[>"_s);
    return u"  <"_s + name + (attribute.isEmpty() ? QString() : u' ' + attribute) + u"><![CDATA["_s + value +
           u"]]></"_s + name + u">\n"_s;
}

const QString hu = u"lang=\"hu\""_s;

} // namespace

QString DemoCatalogue::megabytes(int64_t bytes)
{
    const double mb = std::max(0.1, double(bytes) / (1024.0 * 1024.0));
    return QString::number(mb, 'f', 1) + u" MB"_s;
}

QString DemoCatalogue::xml(const QList<CatalogueRecord> &records)
{
    QString out = u"<source>\n"_s;
    for (const CatalogueRecord &r : records) {
        out += u"<module>\n"_s;
        out += element(u"moduleCode"_s, r.code);
        out += element(u"title"_s, r.title);
        out += element(u"title"_s, r.titleHu, hu);
        out += element(u"type"_s, r.type);
        out += cdata(u"htmlDescription"_s, r.description);
        out += cdata(u"htmlDescription"_s, r.descriptionHu, hu);
        out += element(u"language"_s, r.language);
        out += element(u"downloadUrl"_s, r.downloadUrl);
        out += element(u"downloadSize"_s, megabytes(r.downloadBytes));
        out += element(u"fileSize"_s, QString::number(r.fileBytes));
        out += element(u"fileDate"_s, r.moduleDate.toString(u"yyyy-MM-dd"_s));
        if (!r.groupCode.isEmpty())
            out += element(u"sharewareType"_s, r.groupCode);
        out += element(u"moduleDate"_s, r.moduleDate.toString(u"yyyy-MM-dd HH:mm:ss"_s));
        out += u"</module>\n"_s;
    }
    return out + u"</source>\n"_s;
}
