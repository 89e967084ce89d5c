#include "account/MyRegWeb.h"

#include "db/MySysDataDbSQL.h"
#include "downloadshared/MySearchSharedThread.h"
#include "platform/BCryptHasher.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

QString setting(const QString &name) { return AppUtil::getSysDataDb().getProperty(name).value_or(QString()); }

// The pairs every account request ends with.
MyRegWeb::Pairs withClientPairs(MyRegWeb::Pairs pairs)
{
    pairs.emplace_back(u"language"_s, MyLanguageUtil::getCurLanguageCode());
    pairs.emplace_back(u"platform"_s, u"PC"_s);
    pairs.emplace_back(u"program_type"_s, u"DIZE"_s);
    return pairs;
}

} // namespace

void MyRegWeb::fillDef()
{
    email = setting(u"USEREMAIL"_s);
    passwordHash = setting(u"USERPWBC"_s);
    fullName = setting(u"USERNAME"_s);
}

MyRegWeb MyRegWeb::getDefRegWeb()
{
    MyRegWeb request;
    request.fillDef();
    return request;
}

QString MyRegWeb::requestUrl(const QString &operation, const Pairs &pairs)
{
    QString url = MyHomePageUtil::getMyRegHomePage() +
                  u"/index.php?option=com_qtrcontent&tmpl=component&code=prgreg&operation="_s + operation;
    for (const auto &[name, value] : pairs)
        url += u'&' + name + u'=' + MyUtilHttp::getURLEncoded(value);
    return url;
}

QCoro::Task<> MyRegWeb::send(QString operation, Pairs pairs)
{
    if (email.isEmpty()) {
        importXML(QString());
        co_return;
    }
    const QString reply = co_await MyUtil::getHttpUrlData(requestUrl(operation, withClientPairs(std::move(pairs))));
    importXML(reply);
}

QCoro::Task<> MyRegWeb::checkEmail()
{
    return send(u"REG_CHECK_EMAIL"_s, {{u"email"_s, email}, {u"pwbc"_s, passwordHash}});
}

QCoro::Task<> MyRegWeb::sendEmailForgottenPassword()
{
    return send(u"REG_SEND_EMAIL_FORGOTTEN_PASSWORD"_s, {{u"email"_s, email}, {u"pwbc"_s, passwordHash}});
}

QCoro::Task<> MyRegWeb::registerUser(QString password, QString newPassword)
{
    if (email.isEmpty())
        co_return;
    const QString newHash = newPassword.isEmpty() ? QString() : getBCryptHashedEmailPassword(newPassword);
    co_await send(u"REG_USER"_s, registerPairs(password, newPassword, newHash));
    if (!newPassword.isEmpty())
        passwordHash = newHash;
}

MyRegWeb::Pairs MyRegWeb::registerPairs(const QString &password, const QString &newPassword, const QString &newHash)
{
    // A stored hash that fits the typed password is sent as it is; without a typed password the
    // stored one goes, so a returning learner need not type it again.
    if (!password.isEmpty() && (passwordHash.isEmpty() || !BCryptHasher::matches(password, passwordHash)))
        passwordHash = getBCryptHashedEmailPassword(password);
    Pairs pairs{{u"listcode"_s, QString()},
                {u"fullname"_s, fullName},
                {u"hostlanguage"_s, MyLanguageUtil::getLocaleLanguage()},
                {u"email"_s, email},
                {u"pw"_s, getEncryptedEmailPassword(password)},
                {u"pwbc"_s, passwordHash}};
    if (!newPassword.isEmpty()) {
        pairs.emplace_back(u"newpw"_s, getEncryptedEmailPassword(newPassword));
        pairs.emplace_back(u"newpwbc"_s, newHash);
    }
    return pairs;
}

void MyRegWeb::importXML(const QString &reply)
{
    accountRecord.reset();
    errors.removeAllElements();
    if (MySearchSharedThread::isServerErrorPage(reply))
        errors.add(MyUtil::fordit2(u"Please_check_your_internet_connection_and_try_it_again_"_s) + u"\n\n"_s +
                   MyUtilString::htmlToPlain(reply));
    MyHTMLParser parser;
    parser.decodeAttributes = true;
    parser.parse(reply);
    const auto &tokens = *parser.elements();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const MyHtmlElement &token = *tokens.elementAt(i);
        if (!token.isStart)
            continue;
        if (token.tagName == u"email") {
            MyRegWebEmail record;
            record.email = token.getAttributeValue(u"email"_s);
            record.hasPassword = !token.getAttributeValue(u"password"_s).value_or(QString()).isEmpty();
            accountRecord = record;
        } else if (token.tagName == u"error") {
            const QString text = token.getAttributeValue(u"error"_s).value_or(QString());
            if (!text.isEmpty())
                errors.add(text);
        }
    }
}

QString MyRegWeb::getErrors() const
{
    QString joined;
    for (qsizetype i = 0; i < errors.size(); ++i)
        joined += (i ? u"\n"_s : QString()) + errors.get(i);
    return joined;
}

QString MyRegWeb::getBCryptHashedEmailPassword(const QString &password) { return BCryptHasher::hash(password); }

QString MyRegWeb::getEncryptedEmailPassword(const QString &password)
{
    return MyUtilBase64::stringToEncryptedBase64String(password, MyUtilBase64::passwordKey());
}

QString MyRegWeb::getDecryptedEmailPassword(const QString &text)
{
    return MyUtilBase64::encryptedBase64StringToString(text, MyUtilBase64::passwordKey());
}
