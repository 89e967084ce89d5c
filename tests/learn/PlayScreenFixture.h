#pragma once

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "support/FakeAudioPlayer.h"
#include "uiutilandroid/TwinFrame.h"
#include "support/FakeSpeechEngine.h"
#include "support/SettableClock.h"
#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"
#include "util/Date.h"
#include "util/MyDataStore.h"

#include <QMainWindow>
#include <QStringList>
#include <QTest>

#include <memory>

// The main window on virtual time over a fresh data folder with one own list of typed words,
// fake sound and speech, and the Play page opened on it the way the learning start screen does.
class PlayScreenFixture : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        clock = &installSettableClock(Date::fromDateAndTime(2024, 5, 1, 10, 0, 0).microsecondsSinceEpoch());
        audio = &installFakeAudio(scheduler);
        speech = &installFakeSpeech(scheduler);
        speech->languages = {QStringLiteral("en-US"), QStringLiteral("hu")};
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        scheduler.runDue();
        MyLearnPlaySubPanel::exerciseOpener = [this](const MyLearnPlayExerciseLaunch &launch,
                                                     const std::shared_ptr<MyLearnPlaySubPanel::Results> &) {
            launched.append(launch.results->learnMode);
        };
    }
    void TearDown() override
    {
        main.reset();
        MyDbUtil::resetRegistry();
        SysDataDbFixture::TearDown();
    }

    // An own list of the typed words ("word=meaning"), in that order.
    void addOwnList(const QStringList &pairs, const QString &list = QStringLiteral("L1"))
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.setLearnCategory(QStringLiteral("CUSTOM"), list, nullptr);
        db.updateLearnCategoryName(QStringLiteral("CUSTOM"), list, QStringLiteral("Animals"), QString());
        for (const QString &pair : pairs) {
            const QStringList parts = pair.split(u'=');
            meanings.insert(parts[0], parts[1]);
            MyLearnUtil::saveOrRemoveCustomCategoryItem(list, QStringLiteral("Animals"), {}, parts[0], parts[1], {}, {},
                                                        {});
        }
    }
    MyModuleCategorySubCategory ownList(const QString &list = QStringLiteral("L1"))
    {
        return MyModuleCategorySubCategory(QStringLiteral("CUSTOM"), list, QStringLiteral("Animals"), {});
    }
    std::shared_ptr<MyLearnProperties> newSession(const QString &mode)
    {
        auto session = std::make_shared<MyLearnProperties>();
        session->moduleCategorySubCategory = ownList();
        session->fillParametersFromSavedParameters(mode);
        return session;
    }

    // Opens Play as the start screen does and lets it start.
    // A quiet session: each side voiced once, no examples, no batches.
    std::shared_ptr<MyLearnProperties> quietSession(const QString &mode)
    {
        auto session = newSession(mode);
        session->repeatEnWordCount = session->repeatHuWordCount = 1;
        session->repeatEnExampleCount = session->repeatHuExampleCount = 0;
        session->withRepeat5 = session->withGame5 = false;
        session->displayKnown = session->displayUnknown = true;
        return session;
    }
    MyLearnPlaySubPanel &openPlay(std::shared_ptr<MyLearnProperties> session, bool guided = false)
    {
        open(std::move(session), guided);
        EXPECT_TRUE(page);
        return *page;
    }
    void open(std::shared_ptr<MyLearnProperties> session, bool guided = false)
    {
        if (!main->window().isVisible())
            showWindow();
        MyLearnExerciseStart start{session, session->moduleCategorySubCategory, guided, false};
        AppUIUtil::openLearnPlaySubPanel([start] { MyLearnExerciseHandOver::current(QStringLiteral("/play"))->startFromLearnStart(start); });
        scheduler.advance(200);
        settle();
        page = MyLearnPlaySubPanel::instance();
    }

    void showWindow(QSize size = QSize(800, 600))
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }
    void resizeWindow(QSize size)
    {
        ASSERT_TRUE(UserInput::resizeShown(main->window(), size));
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.runDue();
            UserInput::settle();
        }
    }
    // Virtual time in steps, with the rebuilds each step causes.
    void run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += 100) {
            scheduler.advance(100);
            UserInput::settle();
        }
    }
    // The widget that shows the model.
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model)
                return frame;
        return nullptr;
    }

    int64_t displayedCount(const QString &word) { return displayedCountOfCode(codeOf(word)); }
    int64_t displayedCountOfCode(const QString &code)
    {
        const auto rows = AppUtil::getSysDataDb().getLearnWords(code);
        return rows->getRowCount() ? rows->getLongValueAt(0, QStringLiteral("displayed")).value_or(0) : -1;
    }
    QString codeOf(const QString &word) { return *MyLearnUtil::generateWordCode(word, meaningOf(word)); }
    QString meaningOf(const QString &word) const { return meanings.value(word); }
    int64_t todayStat(const QString &column)
    {
        const auto rows = AppUtil::getSysDataDb().getLearnStats(Date(), QStringLiteral("CUSTOM"), QStringLiteral("L1"));
        return rows->getRowCount() ? rows->getLongValueAt(0, column).value_or(0) : 0;
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    SettableClock *clock = nullptr;
    FakeAudio *audio = nullptr;
    FakeSpeech *speech = nullptr;
    std::unique_ptr<MyAppMainPanel> main;
    std::shared_ptr<MyLearnPlaySubPanel> page;
    QStringList launched;
    QHash<QString, QString> meanings;
};
