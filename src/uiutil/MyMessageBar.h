#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

class QWidget;

// The message bar (toast) at the bottom of the main window: one at a time, a new one replaces
// the one shown.
class MyMessageBar {
public:
    static constexpr int64_t showDelayMs = 100;
    static constexpr int64_t shortMs = 2000;
    static constexpr int64_t longMs = 4000;

    // Replaces the bar shown in window by one with text (rich text when it is HTML), white, for
    // the given time.
    static void show(QWidget *window, const QString &text, int64_t durationMs);
    // The bar shown now, or null.
    static QLabel *current() { return s_current; }

    static constexpr const char *objectName = "MyMessageBar";

private:
    inline static QPointer<QLabel> s_current;
};
