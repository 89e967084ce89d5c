#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>

// The one path of every reported failure: an error box 500 ms later, one box at a time with
// later errors waiting in MyUtil::nextMsgErrorV, and a record in the error log whenever an
// exception is involved. Nothing here raises an error to its caller. Reached through MyUtil.
class MyErrorPath {
public:
    static constexpr int64_t boxDelayMs = 500;
    static constexpr qsizetype maxBoxLineLength = 120;

    static void msgError(std::exception_ptr exception, const std::optional<QString> &stackTrace);
    static void msgError2(std::optional<QString> title, std::optional<QString> message, std::exception_ptr exception,
                          std::optional<QString> stackTrace);
    static void errorLog2(const QString &title, const QString &message, std::exception_ptr exception,
                          const std::optional<QString> &stackTrace);
    static void nextMsgError();

    static QString getErrorLogName();
    static void setErrorLogName(const QString &path) { s_errorLogName = path; }
    static QString getExceptionMessage(std::exception_ptr exception);
    static QString getExceptionFullText(std::exception_ptr exception, const std::optional<QString> &stackTrace);
    // The trace the exception recorded where it was made; none for exceptions of other kinds.
    static std::optional<QString> stackTraceOf(std::exception_ptr exception);

    static bool isBoxShowing() { return s_boxShowing; }
    // Back to the state at program start (tests, between cases).
    static void reset();

private:
    // A damaged module file is told by the registry in the learner's words, not as an error.
    static bool reportedAsDamagedModule(std::exception_ptr exception);
    static void showBox(const QString &title, const QString &message, bool withBugReport);
    static void boxClosed();
    static void shareBugReport();

    inline static QString s_errorLogName;
    inline static bool s_boxShowing = false;
};
