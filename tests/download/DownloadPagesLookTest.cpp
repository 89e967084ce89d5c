// The three download pages as a person sees them at the window sizes the program supports:
// everything they show lies inside the window. With LEXORA_SCREENSHOT_DIR set, each page is
// saved there for a look.

#include "DownloadFixture.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "prgutil/AppUIUtil.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

class DownloadPagesLook : public DownloadFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        ASSERT_TRUE(UserInput::resizeShown(main->window(), GetParam()));
        archive(u"A1.zip"_s, u"A1.wl"_s);
        archive(u"A1_AUDIO.zip"_s, u"A1_AUDIO.audx"_s);
        catalogue({record(u"A1"_s, u"wl"_s, u"modules/A1.zip"_s, 3, u"A1"_s),
                   record(u"B2"_s, u"wl"_s, u"modules/B2.zip"_s, 4, u"B2"_s),
                   record(u"A1_AUDIO"_s, u"audx"_s, u"modules/A1_AUDIO.zip"_s, 20, u"A1"_s),
                   record(u"B2_AUDIO"_s, u"audx"_s, u"modules/B2_AUDIO.zip"_s, 30, u"B2"_s),
                   record(u"D1"_s, u"wdic"_s, u"modules/D1.zip"_s, 5, QString())});
    }
    // Every shown label and button lies inside the window, and none is cut.
    void expectAllInside(const char *page)
    {
        const QRect window = main->window().rect();
        for (QWidget *w : main->window().findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
                continue;
            const QRect shown(w->mapTo(&main->window(), QPoint()), w->size());
            EXPECT_TRUE(window.contains(shown)) << page << ": " << w->metaObject()->className();
            EXPECT_GE(w->width(), w->minimumSizeHint().width() - 1) << page << ": " << w->metaObject()->className();
        }
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(QDir(dir).filePath(QStringLiteral("%1-%2x%3.png")
                                                              .arg(QString::fromLatin1(page))
                                                              .arg(GetParam().width())
                                                              .arg(GetParam().height())));
    }
};

TEST_P(DownloadPagesLook, RefreshChooserAndDownloadFitTheWindow)
{
    server().injectFault({QString::fromLatin1("/download/module/hu_files.xml")}, LoopbackHttpServer::Reply::silent(), 1);
    AppUIUtil::runWithDownloadCheck([this] { ++done; }, [this] { ++cancelled; }, u"A1"_s, true);
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadXMLRefreshDialog>() != nullptr; }));
    top<MyDownloadXMLRefreshDialog>()->displayMessage(u"refreshDb"_s, u"A1"_s, QString());
    settle();
    expectAllInside("refresh");

    ASSERT_TRUE(waitFor([&] { return top<MyDownloadModuleChooserDialog>() != nullptr; }));
    settle();
    expectAllInside("chooser");

    server().injectFault({u"/modules/A1.zip"_s}, LoopbackHttpServer::Reply::silent(), 1);
    tap(button(MyUtil::fordit2(u"Download"_s)));
    ASSERT_TRUE(waitFor([&] {
        const auto page = top<MyDownloadFileRefreshDialog>();
        return page && page->downloadTextView.text->contains(u"A1 title"_s);
    }));
    settle();
    expectAllInside("download");
    tap(button(MyUtil::fordit2(u"Cancel"_s)));
    ASSERT_TRUE(waitFor([&] { return cancelled > 0; }));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DownloadPagesLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
