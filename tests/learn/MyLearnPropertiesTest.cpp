#include "learn/MyLearnProperties.h"

#include "db/LearnerDbFixture.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString flag(bool value) { return value ? u"1"_s : u"0"_s; }

// Every loaded setting that differs between modes, as one line.
QString describe(const MyLearnProperties &p)
{
    return u"ENHU=%1 EXCHK=%2 EXENHU=%3 REP=%4%5%6%7 UNK=%8 KN=%9 CHK=%10 N=%11 CHKEX=%12 ORDER=%13 R5=%14 G5=%15 "
           u"IMG=%16 TXT=%17 WAIT=%18/%19/%20/%21/%22/%23"_s.arg(flag(p.dizeWordMode), flag(p.isExampleCheck),
                                                                  flag(p.dizeExampleMode))
        .arg(p.repeatEnWordCount)
        .arg(p.repeatHuWordCount)
        .arg(p.repeatEnExampleCount)
        .arg(p.repeatHuExampleCount)
        .arg(flag(p.displayUnknown), flag(p.displayKnown), flag(p.displayChecked))
        .arg(p.displayUnknownCount)
        .arg(flag(p.displayCheckedExample), p.order, flag(p.withRepeat5), flag(p.withGame5), p.imageSize,
             p.textSize)
        .arg(p.waitBeforeWordRepeats)
        .arg(p.firstWaitBetweenDiZeWords)
        .arg(p.waitBetweenDiZeWords)
        .arg(p.waitBeforeExampleRepeats)
        .arg(p.firstWaitBetweenDiZeExamples)
        .arg(p.waitBetweenDiZeExamples);
}

struct ModeCase {
    const char *mode;
    const char *loaded;
};

class LearnModeDefaultsTest : public LearnerDbFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LearnModeDefaultsTest, NothingStoredLoadsTheModesDefaults)
{
    MyLearnProperties session;
    session.fillParametersFromSavedParameters(QString::fromLatin1(GetParam().mode));
    EXPECT_EQ(describe(session), QString::fromLatin1(GetParam().loaded));
    EXPECT_EQ(session.learnMode, QString::fromLatin1(GetParam().mode));
    EXPECT_FALSE(session.withEnWordInHu || session.hideEnText || session.hideHuText);
    EXPECT_TRUE(session.withStepToNextWord && session.displayUnchecked && session.displayUncheckedExample);
    EXPECT_EQ(session.repeatMinutes, 0);
}


