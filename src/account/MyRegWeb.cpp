#include "account/MyRegWeb.h"

#include "platform/BCryptHasher.h"
#include "util/MyUtilBase64.h"

QString MyRegWeb::getBCryptHashedEmailPassword(const QString &password) { return BCryptHasher::hash(password); }

QString MyRegWeb::getEncryptedEmailPassword(const QString &password)
{
    return MyUtilBase64::stringToEncryptedBase64String(password, MyUtilBase64::passwordKey());
}

QString MyRegWeb::getDecryptedEmailPassword(const QString &text)
{
    return MyUtilBase64::encryptedBase64StringToString(text, MyUtilBase64::passwordKey());
}
