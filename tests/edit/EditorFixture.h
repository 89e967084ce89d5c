#pragma once

#include "db/MySysDataDbSQL.h"
#include "edit/MyCategoryEditHeaderLayout.h"
#include "edit/MyCategoryEditItemLayout.h"
#include "edit/MyCategoryEditListAdapter.h"
#include "edit/MyCategoryEditNewRowDialog.h"
#include "edit/MyCategoryEditSubPanel.h"
#include "learn/MyLearnUtil.h"
#include "navigationdrawer/ShellFixture.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "support/AlertDriver.h"
#include "support/DownloadPagesDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/SpinUntil.h"
#include "support/StoredCatalogue.h"
#include "ShownWidgets.h"
#include "util/MyUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>

// The main window on virtual time with fake sound and speech, an editor page opened as the
// learner opens it (the base-data download given up, as without a server), and the widgets that
// show its models.
class EditorFixture : public ShellFixture {
public:
    using Words = QList<QPair<QString, QString>>;

protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The refresh of the stored catalogue fails at once, and the check goes on with it.
        DownloadPagesDriver::pointTheSiteAtNoServer();
        storeCatalogueOfTheInstalledFiles();
        installFakeAudio(scheduler);
        speech = &installFakeSpeech(scheduler);
        showWindow();
    }

    // Runs virtual time on in the page's steps (pushes, dismissals), with what each step causes.
    void pass(int64_t ms = 1200)
    {
        for (int64_t step = 0; step < ms; step += 100) {
            scheduler.advance(100);
            settle();
        }
    }

    // An own list stored as the learner's earlier save would have stored it.
    static void storeList(const QString &code, const QString &name, const Words &words, int64_t timeSec = 0)
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.runInTransaction([&] {
            db.updateLearnCategoryName(u"CUSTOM"_qs, code, name, QString());
            int64_t order = 0;
            for (const auto &[word, meaning] : words)
                MyLearnUtil::saveCustomCategoryItem(code, ++order, std::nullopt,
                                                    MyLearnUtil::generateWordCode(word, meaning), word, meaning,
                                                    std::nullopt, std::nullopt, std::nullopt);
            if (timeSec > 0)
                db.updateLearnCategoryTime(u"CUSTOM"_qs, code, timeSec, timeSec, 0);
            MyLearnUtil::recalculateCategories(u"CUSTOM"_qs);
        });
    }

    // The editor for the list, opened through its opener; the base-data page that the check
    // shows is given up.
    std::shared_ptr<MyCategoryEditSubPanel> openEditor(const std::optional<QString> &categoryCode)
    {
        AppUIUtil::openCategoryEditSubPanel([categoryCode] {
            MyCategoryEditSubPanel::current()->loadCategoryEditSubPanel(u"CUSTOM"_qs, categoryCode);
        });
        pass(600);
        giveUpBaseData();
        // The list makes its rows on a later turn of the event loop: on a loaded machine the header
        // may not be made yet.
        EXPECT_TRUE(spinUntil([this] { return !editor() || adapter()->shownHeader(); }, 5'000))
            << "the editor's list shows no header";
        return MyCategoryEditSubPanel::current();
    }
    // Gives up the download pages of the missing base data; a page that will not close fails
    // the test here instead of hanging the next one.
    void giveUpBaseData()
    {
        ASSERT_TRUE(DownloadPagesDriver::giveUp(*main, [this] { pass(100); })) << "the base data pages do not close";
    }

    std::shared_ptr<MyStackSubPanel> topPage() const
    {
        const auto routes = main->navigator().pageRoutes();
        return routes.empty() ? nullptr : routes.back()->page();
    }
    std::shared_ptr<MyCategoryEditNewRowDialog> dialog() const
    {
        return std::dynamic_pointer_cast<MyCategoryEditNewRowDialog>(topPage());
    }
    std::shared_ptr<MyCategoryEditSubPanel> editor() const { return MyCategoryEditSubPanel::current(); }
    std::shared_ptr<MyCategoryEditListAdapter> adapter() const
    {
        return editor()->categoryEditListView->getMyAdapter();
    }
    // The word row the list shows for table row n.
    std::shared_ptr<MyCategoryEditItemLayout> shownRow(int64_t row) const { return adapter()->shownItem(row + 1); }

    // The widget that shows the model now, in the shown window; null when none does.
    QWidget *frameOf(const View &model) const { return ShownWidgets::frameOf(main->window(), model); }
    QLineEdit *fieldOf(const View &model) const { return ShownWidgets::fieldOf(main->window(), model); }
    QLabel *labelWithText(const QString &text) const
    {
        for (QLabel *label : main->window().findChildren<QLabel *>())
            if (label->isVisible() && label->text() == text)
                return label;
        return nullptr;
    }
    // Types into the field of the model, as a person does after clicking it.
    void typeInto(const View &model, const QString &text)
    {
        QLineEdit *field = fieldOf(model);
        ASSERT_TRUE(field);
        tap(field);
        UserInput::type(field, text);
        settle();
    }
    void pressOk()
    {
        ASSERT_TRUE(dialog());
        tap(frameOf(dialog()->okButton));
        pass();
    }
    void pressMenuEntry(const QString &key)
    {
        tap(frameOf(MyAppMainPanel::otherMenu()));
        AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(key));
        pass();
    }
    void pressSave()
    {
        tap(frameOf(MyAppMainPanel::specMenu()));
        pass();
    }

    // The list's stored entries as "word=meaning" in order.
    static QStringList storedWords(const QString &categoryCode)
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const auto items = db.getLearnCategoryDetails(u"CUSTOM"_qs, categoryCode, std::nullopt, true);
        QStringList words;
        for (int64_t i = 0; i < items->getRowCount(); ++i) {
            const auto code = items->getStringValueAt(i, u"word_code"_qs);
            const auto ext = db.getLearnWordExts(code);
            words << (ext && ext->getRowCount() ? ext->getStringValueAt(0, u"word1"_qs).value_or(QString()) + u"="_qs
                                                      + ext->getStringValueAt(0, u"word2"_qs).value_or(QString())
                                                : code.value_or(QString()));
        }
        return words;
    }

    FakeSpeech *speech = nullptr;
};
