#include "db/MySysDataDbSQL.h"

#include "db/LearnerSqlText.h"
#include "prgutil/MyRegUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

// --- shared by the record tables

int64_t MySysDataDbSQL::getRecordMaxId(const QString &table)
{
    return firstInteger(u"SELECT max(id) FROM "_s + table, 0);
}

int64_t MySysDataDbSQL::firstInteger(const QString &sql, int64_t fallback, const QList<Value> &parameters)
{
    const auto rows = query(sql, {1}, parameters);
    return rows->getRowCount() > 0 ? rows->getLongValueAt2(0, 0).value_or(fallback) : fallback;
}

std::optional<QString> MySysDataDbSQL::firstText(const QString &sql)
{
    const auto rows = query(sql, {3});
    return rows->getRowCount() > 0 ? rows->getStringValueAt2(0, 0) : std::nullopt;
}

// --- download lists

QString MySysDataDbSQL::defaultDownloadUrlKey() { return u"Qm4vT8zKe2RwL"_s; }

QString MySysDataDbSQL::downloadUrlKey()
{
    const QString builtIn = defaultDownloadUrlKey();
    const QString key = getProperty(QString::fromLatin1(downloadUrlKeySetting), builtIn).value_or(builtIn);
    // Nothing can be scrambled with an empty key.
    return key.isEmpty() ? builtIn : key;
}

std::optional<QString> MySysDataDbSQL::getEncryptedDownloadUrlXML(const std::optional<QString> &startText)
{
    if (!startText)
        return std::nullopt;
    return MyUtilBase64::stringToEncryptedBase64String(*startText, downloadUrlKey());
}

std::shared_ptr<MyDataStore> MySysDataDbSQL::getDownloads(int64_t id, const std::optional<QString> &name)
{
    SqlConditions conditions;
    if (id >= 1)
        conditions.add(u"id"_s, id);
    conditions.addUnlessEmpty(u"name"_s, name);
    auto rows = query(u"SELECT id, name, xml_url, refresh_prgversion, refresh_date FROM download"_s
                          + conditions.where() + u" ORDER BY name"_s,
                      {1, 3, 3, 3, 3}, conditions.values);
    const QString key = downloadUrlKey();
    for (int64_t row = 0; row < rows->getRowCount(); ++row) {
        const auto plain = MyUtilBase64::encryptedBase64StringToString(rows->getStringValueAt2(row, 2), key);
        rows->setValueAt2(plain ? Value(*plain) : Value(), row, 2);
    }
    return rows;
}

int64_t MySysDataDbSQL::getDownloadId(const std::optional<QString> &name)
{
    SqlConditions conditions;
    conditions.addUnlessEmpty(u"name"_s, name);
    return firstInteger(u"SELECT id FROM download"_s + conditions.where() + u" ORDER BY name"_s, -1,
                        conditions.values);
}

std::optional<QString> MySysDataDbSQL::getDownloadRefreshPrgVersion(int64_t id)
{
    if (id < 1)
        return std::nullopt;
    return firstText(u"SELECT refresh_prgversion FROM download WHERE id="_s + QString::number(id));
}

std::optional<Date> MySysDataDbSQL::getDownloadRefreshDate(int64_t id)
{
    if (id < 1)
        return std::nullopt;
    return MyUtilDate::getInstallDateTime(firstText(u"SELECT refresh_date FROM download WHERE id="_s
                                                    + QString::number(id)));
}

int64_t MySysDataDbSQL::getDownloadIdByModuleCode(const std::optional<QString> &moduleCode)
{
    return firstInteger(u"SELECT download_id FROM download_detail WHERE module_code=?"_s, -1, {moduleCode});
}

QString MySysDataDbSQL::getDownloadNameByModuleCode(const std::optional<QString> &moduleCode)
{
    const int64_t id = getDownloadIdByModuleCode(moduleCode);
    if (id == -1)
        return QString();
    const auto lists = getDownloads(id, std::nullopt);
    return lists->getRowCount() > 0 ? lists->getStringValueAt2(0, 1).value_or(QString()) : QString();
}

