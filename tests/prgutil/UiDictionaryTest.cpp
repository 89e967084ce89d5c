#include "prgutil/ProgramState.h"
#include "prgutil/TranslateHelper.h"
#include "util/MyUtil.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "support/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

const QStringList allCodes{u"en"_qs, u"hu"_qs, u"de"_qs, u"sk"_qs, u"ru"_qs};

// Translation is on in the UI language the test chooses, over the program's own dictionaries.
class UiDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { ProgramState::setProgramStarted(true); }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        forgetUiLanguage();
    }
    static QString in(const QString &code, const QString &text)
    {
        useUiLanguage(code);
        return MyUtil::fordit2(text);
    }
};

TEST_F(UiDictionaryTest, EveryMapHoldsTheSameKeysWithPlainOneLineTexts)
{
    const TranslateHelper::Dictionary &en = TranslateHelper::dictionary_en();
    EXPECT_EQ(en.size(), 401);
    for (const QString &code : allCodes) {
        const TranslateHelper::Dictionary &map = TranslateHelper::dictionaryFor(code);
        EXPECT_EQ(map.size(), en.size()) << code.toStdString();
        for (auto it = en.cbegin(); it != en.cend(); ++it) {
            ASSERT_TRUE(map.contains(it.key())) << code.toStdString() << " lacks " << it.key().toStdString();
            const QString text = map.value(it.key());
            EXPECT_FALSE(text.isEmpty()) << it.key().toStdString();
            EXPECT_FALSE(text.contains(u'\n')) << it.key().toStdString();
        }
    }
}

// Every English text folds to its own key, except the rows whose keys are their own.
TEST_F(UiDictionaryTest, EnglishTextsFoldToTheirKeys)
{
    const QSet<QString> ownKeys{
        u"The_email_field_must_contain_a_AT_character_"_qs, u"_word_s_"_qs,
        u"For_B1_level_English_language_exam_dize"_qs, u"For_B2_level_English_language_exam_dize"_qs,
        u"In_alphabetical_order__but_today_learned_at_the_very_end__not_exactly_alphabetical_order_"_qs,
        u"Last____unknown_words"_qs, u"The_module_file____is_damaged__download_it_again_"_qs, u"___minutes_learning__sleep_mode_"_qs, u"Jump_with_the__next__button"_qs,
        u"_1_second"_qs, u"_2_seconds"_qs, u"Record_Audio_permission___"_qs,
        u"Do_you_happen_to_have_a_well_built____"_qs, u"Please__adjust_your_well_created_word_lists____"_qs,
        u"_1_score"_qs, u"_2_scores"_qs, u"_1_task"_qs, u"_2_tasks"_qs, u"_1_result"_qs, u"_2_results"_qs,
        u"_1_player"_qs, u"_2_players"_qs, u"_1_min_"_qs, u"_2_mins_"_qs, u"_2_secs_"_qs,
        u"Players_compete_with_each_other_at_different_times__in_different_rooms_The_game_starter__teacher__shares_the_game_code_with_the_students_as_a_homework__Players_can_rewrite_the_test_once_"_qs,
        u"Read_the_letters_too"_qs,
        // Their English texts were mended; the keys keep the old spelling.
        u"First_waiting_time_between_examles_"_qs, u"Waiting_time_between_examles_"_qs,
        u"Keres\u00e9s_csak_az_\u00fajabb_verzi\u00f3j\u00fa_modulokkal_m\u0171k\u00f6dik__Sz\u00fcks\u00e9ges_ez\u00e9rt_friss\u00edteni_a_let\u00f6lt\u00f6tt_f\u00e1jlokat_"_qs};
    const TranslateHelper::Dictionary &en = TranslateHelper::dictionary_en();
    const TranslateHelper::Dictionary &hu = TranslateHelper::dictionary_hu();
    int folded = 0;
    for (auto it = en.cbegin(); it != en.cend(); ++it) {
        if (ownKeys.contains(it.key()))
            continue;
        EXPECT_EQ(in(u"hu"_qs, it.value()), QString(hu.value(it.key())).replace(u"&#160;"_qs, u" "_qs))
            << it.key().toStdString();
        ++folded;
    }
    EXPECT_EQ(folded, 401 - 30);
}

