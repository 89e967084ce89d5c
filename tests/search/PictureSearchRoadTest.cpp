// A picture for an own word found on the stand-in server, with real mouse events: the
// add-to-own-list page opens the picture search for the word, the stand-in finds the pictures of
// its folder whose names hold the word, a typed query narrows them, and the one picked is stored
// as the own word's picture.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "downloadimage/MyImageSearchDataStore.h"
#include "downloadimage/MyImageSearchResultAdapter.h"
#include "downloadimage/MyImageSearchSelectDialog.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "downloadimage/PictureBytes.h"
#include "learn/LearnModuleFixture.h"
#include "learn/MyCategoryChooserInterface.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/AppUIUtil.h"
#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/TwinFrame.h"

#include "support/SpinUntil.h"
#include "support/StandInFixture.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RecordingReceiver : MyCategoryChooserInterface {
    void categoryChooserInterface(const Text &, const Text &, const Text &, const Text &, const Text &,
                                  const Text &imageUrl, const Text &, const Value &) override
    {
        ++calls;
        reference = imageUrl.value_or(QString());
    }
    int calls = 0;
    QString reference;
};

class PictureSearchRoad : public LearnModuleFixture {
protected:
    void SetUp() override
    {
        LearnModuleFixture::SetUp();
        server = startStandInForTest(tempPath(u"server"_s));
        // In name order, so the owls are the pictures 2 and 3.
        putPicture(u"cat.png"_s, Qt::red);
        putPicture(u"owl.png"_s, Qt::blue);
        putPicture(u"snowy-owl.png"_s, Qt::white);
        db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
        db->updateLearnCategoryName(u"CUSTOM"_s, u"L"_s, u"Birds"_s, {});
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
        settle();
    }
    void TearDown() override
    {
        main.reset();
        server.reset();
        LearnModuleFixture::TearDown();
    }
    void putPicture(const QString &name, QColor colour)
    {
        ASSERT_TRUE(QDir().mkpath(tempPath(u"server/pictures"_s)));
        QFile file(tempPath(u"server/pictures/"_s + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(QSize(120, 90), colour));
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler->advance(200);
            UserInput::settle();
        }
    }
    // Runs the real event loop and virtual time until done holds.
    template <typename Done> bool waitFor(Done done)
    {
        return spinUntil([&] {
            scheduler->advance(50);
            UserInput::settle();
            return done();
        });
    }
    template <typename Page> std::shared_ptr<Page> top() const
    {
        return std::dynamic_pointer_cast<Page>(main->navigator().pageRoutes().back()->page());
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    QWidget *cellAt(int index) const
    {
        LazyRowArea *grid = main->window().findChild<LazyRowArea *>();
        TwinFrame *tiles = grid ? grid->rowFrame(0) : nullptr;
        return tiles && size_t(index) < tiles->childFrames().size() ? tiles->childFrames().at(size_t(index)) : nullptr;
    }
    void tap(QWidget *target)
    {
        ASSERT_TRUE(target);
        UserInput::tap(target);
        settle();
    }

    std::unique_ptr<StandInServer> server;
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(PictureSearchRoad, TheWordFindsTheMatchingPicturesAndThePickedOneIsStoredForTheOwnWord)
{
    AppUIUtil::openSearchAddToCustomCategorySubPanel(receiver, u"L"_s, u"W==owl==bagoly"_s, u"owl"_s, u"bagoly"_s);
    settle();
    const auto addPage = top<MySearchAddToCustomCategorySubPanel>();
    ASSERT_TRUE(addPage);
    tap(frameOf(addPage->imageImageView));

    std::shared_ptr<MyImageSearchSubPanel> search;
    ASSERT_TRUE(waitFor([&] {
        search = top<MyImageSearchSubPanel>();
        return search && search->adapter->getCount() == 2 && cellAt(1);
    })) << "the two owls of the folder";
    const auto &hits = *search->adapter->table;
    EXPECT_TRUE(hits.getStringValueAt(0, u"IMAGE_URL"_s).value_or(QString()).endsWith(u"/owl.png"_s));
    EXPECT_TRUE(hits.getStringValueAt(1, u"IMAGE_URL"_s).value_or(QString()).endsWith(u"/snowy-owl.png"_s));

    // A query typed anew narrows the hits to the snowy owl.
    QLineEdit *field = frameOf(search->imageSearchEditTextX)->findChild<QLineEdit *>();
    ASSERT_TRUE(field);
    tap(field);
    UserInput::key(field, Qt::Key_A, Qt::ControlModifier);
    UserInput::type(field, u"Snowy owl"_s);
    tap(frameOf(search->imageSearchImageButton));
    ASSERT_TRUE(waitFor([&] { return search->adapter->getCount() == 1 && cellAt(0) && !cellAt(1); }));
    EXPECT_TRUE(search->adapter->table->getStringValueAt(0, u"IMAGE_URL"_s).value_or(QString()).endsWith(u"/snowy-owl.png"_s));

    tap(cellAt(0));
    std::shared_ptr<MyImageSearchSelectDialog> preview;
    ASSERT_TRUE(waitFor([&] {
        preview = top<MyImageSearchSelectDialog>();
        return preview && preview->okButton.enabled;
    }));
    EXPECT_EQ(preview->fileName, u"Pixa-3.png"_s);
    tap(frameOf(preview->okButton));
    ASSERT_TRUE(waitFor([&] { return top<MySearchAddToCustomCategorySubPanel>() == addPage && frameOf(addPage->okButton); }));

    tap(frameOf(addPage->okButton));
    ASSERT_TRUE(waitFor([&] { return receiver->calls == 1; }));
    EXPECT_EQ(receiver->reference, u"Pixa-3.png"_s);
    const QString stored = MyImageDownload::getImageFileName(u"Pixa-3.png"_s, true).value_or(QString());
    ASSERT_TRUE(QFile::exists(stored)) << stored.toStdString();
    EXPECT_EQ(QImage(stored), QImage(tempPath(u"server/pictures/snowy-owl.png"_s))) << "the snowy owl, as the server had it";
}

} // namespace
