#pragma once

#include "util/Date.h"
#include "util/MyUtilSort.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class StringBuilder;
class UiContext;
struct MyUtilNextMsgErrorObj;

// The program-wide static utility class. Most operations live with their subject and are reached
// from here under short names; each area keeps its own section below.
class MyUtil {
public:
    // --- equality, emptiness, conversions
    static int compare(const Value &a, const Value &b);
    static bool isEmpty(const Value &x);
    // a, unless a is null; then b.
    static Value isNull(const Value &a, const Value &b);
    static int64_t stringToInt(const Value &text);
    static bool stringToBoolean(const Value &text);
    static QString toHexFromBytes(const QByteArray &bytes);
    // To the nearest whole number, halves away from zero; NaN and the infinities unchanged.
    static double round(double x);
    // Uniform in [0, n) from the program's one random source; a range error when n < 1.
    static int64_t getRandomInt(int64_t n);
    // "1 word", "0 word", "2 words": the singular for 0, 1 and -1.
    static QString getNumberStr(int64_t n, const QString &singular, const QString &plural);

    // --- boxes and posting
    // Runs action now; an error it raises is written to the console and never reaches the caller.
    static void post(const std::function<void()> &action);
    // Runs action on the event loop delayMs from now; an error it raises goes to the console.
    static void postDelayed(std::function<void()> action, int64_t delayMs);
    // There is no separate thread: runs action now, like post.
    static void runInThread(const std::function<void()> &action);

    using Action = std::function<void()>;
    // With one text: a box without title showing it; otherwise first is the title and second the
    // message. One button, buttonText or "Ok", running action.
    static void msgInfo(const QString &first, const std::optional<QString> &second = std::nullopt,
                        Action action = nullptr, const std::optional<QString> &buttonText = std::nullopt);
    // Buttons "No" (onNo) and then "Yes" (onYes), or the given texts.
    static void msgYesNo(const std::optional<QString> &title, const std::optional<QString> &message, Action onYes,
                         Action onNo, const std::optional<QString> &yesText = std::nullopt,
                         const std::optional<QString> &noText = std::nullopt);
    // Buttons cancelText, noText, yesText in this order; a null action only closes the box.
    static void msgYesNoCancel(const std::optional<QString> &title, const std::optional<QString> &message,
                               Action onYes, Action onNo, Action onCancel, const QString &yesText,
                               const QString &noText, const QString &cancelText);
    // Shows text in the main window's message bar 100 ms from now, for 2 s (short) or 4 s.
    static void myToast(const QString &text, bool isShort = true);
    // Opens url in the system browser; an empty url does nothing; a failure goes to the console.
    static void callInternetBrowser(const QString &url);
    // No permission is asked on this platform: runs action at once; onRefused never runs.
    static void checkPermissionAsyncAndRun(const Action &action, const Action &onRefused, const QString &explanation);
    static void checkPermissionAsyncAndRun_RECORD_AUDIO(const Action &action, const Action &onRefused);
    static QString getPermissionInfoText();

    // --- error path
    // The error box (title "Error") and a log record for an exception. Without a stack trace,
    // the one the exception recorded (or the current one) is used.
    static void msgError(std::exception_ptr exception, const std::optional<QString> &stackTrace = std::nullopt);
    // The error box; see MyErrorPath. msgError2(text) shows text without a title.
    static void msgError2(const std::optional<QString> &title, const std::optional<QString> &message = std::nullopt,
                          std::exception_ptr exception = nullptr,
                          const std::optional<QString> &stackTrace = std::nullopt);
    // A log record only, with empty title and message; no box.
    static void errorLog(std::exception_ptr exception, const std::optional<QString> &stackTrace = std::nullopt);
    static void errorLog2(const QString &title, const QString &message, std::exception_ptr exception,
                          const std::optional<QString> &stackTrace);
    static void nextMsgError();
    static QString getErrorLogName();
    static void setErrorLogName(const QString &path);
    static QString getExceptionMessage(std::exception_ptr exception);
    static QString getExceptionFullText(std::exception_ptr exception, const std::optional<QString> &stackTrace);
    static void printStackTrace(const QString &text);
    // Runs action; an error it raises goes to msgError. The guard for work started by Qt.
    static void runReportingErrors(const Action &action);
    // Errors waiting for their box, in arrival order.
    inline static MyVector<std::shared_ptr<MyUtilNextMsgErrorObj>> nextMsgErrorV;

