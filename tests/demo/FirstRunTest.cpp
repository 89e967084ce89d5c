// A learner's first run with the demo content, as ./run.sh gives it: the program starts with the
// stand-in named in its environment, serving the folder the demo builder made from the packaged
// dictionary and frequency list. Real mouse and key events only; fake speech on virtual time.

#include "PackagedSources.h"

#include "lexora-demo/DemoFolder.h"

#include "MyAppMainPanel.h"
#include "SplashApp.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadModuleChooserDialog.h"
#include "download/MyDownloadSite.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyLearnStartSubPanel.h"
#include "learn/MyModuleItemLayout.h"
#include "learn/MyModuleSubPanel.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/ProgramState.h"
#include "search/MySearchSubPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/FixedEnvironment.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// The demo folder, built once for the test program from the packaged sources; none when they are
// not there, with the reason.
struct DemoContent {
    QTemporaryDir dir;
    QString skipReason;
    DemoSummary made;
};

DemoContent &demoContent()
{
    static DemoContent content = [] {
        DemoContent c;
        if (!QFileInfo::exists(PackagedSources::index) || !QFileInfo::exists(PackagedSources::body))
            c.skipReason = QString::fromLatin1(PackagedSources::missingDictionary);
        else if (!QFileInfo::exists(PackagedSources::frequencies))
            c.skipReason = QString::fromLatin1(PackagedSources::missingFrequencies);
        else
            c.made = DemoFolder::build({PackagedSources::index, PackagedSources::body, PackagedSources::frequencies},
                              c.dir.path());
        return c;
    }();
    return content;
}

