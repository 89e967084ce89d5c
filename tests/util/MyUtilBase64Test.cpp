#include "util/MyUtilBase64.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

const QString standardTable = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

QString own(const QString &text) { return MyUtilBase64::base64ToString2(text, MyUtilBase64::secretBase64Chars()); }

TEST(MyUtilBase64Test, StandardEncodingOfUtf8Texts)
{
    EXPECT_EQ(MyUtilBase64::officialStringToBase64(std::nullopt), u"");
    EXPECT_EQ(MyUtilBase64::officialStringToBase64(u"á"_qs), u"w6E=");
    EXPECT_EQ(MyUtilBase64::officialStringToBase64_(QByteArray("\x00\xff", 2)), u"AP8=");
    EXPECT_EQ(MyUtilBase64::officialBase64ToString(u"w6E="_qs), u"á");
    EXPECT_EQ(MyUtilBase64::officialBase64ToString(std::optional<QString>()), std::nullopt);
}

TEST(MyUtilBase64Test, StandardDecodingRetriesOnceWithOnePaddingCharacter)
{
    EXPECT_EQ(MyUtilBase64::officialBase64ToString(u"QUI"_qs), u"AB");  // lost one "="
    EXPECT_THROW(MyUtilBase64::officialBase64ToString(u"QQ"_qs), MyFormatError);  // lost two
    EXPECT_EQ(MyUtilBase64::officialBase64ToString(u"QQ=="_qs), u"A");
    EXPECT_THROW(MyUtilBase64::officialBase64ToString(u"/w=="_qs), MyFormatError);  // byte 0xFF is no UTF-8
    // The byte decoder has no retry.
    EXPECT_THROW(MyUtilBase64::officialBase64ToByteArray(u"QUI"_qs), MyFormatError);
}

TEST(MyUtilBase64Test, StandardByteDecodingIsStrict)
{
    EXPECT_EQ(MyUtilBase64::officialBase64ToByteArray(u"AP8="_qs), QByteArray("\x00\xff", 2));
    EXPECT_EQ(MyUtilBase64::officialBase64ToByteArray(u""_qs), QByteArray());
    EXPECT_EQ(MyUtilBase64::officialBase64ToByteArray(std::optional<QString>()), std::nullopt);
    for (const QString &bad : {u"QQ=A"_qs, u"Q==="_qs, u"QU I"_qs, u"QUI-"_qs, u"=AAA"_qs})
        EXPECT_THROW(MyUtilBase64::officialBase64ToByteArray(bad), MyFormatError) << bad.toStdString();
}

TEST(MyUtilBase64Test, OwnByteEncodingIsUnpaddedBase64OverItsTable)
{
    QByteArray bytes;
    for (int n = 0; n < 40; ++n) {
        QString expected = QString::fromLatin1(bytes.toBase64());
        expected.remove(u'=');
        EXPECT_EQ(MyUtilBase64::stringToBase64_(bytes, standardTable), expected) << n;
        EXPECT_EQ(MyUtilBase64::base64ToString2(expected, standardTable), QString::fromLatin1(bytes)) << n;
        bytes.append(char(n * 37 + 11));
    }
    EXPECT_EQ(MyUtilBase64::stringToBase64_(QByteArray("a"), standardTable).size(), 2);
    EXPECT_EQ(MyUtilBase64::stringToBase64_(QByteArray("ab"), standardTable).size(), 3);
    EXPECT_EQ(MyUtilBase64::stringToBase64_(QByteArray("abc"), standardTable).size(), 4);
    // Unknown characters count as 0.
    EXPECT_EQ(MyUtilBase64::base64ToString2(u"*A"_qs, standardTable), QString(QChar(0)));
}

TEST(MyUtilBase64Test, OwnTableIsSixtyFourDistinctPrintableCharacters)
{
    const QString &table = MyUtilBase64::secretBase64Chars();
    ASSERT_EQ(table.size(), 64);
    for (qsizetype i = 0; i < table.size(); ++i) {
        EXPECT_GT(table[i].unicode(), 32);
        EXPECT_LT(table[i].unicode(), 127);
        EXPECT_EQ(table.indexOf(table[i]), i);
    }
    EXPECT_FALSE(table.contains(u'.'));
    EXPECT_FALSE(table.contains(u'='));
}

TEST(MyUtilBase64Test, WideCharactersTravelInAPositionHeader)
{
    const QString narrow = u"árvíz"_qs;
    EXPECT_FALSE(MyUtilBase64::stringToBase64(narrow).contains(u'.'));

    const QString form = MyUtilBase64::stringToBase64(u"abcőd"_qs);  // U+0151 at position 3
    const qsizetype dot = form.indexOf(u'.');
    ASSERT_GT(dot, 0);
    EXPECT_EQ(own(form.left(dot)), QString(QChar(1)) + QChar(3));
    EXPECT_EQ(own(form.mid(dot + 1)), u"abc"_qs + QChar(0x01) + QChar(0x51) + u"d"_qs);

    const QString far = QString(300, u'x') + QChar(0x2013);
    const QString farForm = MyUtilBase64::stringToBase64(far);
    EXPECT_EQ(own(farForm.left(farForm.indexOf(u'.'))), QString(QChar(2)) + QChar(1) + QChar(44));
}

