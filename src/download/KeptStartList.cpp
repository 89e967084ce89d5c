#include "download/KeptStartList.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyRegUtil.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

} // namespace

KeptStartList::KeptStartList(QString startUrl, Names names) : startUrl(std::move(startUrl)), m_names(std::move(names)) {}

QString KeptStartList::key(const char *suffix) const
{
    return m_names.settingPrefix + u"_REFRESH_"_s + QString::fromLatin1(suffix);
}

std::optional<Date> KeptStartList::getRefreshDate() const
{
    const QString text = db().getProperty(key("DATETIME")).value_or(QString());
    try {
        return text.isEmpty() ? std::nullopt : MyUtilDate::getInstallDateTime(text);
    } catch (const MyFormatError &) {
        // An unreadable time counts as no refresh, so the next start refreshes again.
        return std::nullopt;
    }
}

QString KeptStartList::getRefreshLastXML() const { return db().getProperty(key("LAST_XML")).value_or(QString()); }

QString KeptStartList::getRefreshPrgVersion() const
{
    return db().getProperty(key("PRGVERSION")).value_or(QString());
}

bool KeptStartList::isTodayFreshed() const
{
    return MyUtil::isToday(getRefreshDate()) && !isFullRefreshDue();
}

bool KeptStartList::isFullRefreshDue() const { return getRefreshPrgVersion() != MyRegUtil::getProgramFullVersion(); }

QCoro::Task<bool> KeptStartList::fillStartUrlRefreshValues(bool all)
{
    if (!startUrl.isEmpty() && urlV.empty())
        co_await downloadStartUrl();
    const QString kept = getRefreshLastXML();
    co_return StartList::markChanged(urlV, dateV, all || kept.isEmpty() ? std::nullopt : std::optional(kept),
                                     m_names.partTag, refreshV);
}

QCoro::Task<> KeptStartList::downloadStartUrl()
{
    urlV = {};
    dateV = {};
    if (startUrl.isEmpty())
        co_return;
    const QString text = co_await StartList::fetch(startUrl, m_names.startError);
    importStartUrl(text, urlV, dateV);
}

void KeptStartList::importStartUrl(const QString &text, MyVector<QString> &urls, StartList::Dates &dates) const
{
    StartList::read(text, m_names.partTag, urls, dates);
}

QString KeptStartList::getStartUrlXML(const MyVector<QString> &urls, const StartList::Dates &dates) const
{
    return StartList::write(urls, dates, m_names.partTag, std::nullopt);
}

QCoro::Task<QString> KeptStartList::downloadChangedParts()
{
    QString joined;
    fetchedCount = 0;
    const MyVector<QString> urls = urlV;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        if (size_t(i) >= refreshV.size() || !refreshV[size_t(i)])
            continue;
        joined += u'\n' + co_await StartList::fetch(urls.get(i), m_names.partError);
        ++fetchedCount;
    }
    co_return joined;
}

void KeptStartList::refreshProperty() const
{
    MySysDataDbSQL &sys = db();
    sys.setDbParameter(key("LAST_XML"), getStartUrlXML(urlV, dateV));
    sys.setDbParameter(key("DATETIME"), MyUtilDate::getInstallDateTimeString(MyUtilDate::getTodayNow()));
    sys.setDbParameter(key("PRGVERSION"), MyRegUtil::getProgramFullVersion());
}