    // --- files
    static void saveStringToFile(const QString &text, const QString &path);
    static void saveToFile(const QByteArray &bytes, const QString &path);
    static QCoro::Task<> copyFile(QString source, QString destination);

    // --- dates
    static QString getLocalSystemDateTimeString(const Date &date);
    static std::optional<QString> getLocalSystemDateTimeString(const std::optional<Date> &date);
    static QString getLocalSystemDateString(const Date &date);
    static std::optional<QString> getLocalSystemDateString(const std::optional<Date> &date);
    static QString getInstallDateTimeString(const Date &date);
    static std::optional<QString> getInstallDateTimeString(const std::optional<Date> &date);
    static Date getTodayNow();
    static bool isToday(const std::optional<Date> &date);
    static int64_t getDateDiffInMinute(const std::optional<Date> &from, const Date &to);

    // --- translation
    // The text in the UI language: folded into its dictionary key and looked up in the dictionary
    // of the current language. "" for "" and "@@"; the text itself before the program has started
    // and when the dictionary has no (or an empty) row for it.
    static QString fordit2(const QString &text);
    static QString fordit(const QString &text);

    // --- strings
    static QString replaceAll(const QString &text, const QString &find, const QString &replacement);
    static StringBuilder &replaceAllSB(StringBuilder &builder, const QString &find, const QString &replacement);
    static MyVector<QString> tokenize(const QString &text, const QString &delimiters);
    static MyVector<QString> tokenizeWithDelims(const QString &text);
    // Zeros in front up to six characters.
    static QString strZeroForString(const QString &text);
    static bool isContains(const QString &text, const QString &characters);
    // Only digits, "-", space, ".", ":", "," and ";" (a date, time or number list).
    static bool isConsistOf(const QString &text);

    // --- http
    static QCoro::Task<QByteArray> getHttpUrlFile(QString url, bool post = false);
    static QCoro::Task<QString> getHttpUrlData(QString url, bool post = false);
    static QString getURLEncoded(const QString &text);

    // --- row tables, sorting, html
    static int64_t sortVectorOneDimension(MyVector<Value> &v, int64_t tracked = -1, bool ignoreCase = false,
                                          const MyUtilSort::Comparator<Value> &comparator = {});
    static int64_t sortVectorTwoDimension2(MyVector<Value> &rows, const MyVector<Value> &columns,
                                           int64_t tracked = -1);
    static std::optional<QString> htmlToPlain(const std::optional<QString> &html);

    // --- current UI context
    // The context of the page that became current last (the splash's before the main window).
    static std::shared_ptr<UiContext> getContext();
    static void setContext(std::shared_ptr<UiContext> context);

    // --- machine identity
    // The installation number "RANDOM": seven digits, never "66"; made and stored on first use.
    static QString getHostNameRandomID();
    // The machine name "HNAME" (the installation number, or this computer's host name where an
    // installation stored that); "NOHOST" when none can be found. Found once per run.
    static QString getHostName();
    // The computer's host name, read once per run; "" when it cannot be read.
    static QString getHostName2();
    // The computer's host name as the platform reports it, at each call.
    static QString getComputerName();
    // The country code of the locale, withdrawn codes replaced by their successors; null for none.
    static std::optional<QString> getCountry();
    // Forgets the names found in this run (tests, after replacing the database).
    static void forgetHostNames();
};
