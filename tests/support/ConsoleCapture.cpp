#include "support/ConsoleCapture.h"

#include <QLoggingCategory>

namespace {
ConsoleCapture *s_current = nullptr;
}

ConsoleCapture::ConsoleCapture() : m_outer(s_current)
{
    s_current = this;
    m_previous = qInstallMessageHandler(&ConsoleCapture::handler);
    QLoggingCategory::setFilterRules(QStringLiteral("lexora.layout.info=true"));
}

ConsoleCapture::~ConsoleCapture()
{
    qInstallMessageHandler(m_previous);
    if (!m_outer)
        QLoggingCategory::setFilterRules(QString());
    s_current = m_outer;
}

void ConsoleCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (s_current)
        s_current->m_lines.append(message);
}
