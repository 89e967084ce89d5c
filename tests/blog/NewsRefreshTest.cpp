// The news refresh against the stand-in server: the public parts and the personal feed, on the
// test's clock.

#include "blog/MyDownloadBlog.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/NewsConversations.h"
#include "lexora-server/StandInState.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

#include "blog/ServerListFixture.h"
#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/QtPrinters.h"
#include "support/SpinUntil.h"
#include "support/UiLanguage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString email = u"learner@example.com"_s;
const QString hash = u"$2a$10$abcdefghijklmnopqrstuuMCOwcS0o8dfO7UORQ6u/LNgm9f3Dhvy"_s;

QString message(const QString &code, const QString &title, const QString &more = QString())
{
    return u"<blog><code>"_s + code + u"</code><title>"_s + title + u"</title>"_s + more + u"</blog>\n"_s;
}

class NewsRefresh : public ServerListFixture {
protected:
    NewsRefresh()
        : ServerListFixture(QString::fromLatin1(NewsConversations::folderName),
                            QString::fromLatin1(NewsConversations::startListPath))
    {
    }
    void TearDown() override
    {
        forgetUiLanguage();
        ServerListFixture::TearDown();
    }

    // An account on this installation and on the server, with messages of its own.
    void signIn(const QString &personalMessages)
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.setDbParameter(u"USEREMAIL"_s, email);
        db.setDbParameter(u"USERPWBC"_s, hash);
        StandInState &state = server().state();
        state.exec(u"CREATE TABLE IF NOT EXISTS account_hash (email TEXT NOT NULL COLLATE NOCASE, hash TEXT NOT NULL)"_s);
        state.exec(u"INSERT INTO account_hash (email, hash) VALUES (?, ?)"_s, {email, hash});
        state.exec(u"INSERT INTO personal_news (email, body) VALUES (?, ?)"_s, {email, personalMessages});
    }
    void refresh()
    {
        const auto outcome = awaitTask(MyDownloadBlog::getDefSite().downloadXML());
        ASSERT_TRUE(outcome.done);
        ASSERT_FALSE(outcome.error) << MyUtil::getExceptionMessage(outcome.error).toStdString();
    }
    // "code:title r v" of each stored row: r for read, v for visible.
    static QStringList rows()
    {
        const auto table = AppUtil::getSysDataDb().getBlogs();
        QStringList out;
        for (int64_t row = 0; row < table->getRowCount(); ++row) {
            MyBlog blog;
            blog.fill(*table, row);
            out << blog.code + u':' + blog.title + (blog.read ? u" r"_s : u""_s) + (blog.visible ? u" v"_s : u""_s);
        }
        out.sort();
        return out;
    }
    static QString textOf(const QString &code)
    {
        const auto table = AppUtil::getSysDataDb().getBlogs();
        for (int64_t row = 0; row < table->getRowCount(); ++row)
            if (table->getStringValueAt(row, u"code"_s) == code)
                return table->getStringValueAt(row, u"text"_s).value_or(QString());
        return u"(none)"_s;
    }
};

TEST_F(NewsRefresh, WhatAMessageHoldsAndWhoItIsFor)
{
    useUiLanguage(u"hu"_s);
    writePart(u"a.xml"_s,
              message(u"m1"_s, u"Magyar</title><title lang=\"en\">English"_s,
                      u"<text><![CDATA[<b>Hello</b> [EMAIL]]]>\n  </text>"_s)
                  + message(u"m2"_s, u"Only without an account"_s, u"<condition emailempty=\"yes\"/>"_s)
                  + u"<blog><title>Without a code</title></blog>\n"_s
                  + message(u"m3"_s, u"Not for this platform"_s, u"<condition notplatform=\"windows\"/>"_s),
              u"2024-05-01 08:00:00"_s);
    signIn(QString());
    refresh();
    EXPECT_EQ(rows(), (QStringList{u"m1:Magyar v"_s}));
    EXPECT_EQ(textOf(u"m1"_s), u"<b>Hello</b> [EMAIL]"_s) << "the CDATA section is the value, not the blanks after it";
    EXPECT_EQ(storedProperty(u"BLOG_REFRESH_PRGVERSION"_s), u"10.0.0"_s);
    EXPECT_EQ(storedProperty(u"BLOG_REFRESH_DATETIME"_s), u"2024-05-10 10:00:00"_s);
}

