#include "downloadshared/MySearchSharedThread.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"
#include "util/MyUtilString.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString accountEmail()
{
    try {
        return AppUtil::getSysDataDb().getProperty(u"USEREMAIL"_s).value_or(QString());
    } catch (...) {
        // No database yet: the tail goes without the e-mail.
        return {};
    }
}

} // namespace

bool MySearchSharedThread::isServerErrorPage(const QString &reply)
{
    const bool php = reply.contains(u".php"_s);
    return (php && (reply.contains(u"Fatal error"_s) || reply.contains(u"Parse error"_s)))
           || reply.contains(u"error was encountered while trying to use an ErrorDocument"_s)
           || reply.contains(u"414 Request-URI Too Long"_s) || reply.contains(u"503 Service Unavailable"_s);
}

QString MySearchSharedThread::encodeTextValue(const std::optional<QString> &text)
{
    return MyUtilHttp::getURLEncoded(MyUtilBase64::officialStringToBase64(text.value_or(QString())));
}

QString MySearchSharedThread::getDeviceIdentifiersForURL()
{
    // Read in this order: the e-mail, the device name, the cached host name, the host name.
    const QString email = accountEmail();
    const QString deviceName = MyUtil::getHostName();
    const QString cachedHostName = MyUtil::getHostName2();
    const QString hostName = MyUtil::getComputerName();
    const std::pair<const char16_t *, QString> pairs[] = {
        {u"pt", u"DIZE"_s},
        {u"em", email},
        {u"h1", deviceName.isEmpty() ? u"NOHOST"_s : deviceName},
        {u"h2", cachedHostName},
        {u"la", MyLanguageUtil::getCurLanguageCode()},
        {u"hl", MyLanguageUtil::getLocaleLanguage()},
        {u"pm", u"PC"_s},
        {u"pv", u"10.0.0"_s},
        {u"cr", hostName},
    };
    QString tail;
    for (const auto &[key, value] : pairs)
        tail += u'&' + QString::fromUtf16(key) + u'=' + encodeTextValue(value);
    return tail;
}

std::optional<QString> MySearchSharedThread::errorMessage(const QString &reply)
{
    if (isServerErrorPage(reply))
        return MyUtil::fordit2(u"Please check your internet connection and try it again."_s) + u"\n\n"_s
               + MyUtilString::htmlToPlain(reply);
    const qsizetype start = reply.indexOf(u"ERROR:"_s);
    if (start < 0)
        return std::nullopt;
    const qsizetype end = reply.indexOf(u'\n', start);
    return reply.mid(start, end < 0 ? -1 : end - start);
}

bool MySearchSharedThread::displayErrorMsgError(const QString &reply)
{
    const auto message = errorMessage(reply);
    if (!message)
        return false;
    MyUtil::msgError2(*message);
    return true;
}

void MySearchSharedThread::displayRequestFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const MyIoException &) {
        MyUtil::msgError2(MyUtil::fordit2(u"Please_check_your_internet_connection_and_try_it_again_"_s) + u"\n\n"_s
                          + MyUtil::getExceptionMessage(failure));
    } catch (...) {
        MyUtil::msgError(failure);
    }
}
