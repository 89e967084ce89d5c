#include "dialogs/MyAppUpdateCheckThread.h"

#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "util/MyException.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilHttp.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

const QString questionSetting = u"QUESTION_APPUPDATE"_s;

} // namespace

QCoro::Task<> MyAppUpdateCheckThread::start()
{
    try {
        co_await check();
    } catch (const MyIoException &) {
        // Offline is no fault of the program: one line, no error-log record, no box.
        qWarning().noquote() << u"Update check failed:"_s << MyUtil::getExceptionMessage(std::current_exception());
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

QCoro::Task<> MyAppUpdateCheckThread::check()
{
    HttpReplyLimits limits;
    limits.maxReplyBytes = maxUpdateFileBytes;
    const QString reply = co_await MyUtilHttp::getHttpUrlData(
        MyHomePageUtil::getMyHomePage() + QString::fromLatin1(updatePath), u"UTF-8"_s, false, limits);
    const UpdateInfo info = parseUpdateFile(reply, MyLanguageUtil::getMainLanguage());
    if (!info.version)
        throw MyFormatError(u"The update file names no program version."_s);
    if (!MyRegUtil::isVersion(*info.version))
        throw MyFormatError(u"The update file names an unreadable program version: "_s + *info.version);
    if (MyRegUtil::compareVersions(*info.version, MyRegUtil::getProgramFullVersion()) > 0 && isQuestionDue())
        askToDownload(info.description);
}

MyAppUpdateCheckThread::UpdateInfo MyAppUpdateCheckThread::parseUpdateFile(const QString &reply,
                                                                           const QString &language)
{
    if (!reply.contains(u"<app"_s))
        throw MyException(u"Download error (start url)"_s);
    MyHTMLParser parser;
    parser.parse(reply);
    UpdateInfo info;
    const auto &tokens = *parser.elements();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const MyHtmlElement &token = *tokens.elementAt(i);
        if (!token.isStart)
            continue;
        if (token.tagName == u"app")
            info.version = token.getAttributeValue(u"version"_s);
        else if (token.tagName == u"description" && MyDownloadSite::isLangOk(token.getAttributeValue(u"lang"_s), std::nullopt, language))
            info.description =
                i + 1 < tokens.size() && tokens.elementAt(i + 1)->isText ? tokens.elementAt(i + 1)->text : QString();
    }
    return info;
}

bool MyAppUpdateCheckThread::isQuestionDue()
{
    const QString value = AppUtil::getSysDataDb().getProperty(questionSetting, u"YES"_s).value_or(u"YES"_s);
    if (value == u"YES")
        return true;
    try {
        const std::optional<Date> remindedOn = MyUtilDate::getInstallDate(value.left(10));
        // A value that names no day cannot hold the question back.
        return !remindedOn || MyUtilDate::getDateDiffInDay(remindedOn, MyUtilDate::getTodayNow()) > 1;
    } catch (const MyFormatError &) {
        return true;
    }
}

void MyAppUpdateCheckThread::askToDownload(const std::optional<QString> &description)
{
    MyUtil::msgYesNo(
        MyUtil::fordit2(u"A new app version can be downloaded"_s), description,
        [] { MyUtil::callInternetBrowser(MyHomePageUtil::getMyHomePage()); },
        [] {
            AppUtil::getSysDataDb().setDbParameter(questionSetting,
                                                   MyUtilDate::getInstallDateTimeString(MyUtilDate::getTodayNow()));
        },
        MyUtil::fordit2(u"Download"_s), MyUtil::fordit2(u"Remind later"_s));
}
