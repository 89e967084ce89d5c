// The download chooser over the module code it opens for: which rows show, ticked and enabled,
// the total, the left button, and what leaving runs.

#include "DownloadFixture.h"

#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "prgutil/SpecUtil.h"
#include "util/MyUtilDate.h"

#include "support/TestName.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct ChooserCase {
    const char *name;
    const char *moduleCode;
    // Installed files, changed ten days before the catalogue's modules.
    std::vector<const char *> oldFiles;
    // Shown rows: "+" ticked or "-" not, "*" disabled; then the total and the left button.
    const char *expected;
};

class ChooserRows : public DownloadFixture, public ::testing::WithParamInterface<ChooserCase> {
protected:
    static std::shared_ptr<MyDownloadSite> site()
    {
        auto site = std::make_shared<MyDownloadSite>(-1, u"chooser"_s, QString());
        const auto add = [&](const char *code, const char *type, const char *group, const char *size) {
            auto m = std::make_shared<MyModule>(QString::fromLatin1(code));
            m->type = QString::fromLatin1(type);
            m->groupCode = QString::fromLatin1(group);
            m->downloadUrl = u"modules/"_s + m->moduleCode + u".zip"_s;
            m->downloadSize = QString::fromLatin1(size);
            m->moduleDate = MyUtilDate::getDateTime(QDateTime::currentMSecsSinceEpoch());
            site->downloadedModuleV.add(m);
        };
        add("A1", "wl", "A1", "2 MB");
        add("B2", "wl", "B2", "3 MB");
        add("X1", "wl", "X1", "1.25 MB");
        add("A1_AUDIO", "audx", "A1", "10 MB");
        add("B2_AUDIO", "audx", "B2", "20 MB");
        add("X1_AUDIO", "audx", "X1", "7 MB");
        add("D1", "wdic", "", "4 MB");
        return site;
    }
    static void placeOld(const char *name)
    {
        QFile file(databaseFile(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-10), QFileDevice::FileModificationTime));
    }
    QString shown(const MyDownloadModuleChooserDialog &chooser)
    {
        QStringList parts;
        for (const CheckBox &box : chooser.rows)
            for (QAbstractButton *b : main->window().findChildren<QAbstractButton *>())
                if (b->isVisible() && box.text && b->text() == *box.text)
                    parts << (box.isChecked() ? u"+"_s : u"-"_s) + (b->isEnabled() ? QString() : u"*"_s) + b->text();
        parts << *chooser.totalTextView.text << *chooser.leftButton.text;
        return parts.join(u" | "_s);
    }
};

TEST_P(ChooserRows, ShowTickAndLeaveAsTheModuleCodeAsks)
{
    QDir().mkpath(MyDbUtil::getDatabasePath());
    for (const char *name : GetParam().oldFiles)
        placeOld(name);
    const auto s = site();
    int left = 0;
    SpecUtil::showCustomPanel(std::make_shared<MyDownloadModuleChooserDialog>(
        s, std::make_shared<MyDownloadStatus>(s), QString::fromLatin1(GetParam().moduleCode), [this] { ++done; },
        [&left] { ++left; }));
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadModuleChooserDialog>() != nullptr; }));
    const auto chooser = top<MyDownloadModuleChooserDialog>();
    EXPECT_EQ(shown(*chooser), QString::fromUtf8(GetParam().expected));
    tap(button(*chooser->leftButton.text));
    ASSERT_TRUE(waitFor([&] { return left > 0; }));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(pageCount(), 1u);
    EXPECT_TRUE(chooser->status->canDownloadMap.empty()) << "leaving stores no choice";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ChooserRows,
    ::testing::Values(
        ChooserCase{"a course", "A1", {},
                    "+*Word_lists (6.25 MB) | +*A1: Audio (10 MB) | -B2: Audio (20 MB) | +A1: Audio (7 MB) | "
                    "+External_dictionary (4 MB) | Download_size: 27.25 MB | Cancel"},
        ChooserCase{"the word lists", "MIN", {},
                    "+*Word_lists (6.25 MB) | -A1: Audio (10 MB) | -B2: Audio (20 MB) | +MIN: Audio (7 MB) | "
                    "+External_dictionary (4 MB) | Download_size: 17.25 MB | Cancel"},
        ChooserCase{"the dictionaries", "", {},
                    "+*Word_lists (6.25 MB) | -A1: Audio (10 MB) | -B2: Audio (20 MB) | +: Audio (7 MB) | "
                    "+*External_dictionary (4 MB) | Download_size: 17.25 MB | Cancel"},
        ChooserCase{"another module", "X1", {},
                    "+*Word_lists (6.25 MB) | +A1: Audio (10 MB) | +B2: Audio (20 MB) | +*X1: Audio (7 MB) | "
                    "+External_dictionary (4 MB) | Download_size: 47.25 MB | Cancel"},
        ChooserCase{"only out of date", "A1",
                    {"A1.wl", "B2.wl", "X1.wl", "A1_AUDIO.audx", "B2_AUDIO.audx", "X1_AUDIO.audx", "D1.wdic"},
                    "+*Word_lists (6.25 MB) | +*A1: Audio (10 MB) | -B2: Audio (20 MB) | +A1: Audio (7 MB) | "
                    "+External_dictionary (4 MB) | Download_size: 27.25 MB | Next"}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
