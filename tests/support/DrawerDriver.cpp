#include "support/DrawerDriver.h"

#include "navigationdrawer/MyNavigationDrawerManager.h"
#include "prgutil/AppUIUtil.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/RichTextElement.h"
#include "uiutilandroid/TwinFrame.h"

#include "support/UserInput.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QWheelEvent>
#include <QWidget>

QWidget *DrawerDriver::drawer(QWidget &window) { return window.findChild<QWidget *>(QStringLiteral("slidingMenu")); }

bool DrawerDriver::isOpen(QWidget &window)
{
    QWidget *shown = drawer(window);
    return shown && shown->isVisible();
}

bool DrawerDriver::openWithTheMenuButton(QWidget &window, const std::function<void()> &settle)
{
    QLabel *menuButton = nullptr;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("\u2630") && label->isVisible())
            menuButton = label;
    if (!menuButton)
        return false;
    UserInput::tap(menuButton);
    settle();
    return isOpen(window);
}

TwinFrame *DrawerDriver::entryRow(QWidget &window, const QString &command)
{
    QWidget *shown = drawer(window);
    if (!shown)
        return nullptr;
    QString html;
    for (const auto &row : AppUIUtil::init_slidingMenu().rows())
        if (row.command == command)
            html = row.html;
    if (html.isEmpty())
        return nullptr;
    const QString text = MyDocument::fromHtml(html).toPlainText();
    for (RichTextElement *label : shown->findChildren<RichTextElement *>()) {
        if (!label->textSpan().toPlainText().startsWith(text))
            continue;
        for (QWidget *up = label->parentWidget(); up; up = up->parentWidget())
            if (auto *frame = qobject_cast<TwinFrame *>(up); frame && frame->plan().clickLayer)
                return frame;
    }
    return nullptr;
}

// A wheel event made by a test is not handed on to the parents of the row it lands on, as the
// system's own is, so it goes where the system's would end: to the drawer's scrolling area.
bool DrawerDriver::scrollIntoView(QWidget *row, const std::function<void()> &settle)
{
    QScrollArea *area = nullptr;
    for (QWidget *up = row->parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QScrollArea *>(up);
    if (!area)
        return false;
    QWidget *viewport = area->viewport();
    const auto below = [&] { return row->mapTo(viewport, QPoint(0, row->height())).y() > viewport->height(); };
    for (int turn = 0; turn < 20 && below(); ++turn) {
        const QPointF at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        settle();
    }
    return !below();
}

bool DrawerDriver::pressEntry(QWidget &window, const QString &command, const std::function<void()> &settle)
{
    if (!isOpen(window) && !openWithTheMenuButton(window, settle))
        return false;
    TwinFrame *row = entryRow(window, command);
    if (!row || !scrollIntoView(row, settle))
        return false;
    UserInput::tap(row);
    settle();
    return true;
}
