#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the lines written through Qt's message functions while it lives (console lines of
// layout faults, which it switches on, and reported errors); nothing reaches the real console meanwhile.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    // The lines that contain part.
    QStringList linesWith(const QString &part) const { return m_lines.filter(part); }
    void clear() { m_lines.clear(); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_lines;
    QtMessageHandler m_previous;
    ConsoleCapture *m_outer;
};
