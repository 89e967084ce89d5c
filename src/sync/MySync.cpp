// The run's order, the CONNECT request and the reader of every reply.

#include "sync/MySync.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncTables.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }
QString encoded(const QString &text) { return MyUtil::getURLEncoded(text); }

bool isServerErrorPage(const QString &reply)
{
    return (reply.contains(u"Fatal error"_s) && reply.contains(u".php"_s))
           || (reply.contains(u"Parse error"_s) && reply.contains(u".php"_s))
           || reply.contains(u"error was encountered while trying to use an ErrorDocument"_s)
           || reply.contains(u"414 Request-URI Too Long"_s) || reply.contains(u"503 Service Unavailable"_s);
}

} // namespace

MySync::MySync(const MySyncTables &tables, std::shared_ptr<MySyncDisplayThread> display)
    : syncTableV(tables.syncTableV), displayThread(std::move(display))
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    email = db.getProperty(u"USEREMAIL"_s).value_or(QString());
    pwbc = db.getProperty(u"USERPWBC"_s).value_or(QString());
    email_random = db.getProperty(u"EMAIL_RANDOM"_s).value_or(QString());
    dev_id = MyUtil::stringToInt(db.getProperty(u"DEV_ID"_s, u"0"_s));
    start_dev_id = dev_id;
    dev_up_id = MyUtil::stringToInt(db.getProperty(u"DEV_UP_ID"_s, u"0"_s));
}

QCoro::Task<> MySync::sync(bool fullUpload)
{
    if (email.isEmpty()) {
        showError(tr(u"You_must_fill_in_the_email_field_"_s));
        co_return;
    }
    const int64_t requestedDevUpId = dev_up_id;
    displayMessage(u"CONNECT"_s, tr(u"Email"_s) + u": "_s + email);
    co_await request(connectUrl(fullUpload), false);
    if (isError()) {
        if (getErrors().contains(u"Incorrect password"_s))
            MyUtil::post([] { MySyncDisplayThread::openLoginPage(); });
        else
            showError(getErrors());
        co_return;
    }
    if (requestedDevUpId == DEV_UP_ID_RESTORE_WITH_NO_UPLOAD_FULL_DOWNLOAD)
        restoreMarks();
    if (import_full_upload && !fullUpload) {
        if (!markEveryRowForFullUpload())
            co_return;
        co_await sync(true);
        co_return;
    }
    if (!identifiersAccepted())
        co_return;
    adoptIdentifiers();
    if (mustAskBeforeFirstSync())
        co_return;
    if (!stampRows())
        co_return;
    // The results are held in variables: g++ 12 loses the awaiting coroutine of a co_await that
    // stands in a condition.
    const bool deletionsSent = co_await uploadDeletions();
    if (!deletionsSent)
        co_return;
    const bool rowsSent = co_await uploadRows();
    if (!rowsSent)
        co_return;
    co_await download();
}

QString MySync::requestUrl(const QString &operation) const
{
    return MyHomePageUtil::getSyncServerAddress()
           + u"index.php?option=com_qtrcontent&tmpl=component&code=prgsync&operation="_s + operation;
}

QString MySync::connectUrl(bool fullUpload) const
{
    QStringList shortNames;
    for (const MySyncTable &table : syncTableV)
        shortNames << table.shortTableName;
    const QString host1 = MyUtil::getHostName();
    const QString host2 = MyUtil::getHostName2();
    const QString computer = MyUtil::getComputerName();
    QString url = requestUrl(u"CONNECT"_s) + u"&email="_s + encoded(email) + u"&pwbc="_s + encoded(pwbc)
                  + u"&email_random="_s + encoded(email_random) + u"&all_short_table_names="_s
                  + encoded(shortNames.join(u'|')) + u"&dev_id="_s + QString::number(dev_id) + u"&dev_up_id="_s
                  + QString::number(dev_up_id) + u"&host1="_s + encoded(host1) + u"&host2="_s + encoded(host2)
                  + u"&language="_s + encoded(MyLanguageUtil::getCurLanguageCode()) + u"&hostlanguage="_s
                  + encoded(MyLanguageUtil::getLocaleLanguage()) + u"&platform="_s + encoded(getPlatformStr())
                  + u"&programversion="_s + encoded(MyRegUtil::getProgramFullVersion()) + u"&programtype="_s
                  + encoded(AppUtil::getProgramType()) + u"&computer="_s + encoded(computer) + u"&dbstruversion="_s
                  + encoded(AppUtil::getSysDataDb().getDefStruVersion());
    if (fullUpload)
        url += u"&full_upload=Y"_s;
    return url;
}

QCoro::Task<> MySync::request(QString url, bool post)
{
    importXML(co_await MyUtil::getHttpUrlData(url, post));
}

void MySync::restoreMarks()
{
    if (import_dev_id != 0)
        dev_id = import_dev_id;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([&] {
        db.execSQL(u"DELETE FROM sync_deleted"_s);
        for (const MySyncTable &table : syncTableV)
            db.execSQL(u"UPDATE "_s + table.tableName + u" SET mod_dev_id=? WHERE mod_dev_id=0"_s
                           + table.andWhereCondition(),
                       {Value(dev_id)});
    });
}

