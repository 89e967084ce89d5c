#pragma once

// A server list of online content (the recommendations, the news) on the stand-in server, whose
// part files the test writes and dates, on a clock that the test sets.

#include "lexora-server/StandInServer.h"
#include "util/MyUtilDate.h"

#include "support/SettableClock.h"
#include "support/StandInFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

class ServerListFixture : public StandInFixture {
protected:
    // folder: the list's folder below DIR; startListPath: the address of its start list.
    ServerListFixture(QString folder, QString startListPath)
        : m_folder(std::move(folder)), m_startListPath(std::move(startListPath))
    {
    }

    void SetUp() override
    {
        StandInFixture::SetUp();
        clock = &installSettableClock(Date::fromDateAndTime(2024, 5, 10, 10, 0, 0).microsecondsSinceEpoch());
        ASSERT_TRUE(QDir().mkpath(serverPath(m_folder)));
    }

    // A part file, in "<source>" unless told otherwise, dated as given ("yyyy-MM-dd HH:mm:ss").
    void writePart(const QString &name, const QString &body, const QString &modified, bool withSource = true)
    {
        QFile file(serverPath(m_folder + u'/' + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((withSource ? QStringLiteral("<source>\n") + body + QStringLiteral("</source>\n") : body).toUtf8());
        file.flush();
        const Date date = *MyUtilDate::getInstallDateTime(modified);
        ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(date.millisecondsSinceEpoch()),
                                     QFileDevice::FileModificationTime));
    }

    void nextDay() { clock->advanceMilliseconds(24 * 3600 * 1000); }

    // The requests since the last call: the start list as "list", a part by its file name, any
    // other by its "operation".
    QStringList requests()
    {
        QStringList out;
        const auto all = server().recorded();
        for (size_t i = m_seen; i < all.size(); ++i) {
            const QString path = all[i].path;
            if (path == m_startListPath)
                out << QStringLiteral("list");
            else if (!all[i].operation.isEmpty())
                out << all[i].operation;
            else
                out << QUrl::fromPercentEncoding(path.section(u'/', -1).toUtf8());
        }
        m_seen = all.size();
        return out;
    }

    SettableClock *clock = nullptr;

private:
    QString m_folder, m_startListPath;
    size_t m_seen = 0;
};
