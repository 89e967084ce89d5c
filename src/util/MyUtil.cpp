#include "util/MyUtil.h"

#include "db/MySysDataDbSQL.h"
#include "platform/Environment.h"
#include "platform/PlatformRegistry.h"
#include "platform/RandomSource.h"
#include "platform/Scheduler.h"
#include "platform/UrlLauncher.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/ProgramState.h"
#include "prgutil/TranslateHelper.h"
#include "uiutil/MyAlert.h"
#include "uiutil/MyMessageBar.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "util/MyErrorPath.h"
#include "util/MyException.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilEquality.h"
#include "util/MyUtilFile.h"
#include "util/MyUtilHttp.h"
#include "util/MyUtilNextMsgErrorObj.h"
#include "util/MyUtilSort.h"
#include "util/MyUtilString.h"
#include "util/UiContext.h"

#include <QDebug>
#include <QHash>
#include <QLocale>
#include <QUrl>
#include <QWidget>

#include <cmath>

// --- equality, emptiness, conversions

int MyUtil::compare(const Value &a, const Value &b) { return MyUtilEquality::compare(a, b); }

bool MyUtil::isEmpty(const Value &x) { return MyUtilEquality::isEmpty(x); }

Value MyUtil::isNull(const Value &a, const Value &b) { return a.isNull() ? b : a; }

int64_t MyUtil::stringToInt(const Value &text) { return MyUtilConvert::stringToInt(text); }

bool MyUtil::stringToBoolean(const Value &text) { return MyUtilConvert::stringToBoolean(text); }

QString MyUtil::toHexFromBytes(const QByteArray &bytes) { return MyUtilConvert::toHexFromBytes(bytes); }

double MyUtil::round(double x) { return std::round(x); }

int64_t MyUtil::getRandomInt(int64_t n)
{
    if (n < 1)
        throw MyRangeError(QStringLiteral("Random bound must be at least 1: %1").arg(n));
    return PlatformRegistry::random().nextInt(n);
}

QString MyUtil::getNumberStr(int64_t n, const QString &singular, const QString &plural)
{
    const bool one = n == 0 || n == 1 || n == -1;
    return QString::number(n) + u' ' + (one ? singular : plural);
}

// --- boxes and posting

void MyUtil::post(const std::function<void()> &action)
{
    if (!action)
        return;
    try {
        action();
    } catch (const MyException &e) {
        qCritical().noquote() << "Unhandled error:" << e.toString() << "\n" << e.stackTrace();
        // The learner must hear of a damaged database or module, whatever work met it.
        const auto *sqlite = dynamic_cast<const MySqliteError *>(&e);
        if ((sqlite && sqlite->isDamagedFile()) || dynamic_cast<const MyDamagedFileError *>(&e) ||
            dynamic_cast<const MyDamagedTableError *>(&e))
            msgError(std::current_exception());
    } catch (const std::exception &e) {
        qCritical().noquote() << "Unhandled error:" << e.what();
    } catch (...) {
        qCritical() << "Unhandled error of unknown kind";
    }
}

void MyUtil::postDelayed(std::function<void()> action, int64_t delayMs)
{
    PlatformRegistry::scheduler().postDelayed([action = std::move(action)] { post(action); }, delayMs);
}

void MyUtil::runInThread(const std::function<void()> &action) { post(action); }

namespace {

void showBox(const std::optional<QString> &title, const std::optional<QString> &message,
             std::initializer_list<std::pair<QString, MyUtil::Action>> buttons)
{
    MyAlert alert(title, message);
    for (const auto &[text, action] : buttons)
        alert.addButtonWithImage(text, action);
    alert.show();
}

} // namespace

void MyUtil::msgInfo(const QString &first, const std::optional<QString> &second, Action action,
                     const std::optional<QString> &buttonText)
{
    const bool oneText = !second.has_value();
    showBox(oneText ? std::nullopt : std::optional(first), oneText ? first : *second,
            {{buttonText.value_or(fordit2(QStringLiteral("Ok"))), std::move(action)}});
}