bool MySync::markEveryRowForFullUpload()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (dev_up_id > 0) {
        dev_up_id = 0;
        db.setDbParameter(u"DEV_UP_ID"_s, u"0"_s);
    }
    try {
        db.runInTransaction([&] {
            for (const MySyncTable &table : syncTableV)
                db.execSQL(u"UPDATE "_s + table.tableName + u" SET mod_dev_id=? WHERE mod_dev_id<>?"_s
                               + table.andWhereCondition(),
                           {Value(dev_id), Value(dev_id)});
        });
    } catch (...) {
        MyUtil::msgError2(tr(u"Synchronization"_s), std::nullopt, std::current_exception());
        return false;
    }
    return true;
}

bool MySync::identifiersAccepted()
{
    const char16_t *failure = nullptr;
    if (import_dev_id <= 0)
        failure = u"ERROR: imported dev_id can not be 0";
    else if (import_reg_email_id == 0)
        failure = u"ERROR: imported reg_email_id can not be 0";
    else if (import_server_up_id <= 0)
        failure = u"ERROR: imported server_up_id can not be 0";
    if (failure)
        showError(QString::fromUtf16(failure));
    return !failure;
}

void MySync::adoptIdentifiers()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    dev_id = import_dev_id;
    if (import_dev_up_id != 0)
        dev_up_id = import_dev_up_id;
    db.setDbParameter(u"REG_EMAIL_ID"_s, QString::number(import_reg_email_id));
    server_up_id = import_server_up_id;
    if (!import_server_up_id_random.isEmpty())
        server_up_id_random = import_server_up_id_random;
    if (!import_email_random.isEmpty()) {
        email_random = import_email_random;
        db.setDbParameter(u"EMAIL_RANDOM"_s, email_random);
    }
}

bool MySync::mustAskBeforeFirstSync()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const QString setting = db.getProperty(u"SYNC_ASK_FOR_DELETE"_s, u""_s).value_or(QString());
    bool ask = setting == u"ASK"_s;
    if (setting.isEmpty()) {
        int64_t serverRows = 0;
        for (const int64_t count : import_tablecount)
            serverRows += count;
        ask = import_ask_for_delete || (start_dev_id == 0 && serverRows > 0);
    }
    if (!ask) {
        db.setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u""_s);
        return false;
    }
    db.setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"ASK"_s);
    MySyncDisplayThread::showSyncAskForDelete();
    return true;
}

void MySync::importXML(const QString &reply)
{
    errorV.clear();
    importRowV.clear();
    import_tablecount.clear();
    import_dev_id = import_reg_email_id = import_dev_up_id = import_server_up_id = 0;
    import_email_random.clear();
    import_server_up_id_random.clear();
    import_full_upload = import_mustcontinue = import_ask_for_delete = false;
    if (isServerErrorPage(reply))
        errorV << tr(u"Please_check_your_internet_connection_and_try_it_again_"_s) + u"\n\n"_s
                      + MyUtil::htmlToPlain(reply).value_or(QString());

    MyHTMLParser parser;
    parser.decodeAttributes = true;
    parser.parse(reply);
    displayMessage(u"IMPORTSTART"_s);
    const auto &tokens = parser.elements()->elements();
    for (size_t i = 0; i < tokens.size(); ++i) {
        const MyHtmlElement &token = *tokens[i];
        if (!token.isStart)
            continue;
        const QString &name = token.tagName;
        const auto text = [&] { return ImportRow::elementText(tokens, i); };
        if (name == u"dev_id")
            import_dev_id = MyUtil::stringToInt(text());
        else if (name == u"dev_up_id")
            import_dev_up_id = MyUtil::stringToInt(text());
        else if (name == u"reg_email_id")
            import_reg_email_id = MyUtil::stringToInt(text());
        else if (name == u"server_up_id")
            import_server_up_id = MyUtil::stringToInt(text());
        else if (name == u"server_up_id_random")
            import_server_up_id_random = text();
        else if (name == u"email_random")
            import_email_random = text();
        else if (name == u"full_upload")
            import_full_upload = true;
        else if (name == u"mustcontinue")
            import_mustcontinue = true;
        else if (name == u"ask_for_delete")
            import_ask_for_delete = true;
        else if (name == u"tablecount")
            import_tablecount.insert(token.getAttributeValue(u"short_table"_s).value_or(QString()),
                                     MyUtil::stringToInt(token.getAttributeValue(u"count"_s)));
        else if (name == u"xml_data")
            importRow(token, text());
        else if (name == u"error") {
            if (const QString error = token.getAttributeValue(u"error"_s).value_or(QString()); !error.isEmpty())
                errorV << error;
        }
    }
    displayMessage(u"IMPORTEND"_s);
}

void MySync::importRow(const MyHtmlElement &element, const QString &base64)
{
    if (base64.isEmpty())
        return;
    ImportRow row;
    row.del = element.getAttributeValue(u"del"_s).value_or(QString()).compare(u"Y"_s, Qt::CaseInsensitive) == 0;
    if (!row.importRecord(base64))
        errorV << u"xml_data parse error"_s;
    importRowV << row;
}

void MySync::displayMessage(const QString &kind, const QString &detail) const
{
    if (displayThread)
        displayThread->displayMessage(u"Sync"_s, kind, detail);
}

void MySync::showError(const QString &message) const { MyUtil::msgError2(tr(u"Synchronization"_s), message); }
