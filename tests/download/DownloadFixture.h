#pragma once

// A main window against a stand-in server that serves a catalogue and module archives, for the
// download road from the download check to the installed files.

#include "lexora-demo/DemoCatalogue.h"
#include "MyAppMainPanel.h"
#include "download/MyDownloadFileRefreshDialog.h"
#include "download/MyDownloadModuleChooserDialog.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadXMLRefreshDialog.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/MyDbUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/ModuleArchiveFixture.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <memory>

class DownloadFixture : public StandInFixture {
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        QDir().mkpath(serverPath(QStringLiteral("catalogue")));
        QDir().mkpath(serverPath(QStringLiteral("modules")));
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
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.advance(250);
            UserInput::settle();
        }
    }
    // Advances the time in small steps until done holds, within the spin bound.
    template <typename Done> bool waitFor(Done done)
    {
        return spinUntil([&] {
            scheduler.advance(50);
            UserInput::settle();
            return done();
        }, 20'000);
    }
    template <typename Page> std::shared_ptr<Page> top() const
    {
        const auto routes = main->navigator().pageRoutes();
        return routes.empty() ? nullptr : std::dynamic_pointer_cast<Page>(routes.back()->page());
    }
    size_t pageCount() const { return main->navigator().pageRoutes().size(); }

    // An archive DIR/modules/<archive> holding one module file of that name.
    void archive(const QString &archiveName, const QString &moduleFile, const QStringList &words = {u"W1"_qs})
    {
        const QString code = moduleFile.section(u'.', 0, 0);
        writeModuleArchive(serverPath(u"modules/"_qs + archiveName), {{moduleFile, moduleFileBytes(code, words)}});
    }
    static CatalogueRecord record(const QString &code, const QString &type, const QString &url, int64_t megabytes,
                                  const QString &group)
    {
        CatalogueRecord r;
        r.code = code;
        r.title = code + u" title"_qs;
        r.type = type;
        r.downloadUrl = url;
        r.downloadBytes = megabytes << 20;
        r.moduleDate = QDateTime::currentDateTime().addDays(-3);
        r.groupCode = group;
        return r;
    }
    void catalogue(const QList<CatalogueRecord> &records)
    {
        QFile file(serverPath(u"catalogue/part1.xml"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DemoCatalogue::xml(records).toUtf8());
    }
    static QString databaseFile(const QString &name) { return MyDbUtil::getDatabasePath() + u'/' + name; }

    QAbstractButton *button(const QString &text) const
    {
        for (QAbstractButton *b : main->window().findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().trimmed() == text)
                return b;
        return nullptr;
    }
    void tap(QWidget *target)
    {
        ASSERT_TRUE(target);
        UserInput::tap(target);
        UserInput::settle();
    }
    // The archive requests and the counter's file names, in order.
    QStringList archiveRequests()
    {
        QStringList paths;
        for (const auto &r : server().recorded())
            if (r.path.startsWith(u"/modules/"_qs))
                paths << r.path.mid(9);
        return paths;
    }
    QStringList countedNames()
    {
        QStringList names;
        for (const auto &r : server().recorded({StandInRoute{u"/index.php"_qs, u"downloads.php"_qs, QString()}}))
            names << r.value(u"filename"_qs).value_or(u"(none)"_qs);
        return names;
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<MyAppMainPanel> main;
    int done = 0;
    int cancelled = 0;
};
