#include "platform/BCryptHasher.h"

#include "util/MyException.h"

#include <crypt.h>

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// crypt_rn leaves a text starting with "*" on failure.
bool isFailure(const char *result) { return result == nullptr || result[0] == '*'; }

} // namespace

QString BCryptHasher::hash(const QString &password)
{
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libxcrypt takes them from the system's secure source.
    if (!crypt_gensalt_rn("$2b$", cost, nullptr, 0, salt, sizeof salt))
        throw MyException(u"No bcrypt salt could be made."_s);
    auto data = std::make_unique<crypt_data>();
    const char *result = crypt_rn(password.toUtf8().constData(), salt, data.get(), sizeof(crypt_data));
    if (isFailure(result))
        throw MyException(u"The password could not be hashed."_s);
    return QString::fromLatin1(result);
}

bool BCryptHasher::matches(const QString &password, const QString &hash)
{
    if (hash.isEmpty())
        return false;
    const QByteArray stored = hash.toLatin1();
    auto data = std::make_unique<crypt_data>();
    const char *result = crypt_rn(password.toUtf8().constData(), stored.constData(), data.get(), sizeof(crypt_data));
    return !isFailure(result) && std::strcmp(result, stored.constData()) == 0;
}
