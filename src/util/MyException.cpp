#include "util/MyException.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace {

QString demangledFrame(const char *frame)
{
    // Frames look like "binary(mangled+0x1f) [0x...]".
    const QString text = QString::fromLocal8Bit(frame);
    const qsizetype open = text.indexOf(u'(');
    const qsizetype plus = text.indexOf(u'+', open);
    if (open < 0 || plus <= open + 1)
        return text;
    const QByteArray mangled = text.mid(open + 1, plus - open - 1).toLocal8Bit();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name)
        return text;
    return text.left(open + 1) + QString::fromLocal8Bit(name.get()) + text.mid(plus);
}

QString captureStackTrace(int skipped)
{
    void *frames[48];
    const int count = backtrace(frames, 48);
    std::unique_ptr<char *, void (*)(void *)> symbols(backtrace_symbols(frames, count), std::free);
    QString trace;
    if (!symbols)
        return trace;
    for (int i = skipped; i < count; ++i)
        trace += QStringLiteral("#%1 ").arg(i - skipped) + demangledFrame(symbols.get()[i]) + u'\n';
    return trace;
}

// The capture itself and its caller (the constructor or currentStackTrace).
constexpr int kOwnFrames = 2;

} // namespace

MyException::MyException(QString message) : MyException(std::move(message), QStringLiteral("Exception: ")) {}

MyException::MyException(QString message, QString prefix)
    : m_message(std::move(message)), m_prefix(std::move(prefix)), m_stackTrace(captureStackTrace(kOwnFrames))
{
    m_what = toString().toUtf8();
}

MyException::~MyException() = default;

QString MyException::toString() const { return m_prefix + m_message; }

const char *MyException::what() const noexcept { return m_what.constData(); }

QString MyException::currentStackTrace() { return captureStackTrace(kOwnFrames); }
