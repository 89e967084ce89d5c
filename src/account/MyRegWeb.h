#pragma once

#include "account/MyRegWebEmail.h"
#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// One request to the account part of the web site, with its parsed reply: check an e-mail
// address, create or update the account (also its password), or ask for the forgotten-password
// e-mail. Each is a GET of plain URL-encoded values; a broken connection reaches the caller as
// MyIoException, a refusal arrives as error texts. The account itself lives only in the settings
// "USEREMAIL", "USERNAME" and "USERPWBC".
class MyRegWeb {
public:
    QString email;
    // The bcrypt hash of the password, sent as "pwbc".
    QString passwordHash;
    QString fullName;
    // The "email" element of the last reply; none before one.
    std::optional<MyRegWebEmail> accountRecord;
    // The "error" texts of the last reply, in reply order.
    MyVector<QString> errors;

    // E-mail, hash and name from the account settings; a missing one gives "".
    void fillDef();
    static MyRegWeb getDefRegWeb();

    // "REG_CHECK_EMAIL"; with an empty e-mail nothing is sent and the reply is empty.
    QCoro::Task<> checkEmail();
    // "REG_USER" with the typed current password and the new one, either may be empty; with an
    // empty e-mail it does nothing. Afterwards passwordHash is the hash to store when the reply
    // has no error: the new password's when one was given, else the one sent.
    QCoro::Task<> registerUser(QString password, QString newPassword);
    // "REG_SEND_EMAIL_FORGOTTEN_PASSWORD"; with an empty e-mail nothing is sent.
    QCoro::Task<> sendEmailForgottenPassword();

    // Reads a reply: a server error page becomes one error; the last "email" element the account
    // record; every non-empty "error" attribute of an "error" element one error.
    void importXML(const QString &reply);
    bool isError() const { return !errors.empty(); }
    // The errors joined with "\n".
    QString getErrors() const;

    // A new bcrypt hash of the password, with a fresh salt on every call.
    static QString getBCryptHashedEmailPassword(const QString &password);
    static QString getEncryptedEmailPassword(const QString &password);
    // The password that a scrambled text stands for; a damaged text raises a format error.
    static QString getDecryptedEmailPassword(const QString &text);

    using Pairs = std::vector<std::pair<QString, QString>>;

private:
    // The request's address: the operation, then the pairs, each value URL-encoded.
    static QString requestUrl(const QString &operation, const Pairs &pairs);
    // Sends the request and reads its reply; without an e-mail it reads an empty reply instead.
    // (Callers build their pairs outside a coroutine: GCC 12 cannot keep the array of a braced
    // list in a coroutine frame.)
    QCoro::Task<> send(QString operation, Pairs pairs);
    // Settles the hash to send, then gives the pairs of "REG_USER".
    Pairs registerPairs(const QString &password, const QString &newPassword, const QString &newHash);
};