class FirstRun : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        if (const QString &reason = demoContent().skipReason; !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        SysDataDbFixture::SetUp();
        server = std::make_unique<StandInServer>(
            StandInServer::Options{.dataDir = demoContent().dir.path(), .maxRequests = 500, .lifetimeMs = 300'000});
        environment().setVariable(QString::fromLatin1(MyHomePageUtil::runServerVariable), server->siteUrl());
        installFakeAudio(scheduler);
        installFakeSpeech(scheduler);
        startSplashApp();
        ASSERT_TRUE(spinUntil([] { return myAppMainPanel || currentSplashApp()->errorMessage(); }));
        ASSERT_TRUE(myAppMainPanel) << "the first start reaches the main window";
        ASSERT_TRUE(UserInput::showActive(window(), QSize(800, 600)));
        later(0);
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        for (QDialog *alert : AlertDriver::openAlerts())
            alert->reject();
        closeMainApp();
        ProgramState::setProgramStarted(false);
        MyHomePageUtil::setRunServerAddress(QString());
        MyDownloadSite::forgetSites();
        MyDbUtil::resetRegistry();
        server.reset();
        SysDataDbFixture::TearDown();
    }

    QMainWindow &window() const { return myAppMainPanel->window(); }
    // Lets the time pass in small steps, with what each step causes.
    void later(int64_t ms = 200)
    {
        for (int64_t t = 0; t <= ms; t += 50) {
            scheduler.advance(std::min<int64_t>(50, ms - t));
            UserInput::settle();
        }
    }
    // Steps the time until done holds, within a bound of real time.
    template <typename Done> bool waitFor(Done done, int limitMs = 30'000)
    {
        return spinUntil([&] {
            later(50);
            return done();
        }, limitMs);
    }
    QString topRoute() const { return myAppMainPanel->navigator().pageRoutes().back()->name(); }
    template <typename Page> std::shared_ptr<Page> top() const
    {
        return std::dynamic_pointer_cast<Page>(myAppMainPanel->navigator().pageRoutes().back()->page());
    }

    static QString plain(const QLabel *l) { return QTextDocumentFragment::fromHtml(l->text()).toPlainText().trimmed(); }
    QLabel *label(const QString &text) const
    {
        for (QLabel *l : window().findChildren<QLabel *>())
            if (l->isVisible() && plain(l) == text)
                return l;
        return nullptr;
    }
    // The shown texts in reading order: top to bottom, then left to right.
    QStringList shownTexts() const
    {
        QList<std::pair<QPoint, QString>> shown;
        for (QLabel *l : window().findChildren<QLabel *>())
            if (l->isVisible() && !plain(l).isEmpty())
                shown.append({l->mapTo(&window(), QPoint()), plain(l)});
        std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        QStringList texts;
        for (const auto &[at, text] : shown)
            texts << text;
        return texts;
    }
    QAbstractButton *button(const QString &text) const
    {
        for (QAbstractButton *b : window().findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().trimmed() == text)
                return b;
        return nullptr;
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    // The text a person reads in the model's widget.
    QString shownText(const View &model) const
    {
        const QWidget *frame = frameOf(model);
        const QLabel *text = frame ? frame->findChild<QLabel *>() : nullptr;
        return text && text->isVisible() ? plain(text) : QString();
    }
    void tap(QWidget *target)
    {
        ASSERT_TRUE(target);
        UserInput::tap(target);
        later(0);
    }
    void tap(const View &model) { tap(frameOf(model)); }

    // The first card of the module list.
    MyModuleItemLayout &starterCard() const { return *MyModuleSubPanel::kept()->moduleItemV.at(0); }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<StandInServer> server;
};

TEST_F(FirstRun, DownloadsTheStarterWordsAndTheDictionaryThenLearnsAListAndSearchesIt)
{
    ASSERT_EQ(topRoute(), u"/module"_s);
    ASSERT_EQ(starterCard().moduleCode, u"A1"_s);
    tap(label(*starterCard().titleView.text));

    // The catalogue comes from the stand-in; both modules are offered and ticked.
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadModuleChooserDialog>() != nullptr; })) << topRoute().toStdString();
    QStringList rows;
    for (const CheckBox &box : top<MyDownloadModuleChooserDialog>()->rows)
        if (frameOf(box))
            rows << (box.isChecked() ? u"+"_s : u"-"_s) + box.text.value_or(QString()).section(u" ("_s, 0, 0);
    EXPECT_EQ(rows, (QStringList{u"+"_s + tr(u"Word_lists"_s), u"+"_s + tr(u"External_dictionary"_s)}));
    tap(button(tr(u"Download"_s)));
    ASSERT_TRUE(waitFor([&] { return topRoute() == u"/module_category"_s; })) << topRoute().toStdString();
    for (const QString &file : {u"A1.wl"_s, u"FreeDictEngHun.wdic"_s})
        EXPECT_TRUE(QFileInfo::exists(MyDbUtil::getDatabasePath() + u'/' + file)) << file.toStdString();

    // Back on the module list, the starter card counts the downloaded words.
    UserInput::key(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return topRoute() == u"/module"_s; }));
    EXPECT_EQ(starterCard().wordCount, 1'000);
    ASSERT_TRUE(frameOf(starterCard().countBadge));
    EXPECT_TRUE(starterCard().countBadge.text.value_or(QString()).startsWith(u"1000 "_s));

    // The first list opens on the learning start screen.
    tap(label(*starterCard().titleView.text));
    ASSERT_TRUE(waitFor([&] { return topRoute() == u"/module_category"_s; }));
    tap(label(u"Szavak 1\u201320"_s));
    ASSERT_TRUE(waitFor([&] { return topRoute() == u"/learn_start"_s; })) << shownTexts().join(u" | ").toStdString();
    MyLearnStartSubPanel *start = AppUIUtil::myLearnStartSubPanel;
    ASSERT_TRUE(start);

    // Learn in Play: five words pass, spoken by the fake speech on virtual time, and each has its
    // learning row, counted as shown.
    tap(start->selectLearnButton);
    tap(start->learnButton);
    tap(start->parameters.startPlayButton);
    ASSERT_TRUE(waitFor([&] { return topRoute() == u"/play"_s && MyLearnPlaySubPanel::instance(); }));
    const auto play = MyLearnPlaySubPanel::instance();
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    QStringList codes, words;
    ASSERT_TRUE(waitFor([&] {
        const QString code = play->curWordCode.value_or(QString());
        const QString shown = shownText(play->enWord.textView);
        if (!code.isEmpty() && !codes.contains(code) && !shown.isEmpty()) {
            codes << code;
            words << shown;
        }
        return codes.size() >= 5 && std::all_of(codes.begin(), codes.begin() + 5, [&](const QString &c) {
            const auto learnt = db.getLearnWords(c);
            return learnt->getRowCount() == 1 && learnt->getLongValueAt(0, u"displayed"_s).value_or(0) >= 1;
        });
    }, 60'000)) << codes.join(u' ').toStdString() << " " << words.join(u' ').toStdString();
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_TRUE(demoContent().made.firstListWords.contains(words[i]))
            << words[i].toStdString() << " is not of the first list";

    // Back to the module list, where the top bar leads to the search.
    ASSERT_TRUE(waitFor([&] {
        if (!AlertDriver::openAlerts().isEmpty())
            AlertDriver::press(AlertDriver::top(), tr(u"Yes"_s));
        else
            UserInput::key(&window(), Qt::Key_Escape);
        later(300);
        return topRoute() == u"/module"_s;
    })) << topRoute().toStdString();

    // The search finds "make" in the external dictionary, with its meanings.
    tap(frameOf(MyAppMainPanel::searchMenu()));
    ASSERT_TRUE(waitFor([&] { return topRoute() == u"/search"_s; })) << topRoute().toStdString();
    QLineEdit *query = nullptr;
    for (QLineEdit *line : window().findChildren<QLineEdit *>())
        if (line->isVisible())
            query = line;
    ASSERT_TRUE(query);
    UserInput::type(query, u"make"_s);
    // Below the starter words' hit, the dictionary's group and its first hit: the word, then its
    // meanings one a line.
    const QString group = tr(u"External_dictionary"_s) + u": Angol-magyar sz\u00f3t\u00e1r (FreeDict) ("_s;
    const QString meanings = PackagedSources::numberedMakeMeanings().join(u'\n');
    EXPECT_TRUE(waitFor([&] {
        const QStringList texts = shownTexts();
        const auto at = std::find_if(texts.begin(), texts.end(), [&](const QString &t) { return t.startsWith(group); });
        const auto word = std::find(at, texts.end(), u"make"_s);
        const QStringList hit = word != texts.end() && word + 1 != texts.end() ? QStringList{*word, word[1]} : QStringList();
        return hit == QStringList{u"make"_s, meanings};
    })) << shownTexts().join(u" | ").toStdString();
}

} // namespace