void MyUtil::msgYesNo(const std::optional<QString> &title, const std::optional<QString> &message, Action onYes,
                      Action onNo, const std::optional<QString> &yesText, const std::optional<QString> &noText)
{
    showBox(title, message,
            {{noText.value_or(fordit2(QStringLiteral("No"))), std::move(onNo)},
             {yesText.value_or(fordit2(QStringLiteral("Yes"))), std::move(onYes)}});
}

void MyUtil::msgYesNoCancel(const std::optional<QString> &title, const std::optional<QString> &message, Action onYes,
                            Action onNo, Action onCancel, const QString &yesText, const QString &noText,
                            const QString &cancelText)
{
    showBox(title, message, {{cancelText, std::move(onCancel)}, {noText, std::move(onNo)}, {yesText, std::move(onYes)}});
}

void MyUtil::myToast(const QString &text, bool isShort)
{
    postDelayed(
        [text, isShort] {
            const std::shared_ptr<UiContext> context = UiContext::current();
            if (!context || !context->widget())
                throw MyStateError(QStringLiteral("No window for the message bar yet"));
            MyMessageBar::show(context->widget()->window(), text,
                               isShort ? MyMessageBar::shortMs : MyMessageBar::longMs);
        },
        MyMessageBar::showDelayMs);
}

void MyUtil::callInternetBrowser(const QString &url)
{
    if (url.isEmpty())
        return;
    if (!PlatformRegistry::urlLauncher().openUrl(QUrl(url)))
        qWarning().noquote() << "The browser could not open" << MyUtilHttp::withoutSecrets(url);
}

void MyUtil::checkPermissionAsyncAndRun(const Action &action, const Action &, const QString &)
{
    if (action)
        action();
}

void MyUtil::checkPermissionAsyncAndRun_RECORD_AUDIO(const Action &action, const Action &onRefused)
{
    checkPermissionAsyncAndRun(action, onRefused, getPermissionInfoText());
}

QString MyUtil::getPermissionInfoText() { return fordit2(QStringLiteral("Record_Audio_permission___")); }

// --- error path

void MyUtil::msgError(std::exception_ptr exception, const std::optional<QString> &stackTrace)
{
    MyErrorPath::msgError(exception, stackTrace);
}

void MyUtil::msgError2(const std::optional<QString> &title, const std::optional<QString> &message,
                       std::exception_ptr exception, const std::optional<QString> &stackTrace)
{
    MyErrorPath::msgError2(title, message, exception, stackTrace);
}

void MyUtil::errorLog(std::exception_ptr exception, const std::optional<QString> &stackTrace)
{
    errorLog2(QString(), QString(), exception, stackTrace ? stackTrace : MyErrorPath::stackTraceOf(exception));
}

void MyUtil::errorLog2(const QString &title, const QString &message, std::exception_ptr exception,
                       const std::optional<QString> &stackTrace)
{
    MyErrorPath::errorLog2(title, message, exception, stackTrace);
}

void MyUtil::nextMsgError() { MyErrorPath::nextMsgError(); }

QString MyUtil::getErrorLogName() { return MyErrorPath::getErrorLogName(); }

void MyUtil::setErrorLogName(const QString &path) { MyErrorPath::setErrorLogName(path); }

QString MyUtil::getExceptionMessage(std::exception_ptr exception) { return MyErrorPath::getExceptionMessage(exception); }

QString MyUtil::getExceptionFullText(std::exception_ptr exception, const std::optional<QString> &stackTrace)
{
    return MyErrorPath::getExceptionFullText(exception, stackTrace);
}

void MyUtil::printStackTrace(const QString &text) { qDebug().noquote() << text; }

void MyUtil::runReportingErrors(const Action &action)
{
    try {
        action();
    } catch (...) {
        msgError(std::current_exception());
    }
}

// --- files

