#pragma once

#include "util/MyStopInterface.h"

#include <QPointer>
#include <QString>

class QDialog;
class QProgressBar;

// The window of a long piece of work on the UI thread: a title, a bar and Cancel. It opens at the
// work's first report of progress, so work done in one step shows nothing, and it blocks the
// window under it while it is open. Cancel (or Escape) stops the work at its next step. It closes
// when it is dropped.
class MyProgressWindow : public MyStopInterface {
public:
    static constexpr const char *objectName = "progressWindow";

    explicit MyProgressWindow(QString title);
    ~MyProgressWindow() override;
    MyProgressWindow(const MyProgressWindow &) = delete;
    MyProgressWindow &operator=(const MyProgressWindow &) = delete;

    bool isStoppedProcess() override { return m_stopped; }
    void setProgress(int64_t done, int64_t total) override;

private:
    void open();

    QString m_title;
    QPointer<QDialog> m_dialog;
    QProgressBar *m_bar = nullptr;
    bool m_stopped = false;
};
