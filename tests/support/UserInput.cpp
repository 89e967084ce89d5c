#include "support/UserInput.h"

#include "support/VirtualScheduler.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The surface of target's window. A hidden widget may still be tapped where it lies; its window
// must be shown.
QWindow *windowOf(QWidget *target)
{
    QWindow *window = target->window()->windowHandle();
    if (!window || !window->isVisible()) {
        ADD_FAILURE() << "input to a window that is not shown";
        return nullptr;
    }
    return window;
}

QPoint inWindow(QWidget *target, QPoint at) { return target->mapTo(target->window(), at); }

} // namespace

void UserInput::settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool UserInput::showActive(QWidget &window, QSize size)
{
    window.resize(size);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool UserInput::resizeShown(QWidget &window, QSize size)
{
    window.resize(size);
    const bool resized = QTest::qWaitFor([&] { return window.size() == size; });
    settle();
    return resized;
}

void UserInput::tap(QWidget *target) { tapAt(target, target->rect().center()); }

void UserInput::tapAt(QWidget *target, QPoint at)
{
    if (QWindow *window = windowOf(target))
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(target, at));
    settle();
}

void UserInput::rightClick(QWidget *target)
{
    if (QWindow *window = windowOf(target))
        QTest::mouseClick(window, Qt::RightButton, {}, inWindow(target, target->rect().center()));
    settle();
}

void UserInput::pressAt(QWidget *target, QPoint at)
{
    if (QWindow *window = windowOf(target))
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(target, at));
    settle();
}

void UserInput::releaseAt(QWidget *target, QPoint at)
{
    if (QWindow *window = windowOf(target))
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(target, at));
    settle();
}

void UserInput::moveTo(QWidget *target, QPoint at)
{
    if (QWindow *window = windowOf(target))
        QTest::mouseMove(window, inWindow(target, at));
    settle();
}

void UserInput::longPress(QWidget *target, VirtualScheduler &time)
{
    const QPoint at = target->rect().center();
    pressAt(target, at);
    time.advance(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    releaseAt(target, at);
}

void UserInput::scroll(QWidget *target, int notches)
{
    if (!windowOf(target))
        return;
    // The widget under the point gets the wheel first; each that does not take it passes it to its
    // parent, as with the window system's wheel events (an event sent by hand is not passed on).
    QWidget *top = target->window();
    const QPoint at = inWindow(target, target->rect().center());
    QWidget *receiver = top->childAt(at);
    for (QWidget *w = receiver ? receiver : top; w; w = w->parentWidget()) {
        QWheelEvent wheel(w->mapFrom(top, QPointF(at)), top->mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        if (wheel.isAccepted() || w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation))
            break;
    }
    settle();
}

void UserInput::key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    target->setFocus(Qt::OtherFocusReason);
    if (QWindow *window = windowOf(target))
        QTest::keyClick(window, key, modifiers);
    settle();
}

void UserInput::type(QWidget *target, const QString &text)
{
    target->setFocus(Qt::OtherFocusReason);
    if (QWindow *window = windowOf(target))
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    settle();
}