void MyUtil::saveStringToFile(const QString &text, const QString &path) { MyUtilFile::saveStringToFile(text, path); }

void MyUtil::saveToFile(const QByteArray &bytes, const QString &path) { MyUtilFile::saveToFile(bytes, path); }

QCoro::Task<> MyUtil::copyFile(QString source, QString destination)
{
    MyUtilFile::copyFile(source, destination);
    co_return;
}

// --- dates

QString MyUtil::getLocalSystemDateTimeString(const Date &date)
{
    return MyUtilDate::getLocalSystemDateTimeString(date);
}

std::optional<QString> MyUtil::getLocalSystemDateTimeString(const std::optional<Date> &date)
{
    return MyUtilDate::getLocalSystemDateTimeString(date);
}

QString MyUtil::getLocalSystemDateString(const Date &date) { return MyUtilDate::getLocalSystemDateString(date); }

std::optional<QString> MyUtil::getLocalSystemDateString(const std::optional<Date> &date)
{
    return MyUtilDate::getLocalSystemDateString(date);
}

QString MyUtil::getInstallDateTimeString(const Date &date) { return MyUtilDate::getInstallDateTimeString(date); }

std::optional<QString> MyUtil::getInstallDateTimeString(const std::optional<Date> &date)
{
    return MyUtilDate::getInstallDateTimeString(date);
}

Date MyUtil::getTodayNow() { return MyUtilDate::getTodayNow(); }

bool MyUtil::isToday(const std::optional<Date> &date) { return MyUtilDate::isToday(date); }

int64_t MyUtil::getDateDiffInMinute(const std::optional<Date> &from, const Date &to)
{
    return MyUtilDate::getDateDiffInMinute(from, to);
}

// --- translation

namespace {

// Spaces and these punctuation marks become "_", "@" becomes "_a_" and "#" "_X_"; a key that
// starts with a digit gets "NUM_" in front. Case and every other character are kept.
QString translationKey(const QString &text)
{
    static const QString underscored = QStringLiteral(" .,?!'()-:*<>\"\\/");
    QString key;
    key.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (underscored.contains(c))
            key += u'_';
        else if (c == u'@')
            key += u"_a_";
        else if (c == u'#')
            key += u"_X_";
        else
            key += c;
    }
    if (!key.isEmpty() && key[0] >= u'0' && key[0] <= u'9')
        key.prepend(u"NUM_");
    return key;
}

} // namespace

QString MyUtil::fordit2(const QString &text)
{
    if (text.isEmpty() || text == u"@@")
        return QString();
    if (!ProgramState::programStarted())
        return text;
    const QString entry =
        TranslateHelper::dictionaryFor(MyLanguageUtil::getCurLanguageCode()).value(translationKey(text));
    if (entry.isEmpty())
        return text;
    return QString(entry).replace(QStringLiteral("&#160;"), QStringLiteral(" "));
}

QString MyUtil::fordit(const QString &text) { return fordit2(text); }

// --- strings

QString MyUtil::replaceAll(const QString &text, const QString &find, const QString &replacement)
{
    return MyUtilString::replaceAll(text, find, replacement);
}

StringBuilder &MyUtil::replaceAllSB(StringBuilder &builder, const QString &find, const QString &replacement)
{
    return MyUtilString::replaceAllSB(builder, find, replacement);
}

MyVector<QString> MyUtil::tokenize(const QString &text, const QString &delimiters)
{
    return MyUtilString::tokenize(text, delimiters);
}

MyVector<QString> MyUtil::tokenizeWithDelims(const QString &text) { return MyUtilString::tokenizeWithDelims(text); }

QString MyUtil::strZeroForString(const QString &text) { return MyUtilString::strZeroForString(text, 6); }

bool MyUtil::isContains(const QString &text, const QString &characters)
{
    return MyUtilString::isContains(text, characters);
}

bool MyUtil::isConsistOf(const QString &text)
{
    return MyUtilString::isConsistOf(text, QStringLiteral("0123456789- .:,;"));
}

