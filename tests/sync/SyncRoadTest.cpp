// Two installations of one account on the stand-in server: what one learns and builds reaches
// the other, and what one deletes goes from the other too.

#include "account/MyRegWeb.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnUtil.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/SpecUtil.h"
#include "sync/MySync.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncSpec.h"
#include "sync/MySyncTables.h"
#include "util/MyTask.h"

#include "support/AlertDriver.h"
#include "support/InstallationSwitch.h"
#include "support/QtPrinters.h"
#include "support/SettableClock.h"
#include "support/SpinUntil.h"
#include "support/VirtualScheduler.h"

#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString email = u"road@example.org"_s;
const QString password = u"owl and lark"_s;
const QString picture = u"Pixa-owl.jpg"_s;

QByteArray jpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(120, 90, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

class SyncRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        installSettableClock(1'714'557'600'000'000);
        time = &installVirtualScheduler();
        server = std::make_unique<StandInServer>(StandInServer::Options{
            .dataDir = m_serverDir.path(), .maxRequests = 500, .lifetimeMs = 300'000});
    }
    void TearDown() override
    {
        AppUtil::closeSysDataDb();
        server.reset();
    }

    // Starts installation i as a fresh program run pointed at the stand-in.
    MySysDataDbSQL &use(int i)
    {
        installations.use(i);
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), server->siteUrl());
        db.setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), server->syncServerUrl());
        QDir().mkpath(MyDbUtil::getImagePathForSync(true));
        MySyncDisplayThread::askForDeleteOpener = [this] { ++askPages; };
        MySyncDisplayThread::loginPageOpener = [this] { ++loginPages; };
        return db;
    }

    template <typename Work> void await(Work work)
    {
        bool done = false;
        detach([](Work w, bool &finished) -> QCoro::Task<> {
            co_await w();
            finished = true;
        }(std::move(work), done));
        ASSERT_TRUE(spinUntil([&] { return done; }, 30'000));
    }

    // The login page's save, as the account would be entered there: a new account on the first
    // installation, the same password typed on the next.
    void signIn(bool newAccount)
    {
        auto reg = std::make_shared<MyRegWeb>();
        reg->email = email;
        await([reg, newAccount]() -> QCoro::Task<> {
            co_await reg->registerUser(newAccount ? QString() : password, newAccount ? password : QString());
        });
        ASSERT_FALSE(reg->isError()) << reg->getErrors().toStdString();
        AppUtil::getSysDataDb().setDbParameter(u"USEREMAIL"_s, email);
        AppUtil::getSysDataDb().setDbParameter(u"USERPWBC"_s, reg->passwordHash);
    }

    static void sql(MySysDataDbSQL &db, const QString &statement) { db.execSQL(statement); }

    // One synchronisation as the runner makes it: the pictures first, then the run.
    void synchronise()
    {
        auto uploaded = std::make_shared<bool>(false);
        await([uploaded]() -> QCoro::Task<> { *uploaded = co_await MySyncSpec::syncImageUpload(); });
        ASSERT_TRUE(*uploaded);
        await([]() -> QCoro::Task<> {
            MySync run(MySyncTables(), nullptr);
            co_await run.sync();
        });
        time->advance(1000);
        EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << AlertDriver::message(AlertDriver::top()).toStdString();
    }

    int64_t serverUpId()
    {
        return server->state().rows(u"SELECT server_up_id FROM sync_account WHERE email = ?"_s, {email})[0][0]
            ->toLongLong();
    }
    QStringList operationsSince(size_t from)
    {
        QStringList operations;
        const auto requests = server->recorded();
        for (size_t i = from; i < requests.size(); ++i)
            operations << (requests[i].operation.isEmpty() ? requests[i].path : requests[i].operation);
        return operations;
    }

    // The learner's own data as one text per row: lists, entries, texts, learning state and
    // statistics, every travelling column.
    static QStringList ownData()
    {
        QStringList rows;
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const MySyncTables tables;
        for (const MySyncTable &table : tables.syncTableV) {
            const QString own = table.tableName == u"learnword" || table.tableName == u"learnwordext"
                                    ? u"word_code LIKE 'W==%'"_s
                                    : u"module_code='CUSTOM'"_s;
            for (const auto &row : db.queryRows(u"SELECT "_s + table.columnV.join(u", "_s) + u" FROM "_s
                                                    + table.tableName + u" WHERE "_s + own + u" ORDER BY 1, 2, 3"_s,
                                                {})) {
                QStringList cells;
                for (const Value &cell : row)
                    cells << cell.toString();
                rows << table.tableName + u": "_s + cells.join(u" | "_s);
            }
        }
        return rows;
    }

    InstallationSwitch installations{2};
    std::unique_ptr<StandInServer> server;
    VirtualScheduler *time = nullptr;
    int askPages = 0;
    int loginPages = 0;

private:
    QTemporaryDir m_serverDir;
};

TEST_F(SyncRoad, AListLearnedOnOneInstallationReachesTheOtherAndItsDeletionFollows)
{
    const QByteArray pictureBytes = jpeg();
    // A: an own list of three words, one with a picture from the picture search; two learned.
    MySysDataDbSQL *db = &use(0);
    signIn(true);
    const QString list = MyLearnUtil::getNewCategoryCode();
    db->updateLearnCategoryName(u"CUSTOM"_s, list, u"Birds"_s, u"Three birds"_s);
    const QStringList words{u"owl"_s, u"lark"_s, u"wren"_s};
    QStringList codes;
    db->runInTransaction([&] {
        for (qsizetype i = 0; i < words.size(); ++i) {
            codes << *MyLearnUtil::generateWordCode(words[i], u"madár "_s + QString::number(i));
            MyLearnUtil::saveCustomCategoryItem(list, i + 1, std::nullopt, codes[i], words[i],
                                                u"madár "_s + QString::number(i), i == 0 ? picture : QString(),
                                                i == 0 ? u"Pixabay"_s : QString(), std::nullopt);
        }
    });
    QFile waiting(MyDbUtil::getImagePathForSync(true) + u'/' + picture);
    ASSERT_TRUE(waiting.open(QIODevice::WriteOnly));
    waiting.write(pictureBytes);
    waiting.close();
    for (int i : {0, 1}) {
        db->setLearnWordKnownAndChecked(codes[i], true, std::nullopt);
        db->updateLearnStat(u"LEARN_KNOWN"_s, u"CUSTOM"_s, list, codes[i]);
    }
    synchronise();
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    const QStringList fromA = ownData();
    ASSERT_GE(fromA.size(), 1 + 3 + 3 + 3 + 1) << fromA.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(QDir(server->dataDir()).filePath(u"syncimages/"_s + picture)));

    // B, a new device of the account: the server holds data, so the run asks first and sends nothing.
    db = &use(1);
    signIn(false);
    sql(*db, u"INSERT INTO learnword (word_code, module_code) VALUES ('W==b-only==x', 'CUSTOM')"_s);
    size_t mark = server->recorded().size();
    synchronise();
    EXPECT_EQ(askPages, 1);
    EXPECT_EQ(db->getProperty(u"SYNC_ASK_FOR_DELETE"_s), u"ASK"_s);
    EXPECT_EQ(operationsSince(mark), QStringList{u"CONNECT"_s});
    EXPECT_EQ(ownData().size(), 1) << "only its own word";

    // The page's answer "keep and go on"; the next run brings everything, the picture from the server.
    db->setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    sql(*db, u"DELETE FROM learnword"_s);
    synchronise();
    EXPECT_EQ(ownData(), fromA);
    EXPECT_EQ(db->queryRows(u"SELECT COUNT(*) FROM learnword WHERE module_code='CUSTOM'"_s, {})[0][0].toInt(), 3)
        << "the module of the words, which does not travel";
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    EXPECT_EQ(db->getProperty(u"SYNC_ASK_FOR_DELETE"_s), u""_s);
    MyImageDownload::downloadAndFillImage(nullptr, picture, SpecUtil::getEmptyIcon(), 0, 0, nullptr);
    const QString fetched = *MyImageDownload::getImageFileName(picture);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo(fetched).size() == pictureBytes.size(); }));
    QFile copy(fetched);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), pictureBytes);

    // A deletes the list: its tombstones go up.
    db = &use(0);
    MyLearnUtil::deleteCategory(list);
    mark = server->recorded().size();
    synchronise();
    EXPECT_TRUE(operationsSince(mark).contains(u"DELETE_UPLOAD"_s));
    EXPECT_EQ(db->queryRows(u"SELECT COUNT(*) FROM sync_deleted"_s, {})[0][0].toInt(), 0);
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    const QStringList afterDeletion = ownData();

    // B's next run removes it.
    db = &use(1);
    synchronise();
    EXPECT_EQ(db->queryRows(u"SELECT COUNT(*) FROM learncategory WHERE module_code='CUSTOM'"_s, {})[0][0].toInt(), 0);
    EXPECT_EQ(db->queryRows(u"SELECT COUNT(*) FROM learncategory_detail WHERE module_code='CUSTOM'"_s, {})[0][0].toInt(),
              0);
    EXPECT_EQ(ownData(), afterDeletion);
    EXPECT_EQ(db->getProperty(u"DEV_UP_ID"_s), QString::number(serverUpId()));
    EXPECT_EQ(loginPages, 0);
}

} // namespace
