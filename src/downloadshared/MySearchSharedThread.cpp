#include "downloadshared/MySearchSharedThread.h"

#include "db/MySysDataDbSQL.h"
#include "downloadshared/MySearchSharedThreadInterface.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/MyException.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilConvert.h"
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

void MySearchSharedThread::myInit(const QString &newQuery, int64_t newFromRow,
                                  std::weak_ptr<MySearchSharedThreadInterface> receiver)
{
    query = newQuery;
    fromRow = newFromRow;
    count = pageSize;
    result.reset();
    stopped = false;
    mySearchSharedThreadInterface = std::move(receiver);
}

QCoro::Task<> MySearchSharedThread::start()
{
    const auto self = shared_from_this();
    co_await doSearch();
}

QString MySearchSharedThread::pagedSearchUrl(const QString &path, const QString &searchText, int64_t fromRow,
                                             int64_t count)
{
    return MyHomePageUtil::getSyncServerAddress() + path + u"?search="_s + encodeTextValue(searchText)
           + u"&program_type="_s + encodeTextValue(u"DIZE"_s) + u"&fromrow="_s + QString::number(fromRow)
           + u"&count="_s + QString::number(count) + getDeviceIdentifiersForURL();
}

QString MySearchSharedThread::searchUrl(const QString &query, int64_t fromRow)
{
    return pagedSearchUrl(u"sync/search.php"_s, MyUtilString::trim(query.toLower()), fromRow, pageSize);
}

QCoro::Task<> MySearchSharedThread::doSearch()
{
    const auto self = shared_from_this();
    try {
        HttpReplyLimits limits;
        limits.maxReplyBytes = maxReplyBytes;
        const QString url = searchUrl(query, fromRow);
        const QString reply = co_await MyUtilHttp::getHttpUrlData(url, u"UTF-8"_s, false, limits);
        // A newer search or a closed page: the reply lands nowhere, not even as an error box.
        if (!stopped && !mySearchSharedThreadInterface.expired() && !displayErrorMsgError(reply)) {
            result = importSearchSharedXML(reply);
            MyUtil::post([this] {
                MyUtil::runReportingErrors([this] {
                    const auto receiver = mySearchSharedThreadInterface.lock();
                    if (receiver && !stopped)
                        receiver->initSearchSharedResults(result, fromRow);
                });
            });
        }
    } catch (...) {
        if (!stopped && !mySearchSharedThreadInterface.expired())
            displayRequestFailure(std::current_exception());
    }
    stopped = true;
}

MySearchSharedDataStorePtr MySearchSharedThread::importSearchSharedXML(const QString &reply)
{
    MyHTMLParser parser;
    parser.decodeText = false;
    parser.parse(reply);
    auto table = std::make_shared<MySearchSharedDataStore>();
    for (const MyHtmlElementPtr &token : *parser.elements()) {
        // Tag names come lower-cased from the tokenizer.
        if (!token->isStart || token->tagName != u"category"_s)
            continue;
        const int64_t row = table->addRowWithNulls();
        for (int64_t column = 0; column < MySearchSharedDataStore::columnCount; ++column) {
            const auto value = token->getAttributeValue(MySearchSharedDataStore::columnName(column));
            if (!value || value->isEmpty())
                continue;
            table->setValueAt2(MySearchSharedDataStore::isIntegerColumn(column)
                                   ? Value(MyUtilConvert::stringToInt(Value(*value)))
                                   : Value(MyUtilBase64::officialBase64ToString(*value)),
                               row, column);
        }
    }
    return table;
}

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
