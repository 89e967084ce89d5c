#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

// Runs a function once, from the event loop, after the watched widget's first paint, or at once
// through run(). Owned by the widget; whether a widget that goes first still runs the function is
// the caller's choice.
class FirstPaintWatch : public QObject {
public:
    enum class WhenGone { Drop, Run };

    FirstPaintWatch(QWidget &widget, std::function<void()> then, WhenGone whenGone = WhenGone::Drop);
    ~FirstPaintWatch() override;

    // Runs the function now, unless it ran already, and lets the watch go.
    void run();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_then;
    WhenGone m_whenGone;
};
