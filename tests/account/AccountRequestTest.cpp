// The account requests against the stand-in server: what a new account leaves there, which hash
// each kind of registration sends, a wrong password, and a second installation of one account.

#include "account/MyRegWeb.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "platform/BCryptHasher.h"
#include "prgutil/AppUtil.h"

#include "support/AwaitTask.h"
#include "support/StandInFixture.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString anna = u"anna@example.org"_s;
const StandInRoute regUser{u"/index.php"_s, u"prgreg"_s, u"REG_USER"_s};

class AccountRequests : public StandInFixture {
protected:
    // One installation's request: the account as it stores it.
    static MyRegWeb installation(const QString &hash = QString())
    {
        MyRegWeb request;
        request.email = anna;
        request.fullName = u"Anna"_s;
        request.passwordHash = hash;
        return request;
    }
    static void registerUser(MyRegWeb &request, const QString &password, const QString &newPassword)
    {
        const auto outcome = awaitTask(request.registerUser(password, newPassword));
        ASSERT_TRUE(outcome.done);
        ASSERT_FALSE(outcome.error);
    }
    static void checkEmail(MyRegWeb &request)
    {
        const auto outcome = awaitTask(request.checkEmail());
        ASSERT_TRUE(outcome.done);
        ASSERT_FALSE(outcome.error);
    }
    // The account as an installation that registered it with this password.
    MyRegWeb createAccount(const QString &password)
    {
        MyRegWeb first = installation();
        registerUser(first, QString(), password);
        EXPECT_FALSE(first.isError()) << first.getErrors().toStdString();
        return first;
    }
    std::vector<QString> keptHashes()
    {
        std::vector<QString> hashes;
        for (const auto &row : server().state().rows(u"SELECT hash FROM account_hash ORDER BY rowid"_s))
            hashes.push_back(*row[0]);
        return hashes;
    }
    StandInServer::Recorded lastRegistration() { return server().recorded(regUser).back(); }
    QByteArray stateFile()
    {
        QFile file(serverPath(QString::fromLatin1(StandInServer::stateFileName)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(AccountRequests, ANewAccountLeavesOnlyABcryptHashOfItsPasswordAndTheCheckSeesItsMark)
{
    MyRegWeb first = installation();
    registerUser(first, QString(), u"Tölgy-fa 7"_s);
    EXPECT_FALSE(first.isError()) << first.getErrors().toStdString();
    ASSERT_EQ(first.passwordHash.size(), 60);
    EXPECT_TRUE(first.passwordHash.startsWith(u"$2b$10$"_s)) << first.passwordHash.toStdString();

    EXPECT_EQ(keptHashes(), std::vector<QString>{first.passwordHash});
    const QByteArray state = stateFile();
    EXPECT_FALSE(state.contains(u"Tölgy-fa 7"_s.toUtf8()));
    EXPECT_FALSE(state.contains(MyRegWeb::getEncryptedEmailPassword(u"Tölgy-fa 7"_s).toUtf8()));
    EXPECT_TRUE(lastRegistration().has(u"newpw"_s));
    EXPECT_EQ(lastRegistration().value(u"newpw"_s), std::nullopt) << "recorded by name only";

    MyRegWeb known = installation();
    checkEmail(known);
    ASSERT_TRUE(known.accountRecord);
    EXPECT_EQ(known.accountRecord->email, anna);
    EXPECT_TRUE(known.accountRecord->hasPassword);

    MyRegWeb unknown = installation();
    unknown.email = u"nobody@example.org"_s;
    checkEmail(unknown);
    ASSERT_TRUE(unknown.accountRecord);
    EXPECT_FALSE(unknown.accountRecord->hasPassword);
    EXPECT_FALSE(unknown.isError());
}

TEST_F(AccountRequests, ANewAccountWithoutANewPasswordIsRefused)
{
    MyRegWeb first = installation();
    registerUser(first, u"typed"_s, QString());
    EXPECT_TRUE(first.isError());
    EXPECT_TRUE(keptHashes().empty());
}

TEST_F(AccountRequests, EachKindOfRegistrationSendsItsHash)
{
    const MyRegWeb first = createAccount(u"old secret"_s);
    const QString stored = first.passwordHash;

    // Saving again without typing the password sends the stored hash.
    MyRegWeb again = installation(stored);
    registerUser(again, QString(), QString());
    EXPECT_FALSE(again.isError()) << again.getErrors().toStdString();
    EXPECT_EQ(lastRegistration().value(u"pwbc"_s), stored);
    EXPECT_FALSE(lastRegistration().has(u"newpw"_s) || lastRegistration().has(u"newpwbc"_s));
    EXPECT_EQ(again.passwordHash, stored);

    // A typed password the stored hash does not fit goes with a fresh hash of it.
    MyRegWeb retyped = installation(stored);
    registerUser(retyped, u"other secret"_s, QString());
    const QString sent = lastRegistration().value(u"pwbc"_s).value_or(QString());
    EXPECT_NE(sent, stored);
    EXPECT_TRUE(BCryptHasher::matches(u"other secret"_s, sent));

    // A new password sends both its forms and ends with the new password's hash.
    MyRegWeb changed = installation(stored);
    registerUser(changed, u"old secret"_s, u"new secret"_s);
    EXPECT_FALSE(changed.isError()) << changed.getErrors().toStdString();
    EXPECT_EQ(lastRegistration().value(u"pwbc"_s), stored) << "the stored hash fits the typed password";
    EXPECT_TRUE(lastRegistration().has(u"newpw"_s));
    EXPECT_EQ(lastRegistration().value(u"newpwbc"_s), changed.passwordHash);
    EXPECT_TRUE(BCryptHasher::matches(u"new secret"_s, changed.passwordHash));
    EXPECT_EQ(keptHashes(), std::vector<QString>{changed.passwordHash}) << "a new password replaces every hash";
}

TEST_F(AccountRequests, AWrongPasswordIsIncorrectAndChangesNothing)
{
    createAccount(u"right"_s);
    const std::vector<QString> before = keptHashes();

    MyRegWeb wrong = installation();
    registerUser(wrong, u"wrong"_s, u"taken over"_s);
    EXPECT_TRUE(wrong.getErrors().contains(u"Incorrect password"_s)) << wrong.getErrors().toStdString();
    EXPECT_EQ(keptHashes(), before);

    MyRegWeb forged = installation(MyRegWeb::getBCryptHashedEmailPassword(u"right"_s));
    registerUser(forged, QString(), QString());
    EXPECT_TRUE(forged.getErrors().contains(u"Incorrect password"_s)) << "a hash the server never kept opens nothing";
}

TEST_F(AccountRequests, ASecondInstallationTypingThePasswordIsAcceptedAndBothHashesThenWork)
{
    const MyRegWeb first = createAccount(u"közös tő-szó ű"_s);

    MyRegWeb second = installation();
    registerUser(second, u"közös tő-szó ű"_s, QString());
    EXPECT_FALSE(second.isError()) << second.getErrors().toStdString();
    ASSERT_NE(second.passwordHash, first.passwordHash) << "each installation salts its own hash";

    for (const QString &hash : {first.passwordHash, second.passwordHash}) {
        MyRegWeb returning = installation(hash);
        registerUser(returning, QString(), QString());
        EXPECT_FALSE(returning.isError()) << returning.getErrors().toStdString();
    }
}

TEST_F(AccountRequests, EachRequestSendsItsPairsInOrderAsPlainValues)
{
    MyRegWeb request = installation();
    registerUser(request, u"typed"_s, u"new one"_s);
    checkEmail(request);
    ASSERT_TRUE(awaitTask(request.sendEmailForgottenPassword()).done);

    const auto requests = server().recorded();
    ASSERT_EQ(requests.size(), 3u);
    const QStringList head{u"option"_s, u"tmpl"_s, u"code"_s, u"operation"_s};
    const QStringList tail{u"language"_s, u"platform"_s, u"program_type"_s};
    const QStringList expected[] = {
        head + QStringList{u"listcode"_s, u"fullname"_s, u"hostlanguage"_s, u"email"_s, u"pw"_s, u"pwbc"_s, u"newpw"_s,
                           u"newpwbc"_s} + tail,
        head + QStringList{u"email"_s, u"pwbc"_s} + tail,
        head + QStringList{u"email"_s, u"pwbc"_s} + tail};
    const QString operations[] = {u"REG_USER"_s, u"REG_CHECK_EMAIL"_s, u"REG_SEND_EMAIL_FORGOTTEN_PASSWORD"_s};
    for (size_t i = 0; i < requests.size(); ++i) {
        QStringList names;
        for (const auto &pair : requests[i].values)
            names << pair.first;
        EXPECT_EQ(names, expected[i]) << i;
        EXPECT_EQ(requests[i].operation, operations[i]);
        EXPECT_EQ(requests[i].value(u"option"_s), u"com_qtrcontent"_s);
        EXPECT_EQ(requests[i].value(u"email"_s), anna) << "plain, not Base64";
        EXPECT_EQ(requests[i].value(u"platform"_s), u"PC"_s);
        EXPECT_EQ(requests[i].value(u"program_type"_s), u"DIZE"_s);
        EXPECT_EQ(requests[i].value(u"language"_s), u"hu"_s);
    }
    EXPECT_EQ(requests[0].value(u"listcode"_s), u""_s);
    EXPECT_EQ(requests[0].value(u"fullname"_s), u"Anna"_s);
    EXPECT_EQ(requests[0].value(u"hostlanguage"_s), u"en"_s);
}

} // namespace
