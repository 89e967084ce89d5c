// Reading account replies and the e-mail rule, each as a table of cases.

#include "account/MyRegWeb.h"
#include "prgutil/MyRegUtil.h"

#include "support/SysDataDbFixture.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ReplyCase {
    const char *name;
    const char *reply;
    const char *errors;        // getErrors()
    const char *recordEmail;   // the account record's e-mail; none for no record
    bool recordHasPassword;
};

class AccountReply : public SysDataDbFixture, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(AccountReply, GivesItsErrorsAndItsLastAccountRecord)
{
    const ReplyCase &c = GetParam();
    MyRegWeb request;
    request.errors.add(u"from an earlier reply"_s);
    request.importXML(QString::fromUtf8(c.reply));
    EXPECT_EQ(request.getErrors(), QString::fromUtf8(c.errors));
    EXPECT_EQ(request.isError(), *c.errors != '\0');
    ASSERT_EQ(request.accountRecord.has_value(), c.recordEmail != nullptr);
    if (c.recordEmail) {
        EXPECT_EQ(request.accountRecord->email, QString::fromUtf8(c.recordEmail));
        EXPECT_EQ(request.accountRecord->hasPassword, c.recordHasPassword);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountReply,
    ::testing::Values(
        ReplyCase{"two errors join with one line break", "<reg><error error=\"First\"/><error error=\"Second\"/></reg>",
                  "First\nSecond", nullptr, false},
        ReplyCase{"no error gives an empty text", "<email email=\"a@b.hu\" password=\"\"/>", "", "a@b.hu", false},
        ReplyCase{"an empty reply reads as nothing", "", "", nullptr, false},
        ReplyCase{"only the long request page is one error and no record", "414 Request-URI Too Long",
                  "Please_check_your_internet_connection_and_try_it_again_\n\n414 Request-URI Too Long", nullptr, false},
        ReplyCase{"an empty or missing error attribute adds nothing", "<error error=\"\"/><error/><error text=\"x\"/>",
                  "", nullptr, false},
        ReplyCase{"the second email element wins", "<email email=\"a@b.hu\" password=\"set\"/><email email=\"c@d.hu\"/>",
                  "", "c@d.hu", false},
        ReplyCase{"a password mark is only a mark", "<email email=\"a@b.hu\" password=\"set\" fullname=\"Anna\"/>", "",
                  "a@b.hu", true},
        ReplyCase{"an error page is read on", "Parse error in index.php <email email=\"a@b.hu\"/>",
                  "Please_check_your_internet_connection_and_try_it_again_\n\nParse error in index.php ", "a@b.hu",
                  false},
        ReplyCase{"a fatal error without php is no error page", "Fatal error <error error=\"Refused\"/>", "Refused",
                  nullptr, false},
        ReplyCase{"attribute texts are decoded", "<error error=\"Say &quot;hi&quot; &amp; go\"/>",
                  "Say \"hi\" & go", nullptr, false}),
    [](const auto &info) { return testName(info.param.name); });

struct EmailCase {
    const char *name;
    const char *text;
    const char *message; // the untranslated key; "" for accepted
};

class EmailRule : public SysDataDbFixture, public ::testing::WithParamInterface<EmailCase> {};

TEST_P(EmailRule, GivesTheFirstRuleThatHolds)
{
    EXPECT_EQ(MyRegUtil::checkEmail(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmailRule,
    ::testing::Values(EmailCase{"empty", "", "You_must_fill_in_the_email_field_"},
                      EmailCase{"an at sign a dot and a space", "an na@b.hu", "There_is_a_wrong_character_in_the_email_field_"},
                      EmailCase{"a dot and no at sign", "anna.b.hu", "The_email_field_must_contain_a_AT_character_"},
                      EmailCase{"an at sign and no dot", "anna@bhu", "The_email_field_must_contain_a___character_"},
                      EmailCase{"a single trailing dot", "anna@b.", ""},
                      EmailCase{"the order is not examined", ".anna@", ""},
                      EmailCase{"an ordinary address", "anna@example.org", ""}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