struct RoundTripCase {
    const char *name;
    QString text;
};

class OwnFormRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(OwnFormRoundTripTest, GivesTheTextBack)
{
    const QString &text = GetParam().text;
    EXPECT_EQ(MyUtilBase64::base64ToString(MyUtilBase64::stringToBase64(text)), text);
    const QString key = MyUtilBase64::passwordKey();
    EXPECT_EQ(MyUtilBase64::encryptedBase64StringToString(MyUtilBase64::stringToEncryptedBase64String(text, key), key),
              text);
}

INSTANTIATE_TEST_SUITE_P(Texts, OwnFormRoundTripTest,
    ::testing::Values(RoundTripCase{"empty", u""_qs},
                      RoundTripCase{"hungarian letters", u"Árvíztűrő tükörfúrógép"_qs},
                      RoundTripCase{"en dash", u"szó – word"_qs},
                      RoundTripCase{"wide first and last", u"ő€ő"_qs},
                      RoundTripCase{"wide only", u"日本語"_qs},
                      RoundTripCase{"wide byte values zero", QString(QChar(0x0100)) + QChar(0x2000) + u"a"_qs},
                      RoundTripCase{"two-byte positions", QString(300, u'x') + u"ő"_qs + QString(5, u'y') + u"€"_qs},
                      RoundTripCase{"three-byte positions", QString(70'000, u'x') + u"–"_qs}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyUtilBase64Test, ScramblingIsItsOwnInverse)
{
    const QString text = u"jelszó–123"_qs;
    EXPECT_EQ(MyUtilBase64::encrypt_(text, text), QString(text.size(), QChar(0)));
    EXPECT_EQ(MyUtilBase64::encrypt_(MyUtilBase64::encrypt_(text, u"k3y"_qs), u"k3y"_qs), text);
    EXPECT_EQ(MyUtilBase64::encrypt_(u"AB"_qs, u"\x01"_qs), u"@C");
    EXPECT_THROW(MyUtilBase64::encrypt_(text, QString()), MyStateError);
    EXPECT_EQ(MyUtilBase64::encryptedBase64StringToString(std::optional<QString>(), u"k"_qs), std::nullopt);
}

TEST(MyUtilBase64Test, ScrambledPasswordFormStaysReadableByTheServer)
{
    // Pinned: the server reads this form with the same table and key.
    EXPECT_EQ(MyUtilBase64::defaultPasswordKey(), u"5ZxeYXuqSjO8w");
    EXPECT_EQ(MyUtilBase64::stringToEncryptedBase64String(u"secret"_qs, u"5ZxeYXuqSjO8w"_qs), u"WO8BZblP");
}

TEST(MyUtilBase64Test, PasswordKeyComesFromItsSetting)
{
    EXPECT_EQ(MyUtilBase64::passwordKey(), MyUtilBase64::defaultPasswordKey());
    MyUtilBase64::setPasswordKeyReader([] { return u"another-key-1"_qs; });
    EXPECT_EQ(MyUtilBase64::passwordKey(), u"another-key-1");
    MyUtilBase64::setPasswordKeyReader([] { return QString(); });
    EXPECT_EQ(MyUtilBase64::passwordKey(), MyUtilBase64::defaultPasswordKey());
    MyUtilBase64::setPasswordKeyReader(nullptr);
}

TEST(MyUtilBase64Test, ListExclusiveOrCyclesTheKeyFromItsSecondEntry)
{
    QList<int> list{0, 0, 0, 0};
    MyUtilBase64::encrypt(list, 0, 3, QList<int>{1, 2, 4});
    EXPECT_EQ(list, (QList<int>{2, 4, 1, 0}));

    QByteArray bytes("\x10\x20\x30\x40\x50", 5);
    const QByteArray original = bytes;
    const QByteArray key("\x01\x02", 2);
    MyUtilBase64::encrypt(bytes, 1, 99, key);  // an end beyond the list stops at its end
    EXPECT_EQ(bytes, QByteArray("\x10\x22\x31\x42\x51", 5));
    MyUtilBase64::encrypt(bytes, 1, -1, key);
    EXPECT_EQ(bytes, original);

    MyUtilBase64::encrypt(bytes, 0, -1, QByteArray("\x0f", 1));  // one entry: every element takes it
    EXPECT_EQ(bytes, QByteArray("\x1f\x2f\x3f\x4f\x5f", 5));
    MyUtilBase64::encrypt(bytes, 0, -1, QByteArray());
    EXPECT_EQ(bytes, QByteArray("\x1f\x2f\x3f\x4f\x5f", 5));
}

} // namespace
