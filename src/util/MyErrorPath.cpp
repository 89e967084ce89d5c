#include "util/MyErrorPath.h"

#include "platform/PlatformRegistry.h"
#include "platform/Share.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyRegUtil.h"
#include "uiutil/MyAlert.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilEquality.h"
#include "util/MyUtilFile.h"
#include "util/MyUtilNextMsgErrorObj.h"
#include "util/MyUtilString.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

void toConsole(const QString &text) { qDebug().noquote() << text; }

QString logRecord(const QString &title, const QString &message, std::exception_ptr exception,
                  const std::optional<QString> &stackTrace, bool logExisted)
{
    QString record = u"********************\n"_s;
    record += u"Date: "_s + MyUtilDate::getLocalSystemDateTimeString(MyUtilDate::getTodayNow()) + u'\n';
    if (logExisted)
        record += u"\n\n"_s;
    record += u"Title: "_s + title + u'\n';
    record += u"Message: "_s + message + u'\n';
    record += u"Program version: "_s + u"  v"_s + MyRegUtil::getProgramVersion() + u'\n';
    if (exception) {
        record += u"Exception: "_s + u'\n';
        record += u'\n' + stackTrace.value_or(u"null"_s) + u'\n';
        record += MyErrorPath::getExceptionMessage(exception);
        if (stackTrace)
            record += u"\n\n"_s + *stackTrace;
    }
    return record;
}

} // namespace

void MyErrorPath::msgError(std::exception_ptr exception, const std::optional<QString> &stackTrace)
{
    msgError2(MyUtil::fordit2(u"Error"_s), u""_s, exception, stackTrace);
}

void MyErrorPath::msgError2(std::optional<QString> title, std::optional<QString> message, std::exception_ptr exception,
                            std::optional<QString> stackTrace)
{
    try {
        if (reportedAsDamagedModule(exception))
            return;
        if (!MyUtilString::isEmptyText(title) && MyUtilString::isEmptyText(message) && !exception) {
            message = title;
            title = QString();
        }
        if (exception && !stackTrace)
            stackTrace = stackTraceOf(exception).value_or(MyException::currentStackTrace());
        if (exception)
            toConsole(getExceptionMessage(exception) + u'\n' + *stackTrace);

        if (s_boxShowing) {
            MyUtil::nextMsgErrorV.add(std::make_shared<MyUtilNextMsgErrorObj>(
                MyUtilNextMsgErrorObj{std::move(title), std::move(message), exception}));
            return;
        }

        QString text = message.value_or(QString());
        if (exception) {
            if (!text.isEmpty())
                text += u'\n';
            text += getExceptionMessage(exception);
            if (!text.isEmpty())
                text += u'\n';
            else
                text = getExceptionFullText(exception, stackTrace);
            errorLog2(title.value_or(QString()), text, exception, stackTrace);
        }
        if (text.size() > maxBoxLineLength)
            text = MyUtilString::lineTokenize(text);

        s_boxShowing = true;
        const QString boxTitle = title.value_or(QString());
        const bool withBugReport = exception != nullptr;
        MyUtil::post([&] {
            try {
                MyUtil::postDelayed([boxTitle, text, withBugReport] { showBox(boxTitle, text, withBugReport); },
                                    boxDelayMs);
            } catch (...) {
                s_boxShowing = false;
                throw;
            }
        });
    } catch (...) {
        toConsole(u"The error path failed: "_s + getExceptionMessage(std::current_exception()));
    }
}

bool MyErrorPath::reportedAsDamagedModule(std::exception_ptr exception)
{
    if (!exception)
        return false;
    try {
        std::rethrow_exception(exception);
    } catch (const MyDamagedTableError &damaged) {
        MyDbUtil::reportDamagedModule(damaged.path(), exception);
        return true;
    } catch (...) {
        return false;
    }
}

void MyErrorPath::showBox(const QString &title, const QString &message, bool withBugReport)
{
    const bool noTitle = title.isEmpty() || title == u"**"_s;
    MyAlert alert(noTitle ? QString() : title, message);
    alert.addButtonWithImage(MyUtil::fordit2(u"Ok"_s), [] { boxClosed(); });
    if (withBugReport)
        alert.addButtonWithImage(MyUtil::fordit2(u"Bug report"_s), [] {
            s_boxShowing = false;
            shareBugReport();
            nextMsgError();
        });
    // However the box closes, the errors waiting behind it must still get their turn.
    alert.setOnDismissed([] { boxClosed(); });
    try {
        alert.show();
    } catch (...) {
        s_boxShowing = false;
        throw;
    }
}

void MyErrorPath::boxClosed()
{
    s_boxShowing = false;
    nextMsgError();
}

void MyErrorPath::shareBugReport()
{
    const QString subject =
        MyUtil::fordit2(u"Send errorlog.txt"_s) + u": "_s + AppUtil::getProgramNameStr() + u"  v"_s + MyRegUtil::getProgramVersion();
    const QString text = AppUtil::getBugReportAddress() + u"\n\n\n\nDescription of problem: ... "_s;
    PlatformRegistry::share().shareFiles({getErrorLogName()}, subject, text);
}

void MyErrorPath::nextMsgError()
{
    auto &waiting = MyUtil::nextMsgErrorV;
    if (waiting.empty())
        return;
    const std::shared_ptr<MyUtilNextMsgErrorObj> next = waiting.elementAt(0);
    waiting.removeAt(0);
    msgError2(next->title, next->message, next->exception, std::nullopt);
}

void MyErrorPath::errorLog2(const QString &title, const QString &message, std::exception_ptr exception,
                            const std::optional<QString> &stackTrace)
{
    const QString path = getErrorLogName();
    bool existed = false;
    try {
        existed = File_::existsCompat(path);
    } catch (...) {
        toConsole(u"Cannot test the error log: "_s + getExceptionMessage(std::current_exception()));
    }
    try {
        const QString record = logRecord(title, message, exception, stackTrace, existed);
        if (exception)
            toConsole(stackTrace.value_or(u"null"_s));
        MyUtilFile::saveStringToFile(record, path);
    } catch (...) {
        toConsole(u"Cannot write the error log: "_s + getExceptionMessage(std::current_exception()));
    }
}

QString MyErrorPath::getErrorLogName()
{
    if (s_errorLogName.isEmpty())
        s_errorLogName = u"./errorLog.log"_s;
    return s_errorLogName;
}

QString MyErrorPath::getExceptionMessage(std::exception_ptr exception)
{
    if (!exception)
        return u""_s;
    try {
        std::rethrow_exception(exception);
    } catch (const MyException &e) {
        return e.toString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Unknown exception"_s;
    }
}

QString MyErrorPath::getExceptionFullText(std::exception_ptr exception, const std::optional<QString> &stackTrace)
{
    QString text = getExceptionMessage(exception);
    if (stackTrace)
        text += u"\n\n"_s + *stackTrace;
    return text;
}

std::optional<QString> MyErrorPath::stackTraceOf(std::exception_ptr exception)
{
    if (!exception)
        return std::nullopt;
    try {
        std::rethrow_exception(exception);
    } catch (const MyException &e) {
        return e.stackTrace();
    } catch (...) {
        return std::nullopt;
    }
}

void MyErrorPath::reset()
{
    s_errorLogName.clear();
    s_boxShowing = false;
    MyUtil::nextMsgErrorV.removeAllElements();
}
