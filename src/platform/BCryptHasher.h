#pragma once

#include <QString>

// The platform's bcrypt password hasher (libxcrypt): "$2b$" hashes of cost 10 with a 16-byte salt
// from the system's secure random source, in the standard 60-character form.
class BCryptHasher {
public:
    static constexpr int cost = 10;

    // A new hash with a fresh salt on every call; raises an error when the platform cannot hash.
    static QString hash(const QString &password);
    // The standard check of a password against a stored hash; false for a hash it cannot read.
    static bool matches(const QString &password, const QString &hash);
};
