#include "util/StringBuilder.h"

#include "util/CompatExtensions.h"
#include "util/MyException.h"

StringBuilder StringBuilder::withCapacity(qsizetype capacity)
{
    StringBuilder sb;
    sb.m_text.reserve(std::max<qsizetype>(capacity, 0));
    return sb;
}

StringBuilder &StringBuilder::appendChar(int64_t code)
{
    StringBuffer_::appendChar(m_text, code);
    return *this;
}

StringBuilder &StringBuilder::append(QChar c)
{
    m_text += c;
    return *this;
}

StringBuilder &StringBuilder::append(QStringView text)
{
    m_text += text;
    return *this;
}

StringBuilder &StringBuilder::append(const QString &text)
{
    m_text += text;
    return *this;
}

StringBuilder &StringBuilder::append(const Value &x)
{
    StringBuffer_::append(m_text, x);
    return *this;
}

void StringBuilder::setLength(qsizetype length)
{
    if (length < 0)
        throw MyRangeError(QStringLiteral("Negative length: %1").arg(length));
    if (length < m_text.size())
        m_text.truncate(length);
    else
        m_text.append(QString(length - m_text.size(), QChar(u'\0')));
}

QString StringBuilder::substring(qsizetype end) const { return end < 0 ? m_text : m_text.left(end); }

void StringBuilder::replace(qsizetype start, qsizetype length, const QString &replacement)
{
    if (start < 0 || length < 0 || start + length > m_text.size())
        throw MyRangeError(QStringLiteral("Replace range %1+%2 outside length %3").arg(start).arg(length).arg(m_text.size()));
    m_text.replace(start, length, replacement);
}
