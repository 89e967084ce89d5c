#pragma once

#include <QString>

// The learner's account as the program stores it. For now only the password forms: the older
// reversible one (scrambled with the account-password key) and the bcrypt hash sent to the server.
class MyRegWeb {
public:
    // A new bcrypt hash of the password, with a fresh salt on every call.
    static QString getBCryptHashedEmailPassword(const QString &password);
    static QString getEncryptedEmailPassword(const QString &password);
    // The password that a scrambled text stands for; a damaged text raises a format error.
    static QString getDecryptedEmailPassword(const QString &text);
};
