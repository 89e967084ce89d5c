#include "download/MyDownloadSite.h"
#include "download/MyModule.h"
#include "util/MyException.h"
#include "util/MyStopInterface.h"
#include "util/MyUtilDate.h"

#include "ModuleDescription.h"
#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/UiLanguage.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CatalogueFixture : public SysDataDbFixture {
protected:
    void TearDown() override
    {
        forgetUiLanguage();
        SysDataDbFixture::TearDown();
    }
    // The records a catalogue text gives under a main language, one line each.
    static QStringList read(const QString &catalogue, const QString &mainLanguage)
    {
        useUiLanguage(mainLanguage);  // the locale is en_US, so the UI language is the main one
        MyDownloadSite site(-1, u"site"_s, QString());
        site.importModuleXML(catalogue);
        QStringList records;
        for (const auto &record : site.downloadedModuleV)
            records << describe(*record);
        return records;
    }
};

struct ReadCase {
    const char *name;
    const char *mainLanguage;
    const char *elements;  // inside one <module> after its code X
    const char *expected;  // the record, or "" when the module is dropped
};

class ReadTest : public CatalogueFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTest, TakesTheValuesMeantForThisProgram)
{
    const ReadCase &c = GetParam();
    const QString text = u"<source>\n<module>\n  <moduleCode>X</moduleCode>\n"_s + QString::fromUtf8(c.elements)
                         + u"\n</module>\n</source>"_s;
    const QStringList records = read(text, QString::fromLatin1(c.mainLanguage));
    const QString expected = QString::fromUtf8(c.expected);
    EXPECT_EQ(records, expected.isEmpty() ? QStringList() : QStringList{expected});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ReadTest, ::testing::Values(
    ReadCase{"hungarian title kept under hu", "hu", R"(<title>A</title><title lang="hu">B</title>)",
             "code=X title=A titleHu=B"},
    ReadCase{"hungarian title fails the language test under en", "en",
             R"(<title>A</title><title lang="hu">B</title>)", "code=X title=A"},
    ReadCase{"english title ignored under hu", "hu", R"(<title lang="en">E</title>)", "code=X"},
    ReadCase{"english title taken under en", "en", R"(<title lang="en">E</title>)", "code=X title=E"},
    ReadCase{"notLang excludes the main language", "hu", R"(<topic notLang="de|HU">T</topic>)", "code=X"},
    ReadCase{"android ranks ignored, pc rank taken", "en",
             R"(<recommended platform="ANDROID">7</recommended><recommended platform="PC">5</recommended>)",
             "code=X recommended=5"},
    ReadCase{"value for another platform ignored", "en", R"(<downloadOrder notPlatform="pc">3</downloadOrder>)",
             "code=X"},
    ReadCase{"platform android and ios drops", "en", "<platform>Android|iOS</platform><title>T</title>", ""},
    ReadCase{"platform all keeps", "en", "<platform>all</platform><title>T</title>", "code=X title=T"},
    ReadCase{"platform PC keeps", "en", "<platform>Linux|PC</platform><title>T</title>", "code=X title=T"},
    ReadCase{"platform windows keeps", "en", "<platform>windows</platform><title>T</title>", "code=X title=T"},
    ReadCase{"notPlatform PC drops", "en", "<notPlatform>PC</notPlatform><title>T</title>", ""},
    ReadCase{"minimum 10.0.1 drops", "en", "<minimumProgramVersion>10.0.1</minimumProgramVersion>", ""},
    ReadCase{"minimum 9.9.9 keeps", "en", "<minimumProgramVersion>9.9.9</minimumProgramVersion>",
             "code=X minimum=9.9.9"},
    ReadCase{"minimum 9.8.0 keeps", "en", "<minimumProgramVersion>9.8.0</minimumProgramVersion>",
             "code=X minimum=9.8.0"},
    ReadCase{"minimum 10.0.0 keeps", "en", "<minimumProgramVersion>10.0.0</minimumProgramVersion>",
             "code=X minimum=10.0.0"},
    ReadCase{"minimum for android ignored", "en",
             R"(<minimumProgramVersion platform="ANDROID">11.0.0</minimumProgramVersion>)", "code=X"},
    ReadCase{"empty element leaves the field", "en", "<version>1.2</version><version></version>",
             "code=X version=1.2"},
    ReadCase{"shortname sets the code", "en", "<shortname>Y</shortname>", "code=Y"},
    ReadCase{"code with a separator dropped", "en", "<moduleCode>../etc/x</moduleCode>", ""},
    ReadCase{"code with a backslash dropped", "en", "<moduleCode>a\\b</moduleCode>", ""},
    ReadCase{"references decoded in text", "en", "<title>Tom &amp; Jerry &lt;3</title>",
             "code=X title=Tom & Jerry <3"},
    ReadCase{"text after a cdata section ignored", "en",
             "<htmlDescription><![CDATA[<b>bold</b>]]> tail</htmlDescription>",
             "code=X description=<b>bold</b>"},
    ReadCase{"hungarian description", "hu", R"(<htmlDescription lang="hu"><![CDATA[<i>d</i>]]></htmlDescription>)",
             "code=X descriptionHu=<i>d</i>"},
    ReadCase{"type trimmed, flag read loosely", "en", "<type> audx </type><isWithStrong> Yes </isWithStrong>",
             "code=X type=audx strong"},
    ReadCase{"unreadable numbers give 0", "en", "<recommended>many</recommended><downloadOrder></downloadOrder>",
             "code=X"},
    ReadCase{"module date as a day", "en", "<moduleDate>2024-03-05</moduleDate>",
             "code=X moduleDate=2024-03-05 00:00:00"},
    ReadCase{"module date with time", "en", "<moduleDate>2024-03-05 13:14:15</moduleDate>",
             "code=X moduleDate=2024-03-05 13:14:15"},
    ReadCase{"file date in the dotted form", "en", "<fileDate>2024.03.05</fileDate>",
             "code=X fileDate=2024-03-05"},
    ReadCase{"unreadable file date left absent", "en", "<fileDate>March</fileDate>", "code=X"},
    ReadCase{"group code from sharewareType", "en", "<sharewareType>G1</sharewareType><valid>no</valid>",
             "code=X group=G1"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(CatalogueFixture, AModuleDateInNeitherFormFailsTheReading)
{
    MyDownloadSite site(-1, u"site"_s, QString());
    EXPECT_THROW(site.importModuleXML(u"<source><module><moduleCode>X</moduleCode>"
                                      "<moduleDate>5 March</moduleDate></module></source>"_s),
                 MyFormatError);
}

class StopAfter : public MyStopInterface {
public:
    explicit StopAfter(int records) : m_records(records) {}
    void displayMessage(const QString &kind, const QString &state, const QString &detail) override
    {
        messages << kind + u'/' + state + u'/' + detail;
    }
    bool isStoppedProcess() override { return --m_records <= 0; }
    QStringList messages;

private:
    int m_records;
};

TEST_F(CatalogueFixture, ReadingReportsItsStartAndEndAndEndsAtAStop)
{
    const QString three = u"<source><module><moduleCode>A</moduleCode></module><module><moduleCode>B</moduleCode>"
                          "</module><module><moduleCode>C</moduleCode></module></source>"_s;
    MyDownloadSite site(-1, u"site"_s, QString());
    auto running = std::make_shared<StopAfter>(100);
    site.stopInterface = running;
    site.importModuleXML(three);
    EXPECT_EQ(site.downloadedModuleV.size(), 3);
    EXPECT_EQ(running->messages, (QStringList{u"importXML/START/"_s, u"importXML/END/"_s}));

    auto stopping = std::make_shared<StopAfter>(2);
    site.stopInterface = stopping;
    site.importModuleXML(three);
    ASSERT_EQ(site.downloadedModuleV.size(), 2) << "the records read before the stop stay";
    EXPECT_EQ(site.downloadedModuleV.get(1)->moduleCode, u"B"_s);
    EXPECT_EQ(stopping->messages, QStringList{u"importXML/START/"_s}) << "no end after a stop";

    stopping.reset();
    site.importModuleXML(three);  // the page that went away is not called
    EXPECT_EQ(site.downloadedModuleV.size(), 3);
}

MyModule fullRecord()
{
    MyModule m(u"A1"_s);
    m.moduleShortName = u"A1 words"_s;
    m.moduleShortNameHu = u"A1 szavak"_s;
    m.title = u"Words & phrases"_s;
    m.titleHu = u"Szavak"_s;
    m.type = u"wl"_s;
    m.version = u"3"_s;
    m.htmlDescription = u"<b>Basic</b>"_s;
    m.htmlDescriptionHu = u"<i>Alap</i>"_s;
    m.smallImageUrl = u"s.png"_s;
    m.largeImageUrl = u"l.png"_s;
    m.language = u"en"_s;
    m.downloadUrl = u"download/A1.zip"_s;
    m.downloadSize = u"12 MB"_s;
    m.fileSize = u"40 MB"_s;
    m.fileDate = MyUtilDate::getInstallDateTime(u"2024-03-01"_s);
    m.minimumProgramVersion = u"9.0.0"_s;
    m.recommended = 2;
    m.downloadOrder = 4;
    m.groupCode = u"G1"_s;
    m.isWithStrong = true;
    m.topic = u"Tom & Jerry"_s;
    m.author = u"Ann"_s;
    m.publisher = u"Pub"_s;
    m.christiangroup = u"CG"_s;
    m.moduleDate = MyUtilDate::getInstallDateTime(u"2024-03-05 13:14:15"_s);
    return m;
}

TEST(ModuleXml, WritesEveryFieldInItsLineAndOrder)
{
    EXPECT_EQ(fullRecord().getModuleXML(),
              u"<module>\n"
              "  <moduleCode>A1</moduleCode>\n"
              "  <moduleShortName>A1 words</moduleShortName>\n"
              "  <moduleShortName lang=\"hu\">A1 szavak</moduleShortName>\n"
              "  <title><![CDATA[Words & phrases]]></title>\n"
              "  <title lang=\"hu\">Szavak</title>\n"
              "  <type>wl</type>\n"
              "  <version>3</version>\n"
              "  <htmlDescription><![CDATA[<b>Basic</b>]]></htmlDescription>\n"
              "  <htmlDescription lang=\"hu\"><![CDATA[<i>Alap</i>]]></htmlDescription>\n"
              "  <smallImageUrl>s.png</smallImageUrl>\n"
              "  <largeImageUrl>l.png</largeImageUrl>\n"
              "  <language>en</language>\n"
              "  <downloadUrl>download/A1.zip</downloadUrl>\n"
              "  <downloadSize>12 MB</downloadSize>\n"
              "  <fileSize>40 MB</fileSize>\n"
              "  <fileDate>2024-03-01</fileDate>\n"
              "  <minimumProgramVersion platform=\"PC\">9.0.0</minimumProgramVersion>\n"
              "  <recommended platform=\"PC\">2</recommended>\n"
              "  <downloadOrder platform=\"PC\">4</downloadOrder>\n"
              "  <sharewareType>G1</sharewareType>\n"
              "  <isWithStrong>true</isWithStrong>\n"
              "  <topic>Tom &amp; Jerry</topic>\n"
              "  <author>Ann</author>\n"
              "  <publisher>Pub</publisher>\n"
              "  <christiangroup>CG</christiangroup>\n"
              "  <moduleDate>2024-03-05 13:14:15</moduleDate>\n"
              "</module>"_s);
}

TEST(ModuleXml, ABareRecordWritesOnlyItsAlwaysLines)
{
    MyModule m(u"B1"_s);
    m.downloadUrl = u"B1.zip"_s;
    m.downloadSize = u"1 MB"_s;
    EXPECT_EQ(m.getModuleXML(), u"<module>\n  <moduleCode>B1</moduleCode>\n  <title></title>\n  <type></type>\n"
                                "  <htmlDescription><![CDATA[]]></htmlDescription>\n  <language></language>\n"
                                "  <downloadUrl>B1.zip</downloadUrl>\n  <downloadSize>1 MB</downloadSize>\n"
                                "</module>"_s);
    m.downloadSize.reset();
    EXPECT_THROW(m.getModuleXML(), MyException) << "no size";
    m.downloadSize = u"1 MB"_s;
    m.downloadUrl.reset();
    EXPECT_THROW(m.getModuleXML(), MyException) << "no address";
}

TEST_F(CatalogueFixture, AWrittenRecordReadsBackUnchangedUnderHungarian)
{
    MyModule m = fullRecord();
    m.title = u"a < b & \"c\" &lt; ]]> end"_s;
    m.moduleShortNameHu = u"line\nbreak ]]]>"_s;
    m.topic = u"x &lt; y <z> & ]]>"_s;
    m.author = u"&amp;"_s;
    m.htmlDescription = u"<![CDATA[inner]]> and ]]>]]> twice"_s;
    m.htmlDescriptionHu = u"]]>"_s;
    m.downloadUrl = u"http://h/a?x=1&y=2"_s;
    const QStringList records = read(u"<source>\n"_s + m.getModuleXML() + u"\n</source>"_s, u"hu"_s);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first(), describe(m));
}

struct MbCase {
    const char *name;
    std::optional<const char *> size;
    double megabytes;
};

class GetMbTest : public ::testing::TestWithParam<MbCase> {};

TEST_P(GetMbTest, ReadsMegabytes)
{
    const MbCase &c = GetParam();
    EXPECT_DOUBLE_EQ(MyModuleBase::getMB(c.size ? std::optional(QString::fromLatin1(*c.size)) : std::nullopt),
                     c.megabytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GetMbTest, ::testing::Values(
    MbCase{"with unit", "12 MB", 12}, MbCase{"lower case unit", "12mb", 12}, MbCase{"blanks around", " 12 ", 12},
    MbCase{"decimal point", "1.5 MB", 1.5}, MbCase{"decimal comma", "1,5 MB", 0}, MbCase{"kilobytes", "12 KB", 0},
    MbCase{"absent", std::nullopt, 0}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
