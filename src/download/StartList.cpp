#include "download/StartList.h"

#include "util/MyException.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QCoro::Task<QString> StartList::fetch(QString url, QString errorText)
{
    QString text = co_await MyUtil::getHttpUrlData(url);
    if (!text.contains(u"<source"_s))
        throw MyException(errorText);
    co_return text;
}

Date StartList::today() { return MyUtilDate::getOnlyDate(MyUtilDate::getTodayNow()); }

void StartList::read(const QString &text, const QString &tagName, MyVector<QString> &urlV, Dates &dateV)
{
    MyHTMLParser parser;
    parser.decodeAttributes = true;
    parser.parse(text);
    const QString wanted = tagName.toLower();
    for (const MyHtmlElementPtr &token : parser.elements()->elements()) {
        if (!token->isStart || token->tagName != wanted)
            continue;
        urlV.add(token->getAttributeValue(u"url"_s).value_or(QString()));
        const auto date = token->getAttributeValue(u"date"_s);
        dateV.add(date && !date->isEmpty() ? MyUtilDate::getInstallDateTime(date) : std::optional(today()));
    }
}

QString StartList::write(const MyVector<QString> &urlV, const Dates &dateV, const QString &tagName,
                         const std::optional<QString> &startUrl)
{
    // The reader decodes references in attribute values.
    QString out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<source>\n"_s;
    for (qsizetype i = 0; i < urlV.size(); ++i) {
        const Date date = i < dateV.size() && dateV.get(i) ? *dateV.get(i) : today();
        out += u'<' + tagName + u" url=\""_s + urlV.get(i).toHtmlEscaped() + u'"';
        if (startUrl)
            out += u" start_url=\""_s + startUrl->toHtmlEscaped() + u'"';
        out += u" date=\""_s + MyUtilDate::getInstallDateTimeString(date) + u"\" />\n"_s;
    }
    return out + u"</source>\n"_s;
}

bool StartList::markChanged(const MyVector<QString> &urlV, const Dates &dateV, const std::optional<QString> &keptText,
                            const QString &tagName, std::vector<bool> &refreshV)
{
    refreshV.assign(size_t(urlV.size()), true);
    if (keptText) {
        MyVector<QString> keptUrlV;
        Dates keptDateV;
        read(*keptText, tagName, keptUrlV, keptDateV);
        for (qsizetype k = 0; k < keptUrlV.size(); ++k) {
            const qsizetype i = urlV.indexOf(keptUrlV.get(k));
            if (i >= 0 && i < dateV.size() && dateV.get(i) == keptDateV.get(k))
                refreshV[size_t(i)] = false;
        }
    }
    return std::find(refreshV.begin(), refreshV.end(), true) != refreshV.end();
}
