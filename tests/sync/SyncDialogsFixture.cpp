#include "SyncDialogsFixture.h"

#include "prgutil/AppUtil.h"
#include "prgutil/ProgramState.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyDataStore.h"

#include "edit/ShownWidgets.h"
#include "support/AlertDriver.h"
#include "support/UiLanguage.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>

using namespace Qt::StringLiterals;

void SyncDialogsFixture::SetUp()
{
    StandInFixture::SetUp();
    // The test programs start with the offer declined; these pages decide about it themselves.
    MySyncDisplayThread::askDeclined = false;
    // Texts that wrap as they do for a learner; the keys would run on as one word.
    ProgramState::setProgramStarted(true);
    useUiLanguage(u"en"_s);
    main = std::make_unique<MyAppMainPanel>();
    main->start();
    ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
    settle();
}

void SyncDialogsFixture::TearDown()
{
    for (QDialog *alert : AlertDriver::openAlerts())
        alert->reject();
    main.reset();
    forgetUiLanguage();
    ProgramState::setProgramStarted(false);
    StandInFixture::TearDown();
}

void SyncDialogsFixture::settle()
{
    for (int i = 0; i < 3; ++i) {
        scheduler.advance(250);
        UserInput::settle();
    }
}

MySysDataDbSQL &SyncDialogsFixture::db() { return AppUtil::getSysDataDb(); }

QString SyncDialogsFixture::setting(const QString &key) { return db().getProperty(key).value_or(u"<none>"_s); }

void SyncDialogsFixture::store(const QString &key, const std::optional<QString> &value)
{
    if (value)
        db().setDbParameter(key, *value);
    else
        db().deleteDbParameter(key);
}

int64_t SyncDialogsFixture::count(const QString &table)
{
    return db().query(u"SELECT COUNT(*) FROM "_s + table)->getLongValueAt(0, 0).value_or(-1);
}

void SyncDialogsFixture::fillSynchronisedTables()
{
    db().execSQL(u"INSERT INTO learnword (word_code, module_code) VALUES ('123', 'A1'), ('W==a==b', 'CUSTOM')"_s);
    db().execSQL(u"INSERT INTO learnwordext (word_code) VALUES ('W==a==b')"_s);
    db().execSQL(u"INSERT INTO learncategory (module_code, category_code) VALUES ('CUSTOM', 'L1')"_s);
    db().execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) "
                 "VALUES ('CUSTOM', 'L1', 'W==a==b')"_s);
    db().execSQL(u"INSERT INTO learn_stat (learn_date, module_code, category_code) VALUES ('2024-05-01', 'A1', 'C1')"_s);
    db().addSyncDeleted(u"learnword"_s, u"W==x==y"_s);
    db().addSyncDeleted(u"learngame"_s, u"42"_s);
}

int64_t SyncDialogsFixture::synchronisedRows()
{
    int64_t rows = 0;
    for (const QString &table : {u"learnword"_s, u"learnwordext"_s, u"learncategory"_s, u"learncategory_detail"_s,
                                 u"learn_stat"_s, u"sync_deleted"_s})
        rows += count(table);
    return rows;
}

bool SyncDialogsFixture::waitForClose(const std::shared_ptr<MyStackSubPanel> &page)
{
    const bool closed = spinUntil([&] {
        scheduler.advance(50);
        UserInput::settle();
        return top() != page;
    });
    settle();
    return closed;
}

bool SyncDialogsFixture::shown(const View &model) { return ShownWidgets::frameOf(window(), model) != nullptr; }

QString SyncDialogsFixture::shownText(const View &model)
{
    QWidget *frame = ShownWidgets::frameOf(window(), model);
    const QLabel *label = frame ? frame->findChild<QLabel *>() : nullptr;
    return label ? label->text() : u"<not shown>"_s;
}

bool SyncDialogsFixture::reachable(QWidget *widget)
{
    QWidget *hit = window().childAt(widget->mapTo(&window(), widget->rect().center()));
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

void SyncDialogsFixture::press(const View &model)
{
    QWidget *widget = ShownWidgets::frameOf(window(), model);
    ASSERT_TRUE(widget) << model.id.toStdString();
    for (int notches = 0; !reachable(widget) && notches < 20; ++notches) {
        QWidget *area = widget->parentWidget();
        while (area && !qobject_cast<QScrollArea *>(area))
            area = area->parentWidget();
        ASSERT_TRUE(area) << model.id.toStdString() << " is out of reach and does not scroll";
        UserInput::scroll(area, widget->mapTo(&window(), QPoint()).y() > window().height() / 2 ? 1 : -1);
        settle();
        widget = ShownWidgets::frameOf(window(), model);
        ASSERT_TRUE(widget) << model.id.toStdString();
    }
    ASSERT_TRUE(reachable(widget)) << model.id.toStdString();
    UserInput::tap(widget);
    settle();
}

void SyncDialogsFixture::typeInto(EditText &model, const QString &text)
{
    QLineEdit *line = ShownWidgets::fieldOf(window(), model);
    ASSERT_TRUE(line);
    UserInput::tap(line);
    UserInput::key(line, Qt::Key_A, Qt::ControlModifier);
    UserInput::key(line, Qt::Key_Delete);
    if (!text.isEmpty())
        UserInput::type(line, text);
}

QDialog *SyncDialogsFixture::waitForAlert(const QString &messageStart)
{
    QDialog *found = nullptr;
    spinUntil([&] {
        scheduler.advance(50);
        for (QDialog *alert : AlertDriver::openAlerts())
            if (AlertDriver::message(alert).startsWith(messageStart))
                found = alert;
        return found != nullptr;
    });
    return found;
}

bool SyncDialogsFixture::boxShows(const QString &messageStart, bool expected)
{
    if (expected)
        return waitForAlert(messageStart) != nullptr;
    settle();
    for (QDialog *alert : AlertDriver::openAlerts())
        if (AlertDriver::message(alert).startsWith(messageStart))
            return true;
    return false;
}

QString SyncDialogsFixture::waitForToast()
{
    spinUntil([&] {
        scheduler.advance(50);
        return MyMessageBar::current() != nullptr;
    });
    return MyMessageBar::current() ? MyMessageBar::current()->text() : u"<none>"_s;
}
