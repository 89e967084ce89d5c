#include "db/MyWordLearningDbFile.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyErrorPath.h"
#include "util/MyException.h"

#include "support/AlertDriver.h"
#include "support/FixedEnvironment.h"
#include "support/TableFileFixture.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList codesOf(const MyVector<std::optional<QString>> &codes)
{
    QStringList list;
    for (const auto &code : codes)
        list.append(code.value_or(QStringLiteral("null")));
    return list;
}

QStringList codesOf(const MyVector<MyDbUtil::DbPtr> &files)
{
    QStringList list;
    for (const auto &file : files)
        list.append(file->getDbModuleCode().value_or(QStringLiteral("null")));
    return list;
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler = &installVirtualScheduler();
        installFixedEnvironment();
        MyDbUtil::downloadsPath = base.filePath(QStringLiteral("Downloads"));
        folder = base.filePath(QStringLiteral("Verbalo/databases"));
        QDir().mkpath(folder);
    }
    QString put(const QString &name, const QString &description)
    {
        return writeTableFile(folder + u'/' + name, description);
    }
    void putText(const QString &name, const QByteArray &bytes)
    {
        QFile f(folder + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir base;
    QString folder;
    VirtualScheduler *scheduler = nullptr;
};

TEST_F(RegistryTest, RegistersModulesAndDictionariesInOrderAndNothingElse)
{
    put(QStringLiteral("B2.WL"), moduleDescription(QStringLiteral("B2"), {QStringLiteral("200")}));
    put(QStringLiteral("A1.wl"), moduleDescription(QStringLiteral("A1"), {QStringLiteral("100")}));
    put(QStringLiteral("dict.wdic"), moduleDescription(QStringLiteral("DICT"), {QStringLiteral("900")}));
    put(QStringLiteral("A1.audx"), moduleDescription(QStringLiteral("A1AUDIO"), {}));
    put(QStringLiteral("A1.imgx"), moduleDescription(QStringLiteral("A1IMAGE"), {}));
    putText(QStringLiteral("notes.txt"), "not a module");
    QDir().mkpath(folder + QStringLiteral("/sub.folder"));
    put(QStringLiteral("C1.wl"), moduleDescription(QStringLiteral("C1"), {}, QStringLiteral("10.0.1")));

    const MyDbUtil &registry = MyDbUtil::getInstance();
    EXPECT_EQ(codesOf(registry.moduleCodeV), QStringList({QStringLiteral("A1"), QStringLiteral("B2")}));
    EXPECT_EQ(codesOf(registry.dictCodeV), QStringList({QStringLiteral("DICT")}));
    EXPECT_EQ(codesOf(MyDbUtil::getDbs(false)), QStringList({QStringLiteral("A1"), QStringLiteral("B2")}));
    EXPECT_EQ(codesOf(MyDbUtil::getDbs()),
              QStringList({QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("DICT")}));
    EXPECT_FALSE(MyErrorPath::isBoxShowing()) << "the module for a newer program is skipped silently";
    // The skipped module was closed at once, so the downloader can replace it.
    EXPECT_EQ(MyDbUtil::getWordDb(QStringLiteral("C1")), nullptr);
}

struct GateCase {
    const char *name;
    const char *minimum;
    bool registered;
};

class VersionGateTest : public RegistryTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(VersionGateTest, RegistersOnlyModulesThisProgramMayOpen)
{
    const GateCase &c = GetParam();
    put(QStringLiteral("M.wl"), moduleDescription(QStringLiteral("M"), {}, QString::fromLatin1(c.minimum)));
    EXPECT_EQ(MyDbUtil::getWordDb(QStringLiteral("M")) != nullptr, c.registered);
}

INSTANTIATE_TEST_SUITE_P(Gate, VersionGateTest,
    ::testing::Values(GateCase{"absent counts as one", "", true}, GateCase{"older major", "9.8.0", true},
                      GateCase{"a bare older major", "9", true}, GateCase{"the same version", "10.0.0", true},
                      GateCase{"the same version shorter", "10.0", true},
                      GateCase{"a later patch", "10.0.1", false}, GateCase{"a later minor", "10.1", false},
                      GateCase{"a later major", "11.0", false}, GateCase{"ten ten", "10.10.0", false}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(RegistryTest, ADamagedFileIsReportedOnceByNameAndTheOthersRegister)
{
    put(QStringLiteral("A1.wl"), moduleDescription(QStringLiteral("A1"), {QStringLiteral("100")}));
    putText(QStringLiteral("bad.wl"), "PU\x01 not a table file");
    put(QStringLiteral("noitem.wl"), QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE\n"));

    EXPECT_EQ(codesOf(MyDbUtil::getDbs()), QStringList({QStringLiteral("A1")}));
    MyDbUtil::openDatabases();  // a rescan meets the same files and says nothing more of them
    QStringList messages;
    for (int box = 0; box < 2; ++box) {
        scheduler->advance(MyErrorPath::boxDelayMs);
        ASSERT_EQ(AlertDriver::openAlerts().size(), 1) << "box " << box;
        messages.append(AlertDriver::message(AlertDriver::top()));
        EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), QStringList{QStringLiteral("Ok")});
        AlertDriver::press(AlertDriver::top(), QStringLiteral("Ok"));
    }
    messages.sort();
    EXPECT_EQ(messages, (QStringList{QStringLiteral("The module file bad is damaged; download it again."),
                                     QStringLiteral("The module file noitem is damaged; download it again.")}));
    scheduler->advance(MyErrorPath::boxDelayMs);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(codesOf(MyDbUtil::getDbs()), QStringList({QStringLiteral("A1")}));
}

TEST_F(RegistryTest, LookupsFindByCodeOrExactPath)
{
    const QString module = put(QStringLiteral("SAME.wl"), moduleDescription(QStringLiteral("SAME"), {QStringLiteral("1")}));
    const QString dict = put(QStringLiteral("SAME.wdic"), moduleDescription(QStringLiteral("SAME"), {QStringLiteral("2")}));
    EXPECT_EQ(MyDbUtil::getWordDb(std::nullopt), nullptr);
    EXPECT_EQ(MyDbUtil::getWordDb(QStringLiteral("NONE")), nullptr);
    EXPECT_EQ(MyDbUtil::getWordDb(QStringLiteral("same")), nullptr);
    ASSERT_NE(MyDbUtil::getDb(QStringLiteral("SAME")), nullptr);
    EXPECT_EQ(MyDbUtil::getDb(QStringLiteral("SAME"))->getFilePath(), module) << "the module before the dictionary";
    EXPECT_EQ(MyDbUtil::getDbFromFileName(dict)->getFilePath(), dict);
    EXPECT_EQ(MyDbUtil::getDbFromFileName(QString(dict).replace(u'/', u'\\')), nullptr);
}

TEST_F(RegistryTest, ReleasingAFileClearsOnlyItsOwnKindsEntry)
{
    const QString module = put(QStringLiteral("A1.wl"), moduleDescription(QStringLiteral("A1"), {QStringLiteral("1")}));
    put(QStringLiteral("D.wdic"), moduleDescription(QStringLiteral("D"), {QStringLiteral("2")}));
    const auto file = MyDbUtil::getDbFromFileName(module);
    MyDbUtil::releaseDbFile(module);
    EXPECT_EQ(MyDbUtil::getWordDb(QStringLiteral("A1")), nullptr);
    EXPECT_NE(MyDbUtil::getWordDb(QStringLiteral("D")), nullptr) << "the dictionary at the same position stays";
    EXPECT_EQ(codesOf(MyDbUtil::getDbs()), QStringList({QStringLiteral("D")}));
    EXPECT_THROW(file->getWordCodeRowID(QStringLiteral("1")), MyException) << "the released file is closed";
    MyDbUtil::openDatabases();
    EXPECT_EQ(codesOf(MyDbUtil::getDbs()), QStringList({QStringLiteral("A1"), QStringLiteral("D")}));
}

TEST_F(RegistryTest, AFileReplacedAfterItsReleaseIsReadAfreshNeverThroughTheOldMap)
{
    const QString module = put(QStringLiteral("A1.wl"), moduleDescription(QStringLiteral("A1"), {QStringLiteral("1")}));
    const auto old = MyDbUtil::getDbFromFileName(module);
    const auto handle = MyDataStoreFile::of(*old->englishWordTable()).handleSet()->rWriterDataFile;
    ASSERT_TRUE(handle->isMapped());
    const QString replacement =
        put(QStringLiteral("A1.wl.part"), moduleDescription(QStringLiteral("A1"), {QStringLiteral("2")}));
    MyDbUtil::releaseDbFile(module);
    EXPECT_FALSE(handle->isMapped());
    EXPECT_FALSE(handle->isOpen());
    ASSERT_TRUE(QFile::remove(module) && QFile::rename(replacement, module));
    MyDbUtil::openDatabases();
    const auto fresh = MyDbUtil::getWordDb(QStringLiteral("A1"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getWordCodeRowID(QStringLiteral("1")), -1);
    EXPECT_EQ(fresh->getWordCodeRowID(QStringLiteral("2")), 0);
}

TEST_F(RegistryTest, AMissingFolderIsCreatedAndGivesAnEmptyRegistry)
{
    QDir(folder).removeRecursively();
    EXPECT_TRUE(MyDbUtil::getDbs().empty());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_FALSE(MyErrorPath::isBoxShowing());
}

TEST_F(RegistryTest, TheModuleOfAWordSearchesModulesThenDictionaries)
{
    put(QStringLiteral("A1.wl"), moduleDescription(QStringLiteral("A1"), {QStringLiteral("100"), QStringLiteral("101")}));
    put(QStringLiteral("A2.wl"), moduleDescription(QStringLiteral("A2"), {QStringLiteral("101"), QStringLiteral("102")}));
    put(QStringLiteral("D.wdic"), moduleDescription(QStringLiteral("D"), {QStringLiteral("900")}));
    EXPECT_EQ(MyLearnUtil::getDbFileWordModuleCode(QStringLiteral("101"), false), QStringLiteral("A1"));
    EXPECT_EQ(MyLearnUtil::getDbFileWordModuleCode(QStringLiteral("102"), false), QStringLiteral("A2"));
    EXPECT_EQ(MyLearnUtil::getDbFileWordModuleCode(QStringLiteral("900"), false), std::nullopt);
    EXPECT_EQ(MyLearnUtil::getDbFileWordModuleCode(QStringLiteral("900"), true), QStringLiteral("D"));
    EXPECT_EQ(MyLearnUtil::getDbFileWordModuleCode(std::nullopt, true), std::nullopt);
}

TEST_F(RegistryTest, AFileWithoutWordTableMakesTheWordSearchFail)
{
    put(QStringLiteral("A1.wl"), QStringLiteral("table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"A1\"\ncolumns K\n"));
    EXPECT_THROW(MyLearnUtil::getDbFileWordModuleCode(QStringLiteral("1"), false), MyException);
}

TEST_F(RegistryTest, PackFilesArePlainNamesFoundWithoutRegardToCase)
{
    putText(QStringLiteral("a1.AUDX"), "");
    EXPECT_EQ(MyDbUtil::getAudioFileName(QStringLiteral("A1")), folder + QStringLiteral("/a1.AUDX"));
    EXPECT_EQ(MyDbUtil::getImageFileName(QStringLiteral("A1")), folder + QStringLiteral("/A1.imgx"))
        << "a missing pack keeps its own spelling";
    for (const QString &name : {QStringLiteral("../A1"), QStringLiteral("a/b"), QStringLiteral("a\\b"), QString()})
        EXPECT_THROW(MyDbUtil::getAudioFileName(name), MyFileSystemError) << name.toStdString();
}

struct CodeTestCase {
    const char *name;
    std::optional<QString> code;
    bool builtIn;
    bool a1a2;
};

class ModuleCodeTest : public ::testing::TestWithParam<CodeTestCase> {};

TEST_P(ModuleCodeTest, TellsBuiltInModules)
{
    EXPECT_EQ(MyDbUtil::isA1A2B1B2TOURECON(GetParam().code), GetParam().builtIn);
    EXPECT_EQ(MyDbUtil::isA1A2(GetParam().code), GetParam().a1a2);
}

INSTANTIATE_TEST_SUITE_P(Codes, ModuleCodeTest,
    ::testing::Values(CodeTestCase{"tour two", QStringLiteral("TOUR2"), true, false},
                      CodeTestCase{"econ", QStringLiteral("ECON_X"), true, false},
                      CodeTestCase{"a two", QStringLiteral("A2X"), true, true},
                      CodeTestCase{"b one", QStringLiteral("B1"), true, false},
                      CodeTestCase{"c one", QStringLiteral("C1"), false, false},
                      CodeTestCase{"lower case", QStringLiteral("a1"), false, false},
                      CodeTestCase{"null", std::nullopt, false, false}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