struct LookupCase {
    const char *name;
    QString text;
    QString english;
    QString hungarian;
};

class UiDictionaryLookupTest : public UiDictionaryTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(UiDictionaryLookupTest, GivesTheTextOfTheLanguage)
{
    const auto &c = GetParam();
    EXPECT_EQ(in(u"en"_qs, c.text), c.english);
    EXPECT_EQ(in(u"hu"_qs, c.text), c.hungarian);
}

INSTANTIATE_TEST_SUITE_P(Rows, UiDictionaryLookupTest,
    ::testing::Values(
        LookupCase{"text without a row", u"Send errorlog.txt"_qs, u"Send errorlog.txt"_qs, u"Send errorlog.txt"_qs},
        LookupCase{"version has no row", u"Version"_qs, u"Version"_qs, u"Version"_qs},
        LookupCase{"at sign in the text finds no row", u"The email field must contain a @ character."_qs,
                   u"The email field must contain a @ character."_qs,
                   u"The email field must contain a @ character."_qs},
        LookupCase{"own key of the at sign row", u"The_email_field_must_contain_a_AT_character_"_qs,
                   u"The email field must contain a @ character."_qs,
                   u"Az e-mail mezőnek tartalmaznia kell egy @ karaktert."_qs},
        LookupCase{"leading digit has no row", u"5 words"_qs, u"5 words"_qs, u"5 words"_qs},
        LookupCase{"no-break entity becomes a space", u"_word_s_"_qs, u" word(s)"_qs, u" szó"_qs},
        LookupCase{"number placeholder", u"Last____unknown_words"_qs, u"Last ## unknown words"_qs,
                   u"Utolsó ## ismeretlen szó"_qs},
        LookupCase{"key that is its own English text", u"Quiz"_qs, u"Quiz"_qs, u"Kvíz"_qs},
        LookupCase{"key with an English text of its own", u"Difficulty_level"_qs, u"Difficulty level"_qs,
                   u"Nehézségi szint"_qs},
        LookupCase{"singular unit", u"_1_score"_qs, u"score"_qs, u"score"_qs},
        LookupCase{"plural unit", u"_2_players"_qs, u"players"_qs, u"játékos"_qs},
        LookupCase{"phrase passed as text", u"Are you sure that you want to exit?"_qs,
                   u"Are you sure that you want to exit?"_qs, u"Biztos ki szeretnél lépni?"_qs},
        LookupCase{"brand word stays", u"You have been challenged to play a Lexora quiz!"_qs,
                   u"You have been challenged to play a Lexora quiz!"_qs,
                   u"Kihívást kaptál, hogy játssz egy Lexora kvízt!"_qs},
        LookupCase{"markup kept", u"Start_saying_an_arbitrary_sentence_out_loud_"_qs,
                   u"Start saying an arbitrary sentence out loud!"_qs,
                   u"Kezdj el <u>hangosan</u> mondani egy tetszőleges mondatot!"_qs}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(UiDictionaryTest, OtherMapsAndCodes)
{
    EXPECT_EQ(in(u"de"_qs, u"Yes"_qs), u"Ja");
    EXPECT_EQ(in(u"sk"_qs, u"Cancel"_qs), u"Zrušiť");
    EXPECT_EQ(in(u"ru"_qs, u"Error"_qs), u"Ошибка");
    for (const QString &code : allCodes)
        EXPECT_EQ(in(code, u"Ok"_qs), u"Ok") << code.toStdString();
    // A row the German map leaves in English, and a code without a map of its own.
    EXPECT_EQ(in(u"de"_qs, u"Homework"_qs), u"Homework");
    EXPECT_EQ(in(u"fr"_qs, u"Yes"_qs), u"Yes");
}

} // namespace