TEST_F(NewsRefresh, ReadAndHiddenStayAcrossAReSend)
{
    writePart(u"a.xml"_s, message(u"read"_s, u"R"_s) + message(u"hidden"_s, u"H"_s) + message(u"pulled"_s, u"P"_s),
              u"2024-05-01 08:00:00"_s);
    refresh();
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setBlogRead(db.getBlogId(u"read"_s));
    db.setBlogInvisible(db.getBlogId(u"hidden"_s));
    nextDay();
    writePart(u"a.xml"_s,
              message(u"read"_s, u"R2"_s, u"<is_visible>yes</is_visible>"_s)
                  + message(u"hidden"_s, u"H2"_s, u"<is_visible>yes</is_visible>"_s)
                  + message(u"pulled"_s, u"P2"_s, u"<is_visible>no</is_visible>"_s),
              u"2024-05-11 08:00:00"_s);
    refresh();
    EXPECT_EQ(rows(), (QStringList{u"hidden:H2"_s, u"pulled:P2"_s, u"read:R2 r v"_s}));
}

TEST_F(NewsRefresh, AnUnchangedDayFetchesOnlyThePersonalFeed)
{
    writePart(u"a.xml"_s, message(u"pub"_s, u"Public"_s), u"2024-05-01 08:00:00"_s);
    refresh();
    requests();
    nextDay();
    signIn(message(u"own"_s, u"Yours"_s));
    refresh();
    EXPECT_EQ(requests(), (QStringList{u"list"_s, u"BLOGS"_s}));
    EXPECT_EQ(rows(), (QStringList{u"own:Yours v"_s, u"pub:Public v"_s}));

    // A feed reply with text before its list: the text is dropped.
    server().injectFault({u"/index.php"_s, u"blogs"_s, u"BLOGS"_s},
                         StandInServer::Reply::ok("<blog><code>junk</code></blog><source>"
                                                  "<blog><code>own</code><title>Again</title></blog></source>"));
    refresh();
    EXPECT_EQ(rows(), (QStringList{u"own:Again v"_s, u"pub:Public v"_s}));
}

TEST_F(NewsRefresh, ANewProgramVersionFetchesEveryPartAndDropsTheRest)
{
    writePart(u"a.xml"_s, message(u"a1"_s, u"A1"_s), u"2024-05-01 08:00:00"_s);
    writePart(u"b.xml"_s, message(u"b1"_s, u"B1"_s), u"2024-05-01 08:00:00"_s);
    refresh();
    requests();
    writePart(u"b.xml"_s, message(u"b2"_s, u"B2"_s), u"2024-05-01 08:00:00"_s);
    AppUtil::getSysDataDb().setDbParameter(u"BLOG_REFRESH_PRGVERSION"_s, u"9.8.0"_s);
    refresh();
    EXPECT_EQ(requests(), (QStringList{u"list"_s, u"a.xml"_s, u"b.xml"_s, u"BLOGS"_s}));
    EXPECT_EQ(rows(), (QStringList{u"a1:A1 v"_s, u"b2:B2 v"_s}));
}

// A store that fails half-way leaves the last refresh whole: rows and settings.
TEST_F(NewsRefresh, AFailedStoreKeepsTheLastRefresh)
{
    writePart(u"a.xml"_s, message(u"a1"_s, u"A1"_s) + message(u"a2"_s, u"A2"_s), u"2024-05-01 08:00:00"_s);
    refresh();
    const QString keptTime = storedProperty(u"BLOG_REFRESH_DATETIME"_s).value_or(QString());
    AppUtil::getSysDataDb().execSQL(u"CREATE TRIGGER refuse BEFORE INSERT ON blog WHEN NEW.code = 'bad' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    AppUtil::getSysDataDb().setDbParameter(u"BLOG_REFRESH_PRGVERSION"_s, u"9.8.0"_s);
    nextDay();
    writePart(u"a.xml"_s, message(u"a1"_s, u"New A1"_s) + message(u"bad"_s, u"Bad"_s), u"2024-05-11 08:00:00"_s);
    refresh();
    ASSERT_TRUE(spinUntil([] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).startsWith(u"bad"_s))
        << AlertDriver::message(AlertDriver::top()).toStdString();
    EXPECT_EQ(rows(), (QStringList{u"a1:A1 v"_s, u"a2:A2 v"_s}));
    EXPECT_EQ(storedProperty(u"BLOG_REFRESH_DATETIME"_s), keptTime);
}

TEST_F(NewsRefresh, APartThatIsNoListEndsTheRefresh)
{
    writePart(u"a.xml"_s, u"<html>busy</html>"_s, u"2024-05-01 08:00:00"_s, false);
    const auto outcome = awaitTask(MyDownloadBlog::getDefSite().downloadXML());
    ASSERT_TRUE(outcome.done);
    EXPECT_TRUE(MyUtil::getExceptionMessage(outcome.error).endsWith(u"Download error (blog url)"_s));
    EXPECT_EQ(storedProperty(u"BLOG_REFRESH_DATETIME"_s), std::nullopt);
}

} // namespace
