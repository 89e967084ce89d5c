#pragma once

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "learn/LearnModuleFixture.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/ProgramState.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "support/DownloadPagesDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/QtPrinters.h"
#include "support/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

// The main window with the module list at the bottom, on virtual time over a fresh data folder,
// with builders for own lists and helpers that find what a person sees.
class ListsFixture : public LearnModuleFixture {
public:  // the shared road steps of the tests call the window helpers
    void SetUp() override
    {
        LearnModuleFixture::SetUp();
        // Pages that play get stand-ins: a real speech engine takes seconds to come up.
        installFakeAudio(*scheduler);
        installFakeSpeech(*scheduler);
        db->setProperty(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        // The download check's refresh fails at once, and nothing leaves the machine.
        DownloadPagesDriver::pointTheSiteAtNoServer();
        ProgramState::setProgramStarted(true);
    }
    void TearDown() override
    {
        main.reset();
        ProgramState::setProgramStarted(false);
        MyDownloadSite::forgetSites();
        MyDbUtil::resetRegistry();
        LearnModuleFixture::TearDown();
    }
    void start(QSize size = QSize(800, 600))
    {
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            scheduler->advance(0);
            UserInput::settle();
        }
    }
    // Waits out the push delay and what follows it.
    void later(int64_t ms = 200)
    {
        scheduler->advance(ms);
        settle();
    }
    void tap(QWidget *target)
    {
        ASSERT_TRUE(target);
        UserInput::tap(target);
        settle();
    }

    std::shared_ptr<MyStackSubPanel> topPage() const { return main->navigator().pageRoutes().back()->page(); }
    QString topRouteName() const { return main->navigator().pageRoutes().back()->name(); }
    QWidget *topWidget() const { return main->window().centralWidget(); }

    // The visible labels of the window whose text (trimmed, markup-free) is text.
    QLabel *label(const QString &text) const
    {
        QLabel *found = nullptr;
        for (QLabel *l : main->window().findChildren<QLabel *>())
            if (l->isVisible() && QTextDocumentFragment::fromHtml(l->text()).toPlainText().trimmed() == text)
                found = l;
        return found;
    }
    QAbstractButton *button(const QString &text) const
    {
        for (QAbstractButton *b : main->window().findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().trimmed() == text)
                return b;
        return nullptr;
    }
    QStringList visibleTexts(const QString &startingWith) const
    {
        QStringList texts;
        for (QLabel *l : main->window().findChildren<QLabel *>())
            if (l->isVisible()) {
                const QString text = QTextDocumentFragment::fromHtml(l->text()).toPlainText().trimmed();
                if (text.startsWith(startingWith))
                    texts.append(text);
            }
        return texts;
    }

    // An own list with its name, folder and words (each word learnt when known is set).
    void ownList(const QString &code, const QString &name, const QString &folder = QString(), int words = 0,
                 int known = 0)
    {
        MySysDataDbSQL::LearnCategoryValues values;
        values.name = name;
        values.folderName = folder;
        values.lang1 = QStringLiteral("en");
        values.lang2 = QStringLiteral("hu");
        values.isQuiz = QStringLiteral("N");
        values.known = known;
        db->setLearnCategory2(QStringLiteral("CUSTOM"), code, values);
        for (int i = 0; i < words; ++i)
            addWord(QStringLiteral("W==%1%2").arg(code).arg(i), {QStringLiteral("CUSTOM/") + code});
    }

    std::unique_ptr<MyAppMainPanel> main;
};
