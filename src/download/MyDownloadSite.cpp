#include "download/MyDownloadSite.h"

#include "db/MySysDataDbSQL.h"
#include "download/StartList.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "util/MyDataStore.h"
#include "util/MyHTMLParser.h"
#include "util/MyStopInterface.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

// The start-list address that a site row's stored start list names.
QString storedStartUrl(const std::optional<QString> &storedList)
{
    MyHTMLParser parser;
    parser.decodeAttributes = true;
    parser.parse(storedList);
    for (const MyHtmlElementPtr &token : parser.elements()->elements())
        if (token->isStart && token->tagName == u"module")
            if (const auto url = token->getAttributeValue(u"start_url"_s))
                return *url;
    return QString();
}

} // namespace

MyVector<MyDownloadSite::Ptr> MyDownloadSite::siteV;

MyDownloadSite::MyDownloadSite(int64_t id, QString name, QString startModuleUrl)
    : id(id), name(std::move(name)), startModuleUrl(std::move(startModuleUrl))
{
    myInit();
}

void MyDownloadSite::myInit()
{
    while (moduleUrlDateV.size() < moduleUrlV.size())
        moduleUrlDateV.add(std::nullopt);
    downloadedModuleV = {};
}

MyDownloadSite::Ptr MyDownloadSite::getDefSite()
{
    const QString name = MyHomePageUtil::getMyWWWHomePage();
    return std::make_shared<MyDownloadSite>(db().getDownloadId(name), name,
                                            MyHomePageUtil::getMyHomePage() + u"/download/module/hu_files.xml"_s);
}

MyDownloadSite::Ptr MyDownloadSite::getDownloadSiteForModuleCode(const QString &moduleCode)
{
    const QString defaultName = MyHomePageUtil::getMyWWWHomePage();
    QString wanted = defaultName;
    if (!moduleCode.isEmpty() && moduleCode != u"MIN"_s && !MyDbUtil::isA1A2B1B2TOURECON(moduleCode)) {
        wanted = db().getDownloadNameByModuleCode(moduleCode);
        if (wanted.isEmpty())
            wanted = moduleCode;
    }
    if (!wanted.isEmpty())
        for (const Ptr &site : siteV)
            if (site->name == wanted)
                return site;
    Ptr site;
    if (wanted == defaultName) {
        site = getDefSite();
    } else {
        const auto rows = db().getDownloads(0, moduleCode);
        if (rows->getRowCount() < 1)
            return nullptr;
        site = std::make_shared<MyDownloadSite>(rows->getLongValueAt2(0, 0).value_or(-1), moduleCode,
                                                storedStartUrl(rows->getStringValueAt2(0, 2)));
    }
    siteV.add(site);
    return site;
}

void MyDownloadSite::forgetSites() { siteV.removeAllElements(); }

bool MyDownloadSite::isStopped() const
{
    const auto stop = stopper();
    return stop && stop->isStoppedProcess();
}

void MyDownloadSite::loadModuleXML()
{
    if (!downloadedModuleV.empty() || id < 1)
        return;
    const auto rows = db().getDownloadDetails(id, 0);
    const int64_t xmlColumn = rows->getColumnNumber(u"xml_content"_s);
    QString text;
    for (int64_t row = 0; row < rows->getRowCount(); ++row) {
        if (isStopped())
            return;
        const QString xml = rows->getStringValueAt2(row, xmlColumn).value_or(QString());
        if (!xml.isEmpty())
            text += xml + u"\n\n"_s;
    }
    if (!isStopped())
        importModuleXML(text);
}

bool MyDownloadSite::isTodayFreshedModule()
{
    return id >= 1 && MyUtil::isToday(getDownloadRefreshDate())
           && getDownloadRefreshPrgVersion() == MyRegUtil::getProgramFullVersion();
}

std::optional<Date> MyDownloadSite::getDownloadRefreshDate()
{
    return id >= 1 ? db().getDownloadRefreshDate(id) : std::nullopt;
}

MyDownloadSite::Text MyDownloadSite::getDownloadRefreshPrgVersion()
{
    return id >= 1 ? db().getDownloadRefreshPrgVersion(id) : std::nullopt;
}

void MyDownloadSite::importStartModuleUrl(const QString &text, MyVector<QString> &urlV,
                                          MyVector<std::optional<Date>> &dateV)
{
    StartList::read(text, u"module"_s, urlV, dateV);
}

QString MyDownloadSite::getStartUrlXMLStr(const MyVector<QString> &urlV, const MyVector<std::optional<Date>> &dateV,
                                          const QString &startUrl)
{
    return StartList::write(urlV, dateV, u"module"_s, startUrl);
}
