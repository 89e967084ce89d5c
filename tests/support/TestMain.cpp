#include "mp3/MyPlayMp3.h"
#include "platform/PlatformRegistry.h"
#include "platform/ProgramModule.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "support/ProgramKeeps.h"
#include "uiutil/MyAlert.h"
#include "util/MyErrorPath.h"
#include "util/UiContext.h"

#include "support/SqliteWithoutSyncs.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test starts with the program's own seams; a test installs the doubles it needs.
class ResetSeams : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        ProgramModule::setFolder(QStringLiteral(LEXORA_MODULE_DIR));
        MyDbUtil::resetRegistry();
        MyDbUtil::resetPaths();
        MyErrorPath::reset();
        UiContext::setCurrent(nullptr);
        // Alerts a test left open must not reach the next test.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(MyAlert::objectName))
                delete window;
        AppUtil::closeSysDataDb();
        // Objects a test left to deleteLater (finished network replies) go before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forgetWhatTheProgramKeeps();
        // Last: kept pages hold players that use the test's sound doubles. The speech engines
        // live for the program; a test must not inherit another's doubles.
        MyPlayMp3::forgetTTS();
        PlatformRegistry::reset();
    }
};

} // namespace

// Tests run offscreen with a throw-away HOME, so none touches the real home or display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // Files written to the working folder (the early error log) land in the throw-away home too.
    QDir::setCurrent(home.path());
    qunsetenv("HOMEDRIVE");
    qunsetenv("HOMEPATH");
    qunsetenv("USERPROFILE");
    installSqliteWithoutSyncs();
    QApplication app(argc, argv);
    // A test program's own folder holds no modules: the built ones stand in.
    ProgramModule::setFolder(QStringLiteral(LEXORA_MODULE_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    // The first test starts from what every later one finds.
    forgetWhatTheProgramKeeps();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSeams);
    return RUN_ALL_TESTS();
}
