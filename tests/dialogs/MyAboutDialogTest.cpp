#include "dialogs/MyAboutDialog.h"

#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "support/AlertDriver.h"
#include "support/SysDataDbFixture.h"
#include "support/TableFileFixture.h"
#include "support/UiLanguage.h"
#include "support/VirtualScheduler.h"
#include "util/MyUtil.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class AboutTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        folder = MyDbUtil::getDatabasePath();
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        MyDbUtil::resetRegistry();
        SysDataDbFixture::TearDown();
    }
    void putModule(const QString &file, const QString &code)
    {
        writeTableFile(folder + u'/' + file, moduleDescription(code, {QStringLiteral("1")}));
    }
    void putFile(const QString &name)
    {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QStringList chooserTexts(const MyAboutDialog &page) const
    {
        QStringList texts;
        for (const auto &item : page.dbSpinner.items)
            texts += item->toString();
        return texts;
    }
    QStringList filesLeft() const
    {
        QStringList files = QDir(folder).entryList(QDir::Files);
        files.sort();
        return files;
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    QString folder;
};

TEST_F(AboutTest, TheChooserListsTheProgramThenTheModulesByCode)
{
    putModule(QStringLiteral("TOUR.wl"), QStringLiteral("TOUR"));
    putModule(QStringLiteral("A1.wl"), QStringLiteral("A1"));
    putModule(QStringLiteral("ECON.wl"), QStringLiteral("ECON"));
    MyDbUtil::openDatabases();
    MyAboutDialog page;
    page.loadForm();
    EXPECT_EQ(chooserTexts(page), (QStringList{AppUtil::getProgramNameStr(), QStringLiteral("A1"), QStringLiteral("ECON"),
                                              QStringLiteral("TOUR")}));
    EXPECT_EQ(page.deleteButton.visibility, View::GONE);
    EXPECT_TRUE(page.getLicenseText().contains(QStringLiteral("v10.0a")));
}

struct LicenceCase {
    const char *language;
    const char *firstParagraph;
};

class AboutLicence : public AboutTest, public ::testing::WithParamInterface<LicenceCase> {
protected:
    void TearDown() override
    {
        forgetUiLanguage();
        AboutTest::TearDown();
    }
};

// Each paragraph is one line of the file, so the page wraps it at its own width.
TEST_P(AboutLicence, TheLicenceShowsAsWholeParagraphsInTheUiLanguage)
{
    useUiLanguage(QString::fromLatin1(GetParam().language));
    MyAboutDialog page;
    page.loadForm();
    QString body = page.getLicenseText();
    body.remove(u"<html><body>"_qs).remove(u"</body></html>"_qs);
    while (body.endsWith(u"<br>"_qs))
        body.chop(4);
    const QStringList paragraphs = body.split(u"<br><br>"_qs).mid(2);
    ASSERT_EQ(paragraphs.size(), 4) << body.toStdString();
    EXPECT_TRUE(paragraphs[0].startsWith(QString::fromUtf8(GetParam().firstParagraph)));
    for (const QString &paragraph : paragraphs)
        EXPECT_FALSE(paragraph.contains(u"<br>"_qs)) << paragraph.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutLicence,
                         ::testing::Values(LicenceCase{"hu", "A Lexora szabadon"}, LicenceCase{"en", "Lexora is free"}),
                         [](const auto &info) { return std::string(info.param.language); });

TEST_F(AboutTest, DeletingAModuleRemovesExactlyItsOwnFiles)
{
    putModule(QStringLiteral("B1.wl"), QStringLiteral("B1"));
    putModule(QStringLiteral("B1X.wl"), QStringLiteral("B1X"));
    putModule(QStringLiteral("B10.wl"), QStringLiteral("B10"));
    putFile(QStringLiteral("b1.AUDX"));
    putFile(QStringLiteral("B1.imgx"));
    putFile(QStringLiteral("B1.wl.bak"));
    QDir(folder).mkdir(QStringLiteral("B1.imgx.d"));
    MyDbUtil::openDatabases();
    MyAboutDialog page;
    page.loadForm();
    page.dbSpinner.setSelection(1);
    page.refreshText();
    ASSERT_EQ(page.chosenCode(), QStringLiteral("B1"));
    EXPECT_EQ(page.deleteButton.visibility, View::VISIBLE);

    page.onDelete();
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(QStringLiteral("Yes")));
    scheduler.runDue();
    EXPECT_EQ(filesLeft(), (QStringList{QStringLiteral("B1.wl.bak"), QStringLiteral("B10.wl"), QStringLiteral("B1X.wl")}));
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("B1.imgx.d")));
    EXPECT_EQ(page.chosenCode(), MyAboutDialog::PROGRAM_CODE);
    EXPECT_EQ(chooserTexts(page).size(), 3);
    EXPECT_FALSE(MyDbUtil::getWordDb(QStringLiteral("B1")));
    EXPECT_TRUE(MyDbUtil::getWordDb(QStringLiteral("B10")));
}

TEST_F(AboutTest, CodesThatAreNoPlainNameOwnNoFiles)
{
    putFile(QStringLiteral(".wl"));
    putFile(QStringLiteral("x.wl"));
    EXPECT_TRUE(MyAboutDialog::moduleFiles(folder, QString()).isEmpty());
    EXPECT_TRUE(MyAboutDialog::moduleFiles(folder, QStringLiteral("../x")).isEmpty());
    EXPECT_EQ(MyAboutDialog::moduleFiles(folder, QStringLiteral("X")).size(), 1);
}

TEST_F(AboutTest, TextsFromModuleFilesAreEscaped)
{
    QString description = moduleDescription(QStringLiteral("B2"), {QStringLiteral("1")});
    description.replace(QStringLiteral("property DICT_TYPE \"B2\"\n"),
                        QStringLiteral("property DICT_TYPE \"B2\"\nproperty MODULE_NAME \"<img src=x>Words\"\n"
                                       "property LICENSE_TEXT \"Free & open <b>\"\n"));
    writeTableFile(folder + QStringLiteral("/B2.wl"), description);
    MyDbUtil::openDatabases();
    MyAboutDialog page;
    page.loadForm();
    page.dbSpinner.setSelection(1);
    page.refreshText();
    const QString text = page.getLicenseText();
    EXPECT_TRUE(text.contains(QStringLiteral("<b>B2</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<b>&lt;img src=x&gt;Words</b>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(":<br><br>Free &amp; open &lt;b&gt;</body></html>")));
}

} // namespace
