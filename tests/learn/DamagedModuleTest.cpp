// A damaged module file: the learner hears of it once, by the module's name, in plain words, and
// the other modules keep their cards and lists.

#include "ListsFixture.h"

#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyModuleItemLayout.h"
#include "learn/MyModuleSubPanel.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "util/MyException.h"

#include <QFile>

#include <functional>

namespace {

// A module whose word table has the example columns, as the downloaded modules have.
QString withExamples(const LearnModule &module)
{
    QString d = module.description();
    d.replace(u"columns WORD_CODE US_WORD BR_WORD HU_WORD\n"_qs,
              u"columns WORD_CODE US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE\n"_qs);
    for (const QString &word : module.words)
        d.replace(u"row \"%1\" \"en%1\" \"\" \"hu%1\"\n"_qs.arg(word),
                  u"row \"%1\" \"en%1\" \"\" \"hu%1\" \"en ex\" \"\" \"hu ex\"\n"_qs.arg(word));
    return d;
}

struct DamageCase {
    const char *name;
    std::function<QString(const LearnModule &)> description;  // of the module file
    std::function<QByteArray(QByteArray)> bytes;               // what becomes of its bytes
    bool registers;   // the damage is met only when a word of it is read
    QString shownAs;  // the module's name in the box
};

QByteArray asWritten(QByteArray bytes) { return bytes; }

class DamagedModuleTest : public ListsFixture, public ::testing::WithParamInterface<DamageCase> {
protected:
    void installBytes(const LearnModule &module, const DamageCase &damage)
    {
        const QString path = MyDbUtil::getDatabasePath() + u'/' + module.code + u".wl"_qs;
        writeTableFile(path, damage.description(module));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = damage.bytes(file.readAll());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void openLists(const QString &code)
    {
        main->navigator().pushNamed(u"/module_category"_qs, [&code] {
            auto arguments = std::make_shared<MyHashMap<QString, Value>>();
            arguments->put(u"module_code"_qs, code);
            return arguments;
        }());
        later(1000);
    }
    // The learning round's way to a word of a module: its record, texts and all.
    static std::shared_ptr<MyWordData> readWordAsARoundDoes()
    {
        auto record = std::make_shared<MyWordData>(u"2"_qs);
        record->initFull();
        return record;
    }
    int64_t wordCountOfCard(const QString &code) const
    {
        for (const auto &card : MyModuleSubPanel::kept()->moduleItemV)
            if (card->moduleCode == code)
                return card->wordCount;
        return -1;
    }
};

TEST_P(DamagedModuleTest, IsToldOnceByNameAndTheOtherModulesGoOn)
{
    const DamageCase &damage = GetParam();
    LearnModule good{u"B1"_qs, u"1.0"_qs, {u"1"_qs, u"2"_qs, u"3"_qs}, {{u"L1"_qs, u"Animals"_qs}},
                     {{u"L1"_qs, u"1"_qs, 1}, {u"L1"_qs, u"2"_qs, 2}}};
    install(good);
    writeTableFile(MyDbUtil::getDatabasePath() + u"/B1.wl"_qs, withExamples(good));
    installBytes({u"A1"_qs, u"1.0"_qs, {u"1"_qs, u"3"_qs, u"2"_qs}, {{u"K1"_qs, u"Kitchen"_qs}},
                  {{u"K1"_qs, u"2"_qs, 1}, {u"K1"_qs, u"3"_qs, 2}}},
                 damage);

    start();
    if (damage.registers)
        EXPECT_THROW(readWordAsARoundDoes(), MyDamagedTableError);
    later(1000);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()),
              u"The module file %1 is damaged; download it again."_qs.arg(damage.shownAs));
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), QStringList{u"Ok"_qs});
    AlertDriver::press(AlertDriver::top(), u"Ok"_qs);
    later(1000);

    // The word is then read from the other module, and nothing more is told.
    if (damage.registers) {
        const auto record = readWordAsARoundDoes();
        EXPECT_EQ(record->wordDb->getDbModuleCode(), u"B1"_qs);
        EXPECT_EQ(record->huWord, u"hu2"_qs);
    }
    later(1000);
    EXPECT_EQ(wordCountOfCard(u"B1"_qs), 3);
    openLists(u"B1"_qs);
    EXPECT_TRUE(label(u"Animals"_qs));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << AlertDriver::message(AlertDriver::top()).toStdString();
}

const auto sortedExamples = [](const LearnModule &m) {
    LearnModule sorted = m;
    sorted.words.sort();
    return withExamples(sorted);
};

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedModuleTest,
    ::testing::Values(
        DamageCase{"one flipped byte in the header", sortedExamples,
                   [](QByteArray b) { b[1] = char(b[1] ^ 0x10); return b; }, false, u"A1"_qs},
        DamageCase{"a file cut in half", sortedExamples, [](QByteArray b) { return b.left(b.size() / 2); }, false,
                   u"A1"_qs},
        DamageCase{"no example columns",
                   [](const LearnModule &m) { LearnModule s = m; s.words.sort(); return s.description(); }, asWritten,
                   true, u"Module A1"_qs},
        DamageCase{"word codes out of order", withExamples, asWritten, true, u"Module A1"_qs}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
