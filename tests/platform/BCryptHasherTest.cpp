#include "platform/BCryptHasher.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(BCryptHasherTest, HashesWithAFreshSaltAndChecksThePassword)
{
    const QString first = BCryptHasher::hash(u"pässwörd"_s);
    const QString second = BCryptHasher::hash(u"pässwörd"_s);
    EXPECT_TRUE(first.startsWith(u"$2b$10$"_s));
    EXPECT_EQ(first.size(), 60);
    EXPECT_NE(first, second);
    EXPECT_TRUE(BCryptHasher::matches(u"pässwörd"_s, first));
    EXPECT_TRUE(BCryptHasher::matches(u"pässwörd"_s, second));
    EXPECT_FALSE(BCryptHasher::matches(u"passwort"_s, first));
    EXPECT_FALSE(BCryptHasher::matches(u"pässwörd"_s, u"not a hash"_s));
    EXPECT_FALSE(BCryptHasher::matches(u""_s, u""_s));
}
