#include "prgutil/ProgramState.h"
#include "prgutil/TranslateHelper.h"
#include "util/MyUtil.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "support/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

// Translation is on, with the UI language a test chooses; the dictionaries hold rows made for it.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramState::setProgramStarted(true);
        useUiLanguage(u"en"_qs);
    }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        forgetUiLanguage();
    }
};

struct KeyCase {
    const char *name;
    QString text;
    QString key;
};

class TranslationKeyTest : public TranslationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TranslationKeyTest, LooksUpTheFoldedKey)
{
    const auto &c = GetParam();
    TranslateHelper::installEntries(u"en"_qs, {{c.key, u"found: "_qs + c.key}});
    EXPECT_EQ(MyUtil::fordit2(c.text), u"found: "_qs + c.key);
}

INSTANTIATE_TEST_SUITE_P(Keys, TranslationKeyTest,
    ::testing::Values(
        KeyCase{"phrase", u"Are you sure that you want to exit?"_qs, u"Are_you_sure_that_you_want_to_exit_"_qs},
        KeyCase{"all sixteen marks", u" .,?!'()-:*<>\"\\/"_qs, QString(16, u'_')},
        KeyCase{"replacements do not merge", u"Passwords do not match, please retype."_qs,
                u"Passwords_do_not_match__please_retype_"_qs},
        KeyCase{"at and number signs", u"a@b#c"_qs, u"a_a_b_X_c"_qs},
        KeyCase{"leading digit", u"10 minutes"_qs, u"NUM_10_minutes"_qs},
        KeyCase{"digit after an at sign", u"@1"_qs, u"_a_1"_qs},
        KeyCase{"accents and other punctuation kept", u"Já; így% [ok]"_qs, u"Já;_így%_[ok]"_qs},
        KeyCase{"line feed kept", u"two\nlines"_qs, u"two\nlines"_qs},
        KeyCase{"a key is its own key", u"Please_check_your_internet_connection_and_try_it_again_"_qs,
                u"Please_check_your_internet_connection_and_try_it_again_"_qs}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(TranslationTest, MissingOrEmptyRowsGiveTheTextItself)
{
    TranslateHelper::installEntries(u"en"_qs, {{u"Bug_report"_qs, u"Report a bug"_qs}, {u"Empty_row"_qs, u""_qs}});
    EXPECT_EQ(MyUtil::fordit2(u"Bug report"_qs), u"Report a bug");
    EXPECT_EQ(MyUtil::fordit2(u"bug report"_qs), u"bug report");  // keys keep their case
    EXPECT_EQ(MyUtil::fordit2(u"No such phrase here"_qs), u"No such phrase here");
    EXPECT_EQ(MyUtil::fordit2(u"Empty row"_qs), u"Empty row");
    EXPECT_EQ(MyUtil::fordit(u"Bug report"_qs), u"Report a bug");
}

TEST_F(TranslationTest, NoBreakEntityBecomesAPlainSpace)
{
    TranslateHelper::installEntries(u"en"_qs, {{u"_word_s_"_qs, u"&#160;word(s) &#160;"_qs}});
    EXPECT_EQ(MyUtil::fordit2(u" word(s)"_qs), u" word(s)  ");
}

TEST_F(TranslationTest, EmptyLabelsAreEmptyEvenBeforeTheStart)
{
    EXPECT_EQ(MyUtil::fordit2(u"@@"_qs), u"");
    EXPECT_EQ(MyUtil::fordit2(u""_qs), u"");
    ProgramState::setProgramStarted(false);
    EXPECT_EQ(MyUtil::fordit2(u"@@"_qs), u"");
}

TEST_F(TranslationTest, BeforeTheStartTextsComeBackUnchanged)
{
    TranslateHelper::installEntries(u"en"_qs, {{u"Start_key"_qs, u"Started"_qs}});
    ProgramState::setProgramStarted(false);
    EXPECT_EQ(MyUtil::fordit2(u"Start key"_qs), u"Start key");
    EXPECT_EQ(MyUtil::fordit2(u"Start_key"_qs), u"Start_key");
    ProgramState::setProgramStarted(true);
    EXPECT_EQ(MyUtil::fordit2(u"Start_key"_qs), u"Started");
}

TEST_F(TranslationTest, TheUiLanguageChoosesTheDictionary)
{
    const QStringList codes{u"hu"_qs, u"de"_qs, u"sk"_qs, u"ru"_qs, u"en"_qs};
    for (const QString &code : codes)
        TranslateHelper::installEntries(code, {{u"Yes"_qs, u"yes in "_qs + code}});
    for (const QString &code : codes) {
        useUiLanguage(code);
        EXPECT_EQ(MyUtil::fordit2(u"Yes"_qs), u"yes in "_qs + code);
    }
    useUiLanguage(u"fr"_qs);
    EXPECT_EQ(MyUtil::fordit2(u"Yes"_qs), u"yes in en");
    useUiLanguage(u"HU"_qs);  // codes are compared exactly
    EXPECT_EQ(MyUtil::fordit2(u"Yes"_qs), u"yes in en");

    // Before the system database is open the language is English.
    forgetUiLanguage();
    EXPECT_EQ(MyUtil::fordit2(u"Yes"_qs), u"yes in en");
}

} // namespace

TEST_F(TranslationTest, InstalledRowsAreTakenBackToTheDictionaryAsBuilt)
{
    const TranslateHelper::Dictionary &hu = TranslateHelper::dictionary_hu();
    const QString builtYes = hu.value(u"Yes"_qs);
    ASSERT_FALSE(builtYes.isEmpty());
    TranslateHelper::installEntries(u"hu"_qs, {{u"Yes"_qs, u"first"_qs}, {u"No_such_row_yet"_qs, u"new"_qs}});
    TranslateHelper::installEntries(u"hu"_qs, {{u"Yes"_qs, u"second"_qs}});
    EXPECT_EQ(hu.value(u"Yes"_qs), u"second");

    TranslateHelper::removeInstalledEntries();
    EXPECT_EQ(hu.value(u"Yes"_qs), builtYes) << "a key installed twice gets its built row back";
    EXPECT_FALSE(hu.contains(u"No_such_row_yet"_qs));
}