INSTANTIATE_TEST_SUITE_P(
    ThirteenModes, LearnModeDefaultsTest,
    ::testing::Values(
        ModeCase{"CHECK", "ENHU=0 EXCHK=1 EXENHU=0 REP=1111 UNK=0 KN=1 CHK=0 N=0 CHKEX=1 ORDER=RANDOM R5=0 G5=1 "
                          "IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        ModeCase{"CHECKWRITE", "ENHU=0 EXCHK=1 EXENHU=0 REP=0211 UNK=0 KN=1 CHK=1 N=0 CHKEX=1 ORDER=RANDOM R5=0 G5=1 "
                               "IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        // Known words take part, so the stored count of 150 gives way to all words.
        ModeCase{"CHECKEXAMPLE", "ENHU=0 EXCHK=1 EXENHU=0 REP=0011 UNK=1 KN=1 CHK=1 N=0 CHKEX=0 ORDER=RANDOM R5=0 "
                                 "G5=0 IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        ModeCase{"LEARN", "ENHU=1 EXCHK=0 EXENHU=1 REP=2222 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=1 G5=1 "
                          "IMG=M TXT=S WAIT=2000/5000/3000/3500/5000/1500"},
        ModeCase{"LEARNQUICK", "ENHU=1 EXCHK=0 EXENHU=1 REP=1111 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=0 "
                               "G5=0 IMG=M TXT=S WAIT=1000/2000/1000/1000/3000/1500"},
        ModeCase{"LEARNEXAMPLE", "ENHU=1 EXCHK=0 EXENHU=1 REP=3371 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=0 "
                                 "G5=0 IMG=M TXT=S WAIT=2000/5000/3000/3500/5000/1500"},
        ModeCase{"LEARNCAR", "ENHU=1 EXCHK=0 EXENHU=1 REP=2231 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=0 "
                             "G5=0 IMG=L TXT=L WAIT=2000/5000/3000/3500/5000/1500"},
        ModeCase{"LEARNWRITE", "ENHU=1 EXCHK=0 EXENHU=1 REP=2211 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=0 "
                               "G5=1 IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        ModeCase{"LEARNCHOOSE", "ENHU=1 EXCHK=0 EXENHU=1 REP=2211 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=0 "
                                "G5=1 IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        ModeCase{"LEARNPAIR", "ENHU=1 EXCHK=0 EXENHU=1 REP=1100 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=0 "
                              "G5=1 IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        ModeCase{"LEARNTELL", "ENHU=1 EXCHK=0 EXENHU=1 REP=1100 UNK=1 KN=0 CHK=0 N=150 CHKEX=1 ORDER=RANDOM R5=0 "
                              "G5=1 IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        ModeCase{"LEARNRECOGNIZER_WORD", "ENHU=1 EXCHK=0 EXENHU=1 REP=1000 UNK=1 KN=1 CHK=1 N=0 CHKEX=1 "
                                         "ORDER=RANDOM R5=0 G5=1 IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"},
        ModeCase{"LEARNRECOGNIZER_EXAMPLE", "ENHU=1 EXCHK=0 EXENHU=1 REP=0010 UNK=1 KN=1 CHK=1 N=0 CHKEX=1 "
                                            "ORDER=RANDOM R5=0 G5=1 IMG=M TXT=S WAIT=1000/1000/1000/1000/1500/1500"}),
    [](const auto &info) { return testName(info.param.mode); });

class MyLearnPropertiesTest : public LearnerDbFixture {
protected:
    std::optional<QString> stored(const QString &key) { return storedProperty(key); }
    int64_t rowsOf(const QString &mode)
    {
        return scalar(u"SELECT count(*) FROM dbparameter WHERE name LIKE '"_s + mode + u"\\_%' ESCAPE '\\'"_s);
    }
    static MyLearnProperties sessionOn(const QString &module)
    {
        MyLearnProperties session;
        session.moduleCategorySubCategory = MyModuleCategorySubCategory(module, u"C1"_s, u"List"_s, std::nullopt);
        return session;
    }
};

TEST_F(MyLearnPropertiesTest, SavingStoresOnlyTheDifferencesFromTheDefaults)
{
    MyLearnProperties session;
    session.fillParametersFromSavedParameters(u"LEARN"_s);
    session.saveParameters();
    EXPECT_EQ(rowsOf(u"LEARN"_s), 0) << "a session of defaults leaves no row";

    session.repeatEnWordCount = 5;
    session.saveParameters();
    EXPECT_EQ(stored(u"LEARN_REPEATENWORDCOUNT"_s), u"5"_s);
    EXPECT_EQ(rowsOf(u"LEARN"_s), 1);

    MyLearnProperties again;
    again.fillParametersFromSavedParameters(u"LEARN"_s);
    EXPECT_EQ(again.repeatEnWordCount, 5);
    again.fillParametersFromSavedParameters(u"LEARN"_s, std::nullopt, true);
    EXPECT_EQ(again.repeatEnWordCount, 2) << "defaults only: the row is ignored";
    EXPECT_EQ(stored(u"LEARN_REPEATENWORDCOUNT"_s), u"5"_s) << "and stays";

    session.repeatEnWordCount = 2;
    session.saveParameters();
    EXPECT_EQ(stored(u"LEARN_REPEATENWORDCOUNT"_s), std::nullopt);
}

TEST_F(MyLearnPropertiesTest, TheFirstListsModuleDecidesTheExampleDirectionOfTheCheckModes)
{
    MyLearnProperties a1 = sessionOn(u"A1"_s);
    EXPECT_EQ(a1.getDefault(u"CHECK_ENHUEXAMPLEMODE"_s), QString()) << "not the session's mode";
    a1.fillParametersFromSavedParameters(u"CHECK"_s);
    EXPECT_EQ(a1.getDefault(u"CHECK_ENHUEXAMPLEMODE"_s), u"YES"_s);
    EXPECT_TRUE(a1.dizeExampleMode);
    a1.saveParameters();
    EXPECT_EQ(stored(u"CHECK_ENHUEXAMPLEMODE"_s), std::nullopt);

    MyLearnProperties b1 = sessionOn(u"B1"_s);
    b1.fillParametersFromSavedParameters(u"CHECK"_s);
    EXPECT_FALSE(b1.dizeExampleMode);
    b1.fillParametersFromSavedParameters(u"CHECK"_s, u"A2"_s);
    EXPECT_TRUE(b1.dizeExampleMode) << "a module code given names the module of the defaults";
}

TEST_F(MyLearnPropertiesTest, ForcedValuesWinOverStoredRowsWhichStay)
{
    db->setDbParameter(u"LEARNCAR_WITHREPEAT5"_s, u"YES"_s);
    db->setDbParameter(u"LEARNCAR_WITHGAME5"_s, u"YES"_s);
    db->setDbParameter(u"CHECKWRITE_WITHREPEAT5"_s, u"YES"_s);
    db->setDbParameter(u"LEARN_DISPLAYKNOWN"_s, u"yes"_s);
    db->setDbParameter(u"LEARN_DISPLAYUNKNOWNCOUNT"_s, u"40"_s);
    db->setDbParameter(u"LEARN_REPEATHUWORDCOUNT"_s, u"two"_s);
    MyLearnProperties session;
    session.fillParametersFromSavedParameters(u"LEARNCAR"_s);
    EXPECT_FALSE(session.withRepeat5);
    EXPECT_FALSE(session.withGame5);
    session.fillParametersFromSavedParameters(u"CHECKWRITE"_s);
    EXPECT_FALSE(session.withRepeat5);
    session.fillParametersFromSavedParameters(u"LEARN"_s);
    EXPECT_TRUE(session.displayKnown);
    EXPECT_EQ(session.displayUnknownCount, 0) << "known words take part: the whole list";
    EXPECT_EQ(session.repeatHuWordCount, 0) << "not a number";
    EXPECT_EQ(stored(u"LEARNCAR_WITHREPEAT5"_s), u"YES"_s);
    EXPECT_EQ(stored(u"LEARN_DISPLAYUNKNOWNCOUNT"_s), u"40"_s);
}

TEST_F(MyLearnPropertiesTest, ResetRemovesTheModesRowsAndTheLeftoversOfOlderVersionsOnly)
{
    for (const char16_t *key : {u"LEARN_REPEATCOUNT", u"LEARN_EXAMPLEPLAY", u"LEARN_ORDER", u"LEARN_HIDEHUTEXT",
                                u"LEARNCAR_ORDER", u"CHECK_ORDER"})
        db->setDbParameter(QString::fromUtf16(key), u"X"_s);
    MyLearnProperties session;
    session.fillParametersFromSavedParameters(u"LEARN"_s);
    session.order = u"ABC"_s;
    session.resetParameters();
    EXPECT_EQ(rowsOf(u"LEARN"_s), 0);
    EXPECT_EQ(stored(u"LEARNCAR_ORDER"_s), u"X"_s);
    EXPECT_EQ(stored(u"CHECK_ORDER"_s), u"X"_s);
    EXPECT_EQ(session.order, u"ABC"_s) << "the fields stay until the caller loads again";
}

TEST_F(MyLearnPropertiesTest, AFailingSaveLeavesNoRowOfIt)
{
    db->execSQL(u"CREATE TRIGGER refuse BEFORE INSERT ON dbparameter WHEN NEW.name='LEARN_HIDEHUTEXT' "
                u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    MyLearnProperties session;
    session.fillParametersFromSavedParameters(u"LEARN"_s);
    session.order = u"ABC"_s;
    session.hideHuText = true;
    EXPECT_ANY_THROW(session.saveParameters());
    EXPECT_EQ(stored(u"LEARN_ORDER"_s), std::nullopt) << "written before the failure, rolled back with it";
}

TEST_F(MyLearnPropertiesTest, LanguagesComeFromTheFirstListAndFallBack)
{
    MyLearnProperties none = sessionOn(u"CUSTOM"_s);
    EXPECT_EQ(none.getLangEn(), u"en"_s);
    EXPECT_EQ(none.getLangHu(), u"hu"_s);

    MySysDataDbSQL::LearnCategoryValues values;
    values.lang1 = u"de"_s;
    values.lang2 = u"fr"_s;
    db->setLearnCategory2(u"CUSTOM"_s, u"C1"_s, values);
    EXPECT_EQ(none.getLangEn(), u"en"_s) << "cached";
    MyLearnProperties listed = sessionOn(u"CUSTOM"_s);
    EXPECT_EQ(listed.getLangEn(), u"de"_s);
    EXPECT_EQ(listed.getLangHu(), u"fr"_s);
}

TEST_F(MyLearnPropertiesTest, FamiliesOfTheModes)
{
    QStringList families;
    MyLearnProperties session;
    for (const char16_t *mode : {u"CHECKEXAMPLE", u"LEARNQUICK", u"LEARNCAR", u"LEARNRECOGNIZER_WORD"}) {
        session.learnMode = QString::fromUtf16(mode);
        families << flag(session.isCheck()) + flag(session.isLearn()) + flag(session.isGame());
    }
    EXPECT_EQ(families, (QStringList{u"100"_s, u"010"_s, u"000"_s, u"001"_s}));
    const auto modes = MyLearnProperties::getLearnModeV();
    EXPECT_EQ(modes.size(), 11);
    EXPECT_EQ(modes.get(0), u"CHECK"_s);
    EXPECT_EQ(modes.get(10), u"LEARNTELL"_s);
}

} // namespace
