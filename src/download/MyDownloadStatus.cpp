#include "download/MyDownloadStatus.h"

#include "download/MyDownloadSite.h"
#include "prgutil/MyDbUtil.h"
#include "util/File_.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

bool above0(double size) { return MyUtil::compare(size, 0.0) > 0; }

double sum(const MyDownloadStatus::Sizes &sizes)
{
    double total = 0;
    for (const auto &[code, size] : sizes)
        total += size;
    return total;
}

bool isHandled(const QString &realType)
{
    static const std::array<QString, 4> types = {u"wl"_s, u"audx"_s, u"imgx"_s, u"wdic"_s};
    return std::find(types.begin(), types.end(), realType) != types.end();
}

// A file changed on an earlier calendar day than the module's publication.
bool isOutOfDate(const QString &file, const std::optional<Date> &moduleDate)
{
    if (!moduleDate)
        return false;
    const Date fileDay = MyUtilDate::getOnlyDate(MyUtilDate::getDateTime(File_::lastModifiedCompat(file)));
    const Date moduleDay = MyUtilDate::getOnlyDate(*moduleDate);
    return fileDay < moduleDay && MyUtilDate::getDateDiffInMinute(fileDay, moduleDay) > 70;
}

} // namespace

MyDownloadStatus::MyDownloadStatus(const std::shared_ptr<MyDownloadSite> &site)
{
    if (site->downloadedModuleV.empty())
        site->loadModuleXML();
    const auto records = site->downloadedModuleV;
    if (records.empty()) {
        // Without a catalogue the word lists count as missing, so the download check asks for one.
        downloadSizeWlMap[u"TEMP"_s] = 1;
        return;
    }
    for (const auto &record : records)
        if (getModuleRealType(record) == u"wl")
            groupModuleCodeMap[record->groupCode] = record->moduleCode;
    const QString folder = MyDbUtil::getDatabasePath() + u'/';
    for (const auto &record : records)
        if (const QString realType = getModuleRealType(record); isHandled(realType))
            count(record, realType, folder);
}

void MyDownloadStatus::count(const std::shared_ptr<MyModule> &record, const QString &realType, const QString &folder)
{
    const QString file = folder + record->moduleCode + u'.' + realType;
    const bool exists = File_::existsCompat(file);
    const bool refresh = exists && isOutOfDate(file, record->moduleDate);
    if (exists && !refresh)
        return;
    toDownloadModuleV.add(record);
    const double size = MyModuleBase::getMB(record->downloadSize);
    const Code code = getAssociatedModuleCode(record);
    const bool pack = realType == u"audx" || realType == u"imgx";
    Sizes &download = realType == u"wl" ? downloadSizeWlMap : pack ? downloadSizePackMap : downloadSizeDictMap;
    Sizes &refreshed = realType == u"wl" ? refreshSizeWlMap : pack ? refreshSizePackMap : refreshSizeDictMap;
    download[code] += size;
    if (refresh)
        refreshed[code] += size;
}

QString MyDownloadStatus::getModuleRealType(const std::shared_ptr<MyModule> &record)
{
    const QString type = record && !record->type.isEmpty() ? record->type : u"DICT"_s;
    if (type != u"DICT")
        return type.toLower();
    const QString url = record ? record->downloadUrl.value_or(QString()) : QString();
    if (url.contains(u"FreeDict"_s) || url.contains(u"OmegaWiki"_s) || url.contains(u"Wiktionary"_s))
        return u"wdic"_s;
    return record && record->moduleCode.contains(u'_') ? u"audx"_s : u"wl"_s;
}

MyDownloadStatus::Code MyDownloadStatus::getAssociatedModuleCode(const std::shared_ptr<MyModule> &record) const
{
    const QString realType = getModuleRealType(record);
    if (realType == u"wl" || realType == u"wdic")
        return record->moduleCode;
    if (realType == u"audx" || realType == u"imgx") {
        const auto found = groupModuleCodeMap.find(record->groupCode);
        return found != groupModuleCodeMap.end() ? Code(found->second) : std::nullopt;
    }
    return QString();
}

double MyDownloadStatus::sizeOf(const Sizes &wl, const Sizes &pack, const Sizes &dict, const Code &code)
{
    if (code == u"MIN"_s)
        return sum(wl);
    if (code == QString())
        return sum(dict);
    const auto found = pack.find(code);
    return found != pack.end() ? found->second : 0;
}

double MyDownloadStatus::needToDownloadSize(const Code &code) const
{
    return sizeOf(downloadSizeWlMap, downloadSizePackMap, downloadSizeDictMap, code);
}

double MyDownloadStatus::needToRefreshSize(const Code &code) const
{
    return sizeOf(refreshSizeWlMap, refreshSizePackMap, refreshSizeDictMap, code);
}

bool MyDownloadStatus::isNeedToDownload(const Code &code) const
{
    if (!code)
        return !downloadSizeWlMap.empty() || !downloadSizePackMap.empty() || !downloadSizeDictMap.empty();
    return above0(needToDownloadSize(code));
}

bool MyDownloadStatus::isNeedToRefresh(const Code &code) const { return above0(needToRefreshSize(code)); }

bool MyDownloadStatus::isNeedOnlyRefresh(const Code &code) const
{
    return MyUtil::compare(needToDownloadSize(code), needToRefreshSize(code)) == 0;
}

bool MyDownloadStatus::mustDownload(const Code &code) const
{
    const Code min = u"MIN"_s;
    return (isNeedToDownload(min) || isNeedToDownload(code)) && !(isNeedOnlyRefresh(min) && isNeedOnlyRefresh(code));
}

double MyDownloadStatus::needToDownloadSizeNotA1A2B1B2TOURECON() const
{
    double total = 0;
    for (const auto &[code, size] : downloadSizePackMap)
        if (!MyDbUtil::isA1A2B1B2TOURECON(code))
            total += size;
    return total;
}

bool MyDownloadStatus::isNeedToDownloadNotA1A2B1B2TOURECON() const
{
    return above0(needToDownloadSizeNotA1A2B1B2TOURECON());
}