int64_t MySysDataDbSQL::setDownload(int64_t id, const std::optional<QString> &name,
                                    const std::optional<QString> &startText, const std::optional<Date> &refreshDate)
{
    if (id < 1)
        id = getDownloadNextId();
    execSQL(u"INSERT OR REPLACE INTO download (id, name, xml_url, refresh_prgversion, refresh_date) "
            u"VALUES (?, ?, ?, ?, ?)"_s,
            {id, name, getEncryptedDownloadUrlXML(startText), MyRegUtil::getProgramFullVersion(),
             dateTimeValue(refreshDate)});
    return id;
}

int64_t MySysDataDbSQL::getDownloadMaxId() { return getRecordMaxId(u"download"_s); }

void MySysDataDbSQL::markAllDownloadsToRefresh() { execSQL(u"UPDATE download SET refresh_prgversion='0.0.0'"_s); }

void MySysDataDbSQL::deleteDownloads() { execSQL(u"DELETE FROM download"_s); }

// --- module entries of the download lists

std::shared_ptr<MyDataStore> MySysDataDbSQL::getDownloadDetails(int64_t downloadId, int64_t detailId)
{
    SqlConditions conditions;
    if (downloadId >= 1)
        conditions.add(u"download_id"_s, downloadId);
    if (detailId >= 1)
        conditions.add(u"id"_s, detailId);
    if (conditions.isEmpty())
        conditions.addSql(u"1 = 0"_s);
    return query(u"SELECT id, download_id, module_code, lang, db_type, small_image_url, large_image_url, xml_content, "
                 u"module_date, refresh_date FROM download_detail"_s
                     + conditions.where() + u" ORDER BY module_code"_s,
                 {1, 1, 3, 3, 3, 3, 3, 3, 3, 3}, conditions.values);
}

int64_t MySysDataDbSQL::getDownloadDetailId(int64_t downloadId, const std::optional<QString> &moduleCode)
{
    SqlConditions conditions;
    conditions.add(u"module_code"_s, moduleCode);
    if (downloadId >= 1)
        conditions.add(u"download_id"_s, downloadId);
    return firstInteger(u"SELECT id FROM download_detail"_s + conditions.where() + u" ORDER BY id"_s, -1,
                        conditions.values);
}

std::optional<Date> MySysDataDbSQL::getDownloadDetailModuleDate(int64_t detailId)
{
    if (detailId < 1)
        return std::nullopt;
    return MyUtilDate::getInstallDateTime(firstText(u"SELECT module_date FROM download_detail WHERE id="_s
                                                    + QString::number(detailId)));
}

int64_t MySysDataDbSQL::setDownloadDetail2(int64_t downloadId, int64_t detailId, const DownloadDetailValues &values)
{
    if (detailId < 1)
        detailId = getDownloadDetailNextId();
    execSQL(u"INSERT OR REPLACE INTO download_detail (download_id, id, module_code, lang, db_type, small_image_url, "
            u"large_image_url, xml_content, module_date, refresh_date, small_image, large_image) VALUES ("_s
                + placeholders(10) + u", null, null)"_s,
            {downloadId, detailId, values.moduleCode, values.lang, values.dbType, values.smallImageUrl,
             values.largeImageUrl, values.xmlContent, dateTimeValue(values.moduleDate),
             dateTimeValue(values.refreshDate)});
    return detailId;
}

void MySysDataDbSQL::deleteDownloadDetail(int64_t downloadId, int64_t detailId)
{
    execSQL(u"DELETE FROM download_detail WHERE download_id=? AND id=?"_s, {downloadId, detailId});
}

int64_t MySysDataDbSQL::getDownloadDetailMaxId() { return getRecordMaxId(u"download_detail"_s); }

void MySysDataDbSQL::deleteDownloadDetails() { execSQL(u"DELETE FROM download_detail"_s); }
