#include "support/ConsoleCapture.h"

namespace {
ConsoleCapture *s_current = nullptr;
}

ConsoleCapture::ConsoleCapture() : m_outer(s_current)
{
    s_current = this;
    m_previous = qInstallMessageHandler(&ConsoleCapture::handler);
}

ConsoleCapture::~ConsoleCapture()
{
    qInstallMessageHandler(m_previous);
    s_current = m_outer;
}

void ConsoleCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (s_current)
        s_current->m_lines.append(message);
}