// --- http

QCoro::Task<QByteArray> MyUtil::getHttpUrlFile(QString url, bool post)
{
    return MyUtilHttp::getHttpUrlFile(std::move(url), post, 2);
}

QCoro::Task<QString> MyUtil::getHttpUrlData(QString url, bool post)
{
    return MyUtilHttp::getHttpUrlData(std::move(url), QStringLiteral("UTF-8"), post);
}

QString MyUtil::getURLEncoded(const QString &text) { return MyUtilHttp::getURLEncoded(text); }

// --- row tables, sorting, html

int64_t MyUtil::sortVectorOneDimension(MyVector<Value> &v, int64_t tracked, bool ignoreCase,
                                       const MyUtilSort::Comparator<Value> &comparator)
{
    return MyUtilSort::sortVectorOneDimension(v, tracked, ignoreCase, comparator);
}

int64_t MyUtil::sortVectorTwoDimension2(MyVector<Value> &rows, const MyVector<Value> &columns, int64_t tracked)
{
    return MyUtilSort::sortVectorTwoDimension2(rows, columns, tracked);
}

std::optional<QString> MyUtil::htmlToPlain(const std::optional<QString> &html) { return MyUtilString::htmlToPlain(html); }

// --- current UI context

std::shared_ptr<UiContext> MyUtil::getContext() { return UiContext::current(); }

void MyUtil::setContext(std::shared_ptr<UiContext> context) { UiContext::setCurrent(std::move(context)); }

// --- machine identity

namespace {

struct HeldHostNames {
    std::optional<QString> machineName;
    std::optional<QString> hostName;
};

HeldHostNames &heldHostNames()
{
    static HeldHostNames held;
    return held;
}

// Looks for the machine name the settings hold, and settles it when it names neither this
// installation nor this computer.
QString findHostName()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const QString key = QStringLiteral("HNAME");
    QString name = db.getProperty(key).value_or(QString());
    const QString installation = SpecUtil::getDeviceId(true, false);
    const QString computer = SpecUtil::getDeviceId(false, true);
    if (name.isEmpty())
        name = installation;
    else if (name.compare(installation, Qt::CaseInsensitive) == 0 || name.compare(computer, Qt::CaseInsensitive) == 0)
        return name;
    else
        name = installation.isEmpty() ? computer : installation;
    name = name.trimmed();
    db.setProperty(key, name);
    return name;
}

} // namespace

QString MyUtil::getHostNameRandomID()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const QString key = QStringLiteral("RANDOM");
    QString id = db.getProperty(key).value_or(QString());
    if (!id.isEmpty())
        return id;
    RandomSource &random = PlatformRegistry::random();
    do
        id = QString::number(1000000 + random.nextInt(8000000));
    while (id.contains(QStringLiteral("66")));
    db.setProperty(key, id);
    return id;
}

QString MyUtil::getHostName()
{
    auto &held = heldHostNames().machineName;
    if (held)
        return *held;
    try {
        held = findHostName();
    } catch (...) {
        errorLog(std::current_exception());
    }
    if (!held || held->isEmpty())
        held = QStringLiteral("NOHOST");
    return *held;
}

QString MyUtil::getHostName2()
{
    auto &held = heldHostNames().hostName;
    if (!held)
        held = SpecUtil::getDeviceId(false, true);
    return *held;
}

QString MyUtil::getComputerName() { return PlatformRegistry::environment().hostName(); }

std::optional<QString> MyUtil::getCountry()
{
    const QLocale::Territory territory = QLocale(PlatformRegistry::environment().localeName()).territory();
    if (territory == QLocale::AnyTerritory)
        return std::nullopt;
    static const QHash<QString, QString> successors = {
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")}};
    const QString code = QLocale::territoryToCode(territory);
    return successors.value(code, code);
}

void MyUtil::forgetHostNames() { heldHostNames() = HeldHostNames{}; }
