#pragma once

// The main window on virtual time against a stand-in server, for synchronisation runs started as
// the program starts them: the boxes, toasts, pages and the drawer a learner sees meanwhile.

#include "MyAppMainPanel.h"
#include "account/MyRegCodeLoginDialog.h"
#include "account/MyRegWeb.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "edit/ShownWidgets.h"
#include "learn/MyLearnUtil.h"
#include "lexora-server/StandInServer.h"
#include "navigationdrawer/MyNavigationDrawerManager.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/DrawerDriver.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"
#include "support/StoredCatalogue.h"
#include "support/TableFileFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

class SyncRunFixture : public StandInFixture {
protected:
    static inline const QString email = QStringLiteral("lena@example.org");
    static inline const QString password = QStringLiteral("quiet river");

    void SetUp() override
    {
        StandInFixture::SetUp();
        MyUtil::setErrorLogName(tempPath(QStringLiteral("errorlog.txt")));
        QDir().mkpath(MyDbUtil::getImagePathForSync(true));
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
        settle();
    }
    void TearDown() override
    {
        for (QDialog *alert : AlertDriver::openAlerts())
            alert->reject();
        main.reset();
        MyDownloadSite::forgetSites();
        MyDbUtil::resetRegistry();
        StandInFixture::TearDown();
    }
    static MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

    // The A1 word list installed, its learning rows in line unless asked otherwise, and a stored
    // catalogue that misses nothing.
    void installA1(const QStringList &words = {QStringLiteral("A1-1"), QStringLiteral("A1-2")}, bool inLine = true)
    {
        QDir().mkpath(MyDbUtil::getDatabasePath());
        writeTableFile(MyDbUtil::getDatabasePath() + QStringLiteral("/A1.wl"), moduleDescription(QStringLiteral("A1"), words));
        MyDbUtil::openDatabases();
        storeCatalogueOfTheInstalledFiles();
        if (inLine)
            MyLearnUtil::checkAndUpdateCurrentDb(QStringLiteral("A1"), true);
    }
    // An account on the stand-in, signed in here.
    void signIn()
    {
        MyRegWeb request;
        request.email = email;
        ASSERT_TRUE(awaitTask(request.registerUser(QString(), password)).done);
        ASSERT_FALSE(request.isError()) << request.getErrors().toStdString();
        db().setDbParameter(QStringLiteral("USEREMAIL"), email);
        db().setDbParameter(QStringLiteral("USERPWBC"), request.passwordHash);
    }
    // An own list with learned words: rows waiting for their first run. Made before a module is
    // installed: the test modules have no search index for the source search of a new word.
    QString ownList(const QString &name, const QStringList &words)
    {
        const QString list = MyLearnUtil::getNewCategoryCode();
        db().updateLearnCategoryName(QStringLiteral("CUSTOM"), list, name, QString());
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString code = *MyLearnUtil::generateWordCode(words[i], words[i] + QStringLiteral(" hu"));
            MyLearnUtil::saveCustomCategoryItem(list, i + 1, std::nullopt, code, words[i], words[i] + QStringLiteral(" hu"),
                                                QString(), QString(), std::nullopt);
            db().setLearnWordKnownAndChecked(code, true, std::nullopt);
        }
        return list;
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i)
            step();
    }
    // Lets 50 ms of virtual time pass with the events they bring, noting each new toast.
    void step()
    {
        scheduler.advance(50);
        UserInput::settle();
        // A deleted bar clears the pointer, so a new one at the same address still counts.
        if (QLabel *bar = MyMessageBar::current(); bar && bar != m_lastBar.data()) {
            m_lastBar = bar;
            toasts << bar->text();
        }
    }
    template <typename Done> bool waitFor(Done done, int limitMs = 20'000)
    {
        return spinUntil([&] {
            step();
            return done();
        }, limitMs);
    }
    bool waitForRunEnd()
    {
        return waitFor([] { return !MySyncDisplayThread::runningThread; }) && waitFor([this] { return !toasts.isEmpty(); });
    }
    // The boxes now open as "title: message", closed with their first button as a person would.
    QStringList takeBoxes()
    {
        settle();
        QStringList shown;
        for (QDialog *alert : AlertDriver::openAlerts()) {
            shown << AlertDriver::title(alert) + QStringLiteral(": ") + AlertDriver::message(alert);
            AlertDriver::press(alert, AlertDriver::buttons(alert).value(0));
            settle();
        }
        return shown;
    }
    QDialog *waitForBox()
    {
        waitFor([] { return !AlertDriver::openAlerts().isEmpty(); });
        return AlertDriver::openAlerts().isEmpty() ? nullptr : AlertDriver::top();
    }
    std::shared_ptr<MyStackSubPanel> topPage() const { return main->navigator().pageRoutes().back()->page(); }
    size_t requests(const QString &operation)
    {
        size_t n = 0;
        for (const auto &r : server().recorded())
            n += r.operation == operation ? 1 : 0;
        return n;
    }

    // --- as a person uses the window
    QWidget &window() { return main->window(); }
    void tap(QWidget *target)
    {
        ASSERT_TRUE(target);
        UserInput::tap(target);
        settle();
    }
    void openDrawerWithTheMenuButton()
    {
        ASSERT_TRUE(DrawerDriver::openWithTheMenuButton(window(), [this] { settle(); }));
    }
    // The drawer's synchronisation row as it stands now.
    static const MyNavigationDrawerManager::Row &syncRow()
    {
        for (const auto &row : AppUIUtil::init_slidingMenu().rows())
            if (row.command == QStringLiteral(".SYNC_MENU"))
                return row;
        throw std::runtime_error("no synchronisation row");
    }
    // A press on the barrier beside the drawer.
    void closeDrawer()
    {
        UserInput::tapAt(&window(), QPoint(window().width() - 20, window().height() / 2));
        settle();
    }
    // Replaces the field's text by typing, as a person who selects all and types over it.
    void typeInto(EditText &model, const QString &text)
    {
        QLineEdit *line = ShownWidgets::fieldOf(window(), model);
        ASSERT_TRUE(line);
        UserInput::tap(line);
        UserInput::key(line, Qt::Key_A, Qt::ControlModifier);
        UserInput::key(line, Qt::Key_Delete);
        UserInput::type(line, text);
        settle();
    }
    // On the login page: a new account for the e-mail, its password typed twice, then Save.
    void makeTheAccountOnTheLoginPage()
    {
        auto page = std::dynamic_pointer_cast<MyRegCodeLoginDialog>(topPage());
        ASSERT_TRUE(page) << "the login page is on top";
        typeInto(page->emailEdit, email);
        UserInput::tap(ShownWidgets::fieldOf(window(), page->nameEdit));
        ASSERT_TRUE(waitFor([&] {
            return page->isNewAccountLayout() && ShownWidgets::fieldOf(window(), page->newPasswordEdit) != nullptr;
        })) << "the server's answer: no such account";
        typeInto(page->nameEdit, QStringLiteral("Lena"));
        typeInto(page->newPasswordEdit, password);
        typeInto(page->repeatEdit, password);
        tap(ShownWidgets::frameOf(window(), page->saveButton));
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<MyAppMainPanel> main;
    QStringList toasts;

private:
    QPointer<QLabel> m_lastBar;
};
