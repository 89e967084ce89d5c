#include "MyAppMainPanel.h"
#include "MyNotBuiltSubPanel.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyModuleCategorySubPanel.h"
#include "learn/MyModuleSubPanel.h"
#include "download/MyDownloadSite.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "learn/MyQuizCountdown.h"
#include "mp3/MyPlayMp3.h"
#include "platform/PlatformRegistry.h"
#include "platform/ProgramModule.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/FontProperty.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "prgutil/TranslateHelper.h"
#include "search/MySearchSubPanel.h"
#include "sync/MySyncDisplayThread.h"
#include "textstyle/MyWebPictures.h"
#include "uiutilandroid/DrawingCache.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/SharedMeasures.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyErrorPath.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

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

    // Everything the program keeps class-wide between calls, so no test reads what an earlier one
    // left (an alert caches the program colours, a test installs dictionary rows).
    static void forgetWhatTheProgramKeeps()
    {
        MyUtil::forgetHostNames();
        SpecUtil::forgetIconSize();
        FontProperty::clearProgramColors();
        TranslateHelper::removeInstalledEntries();
        MyLanguageUtil::setLanguageSettingReader(nullptr);
        MyLanguageUtil::resetCurLanguageCode();
        MyLanguageUtil::resetLocaleLanguage();
        MyModuleCategorySubCategory::setNameLookup({});
        MySyncDisplayThread::setRunning(false);
        SpecUtil::forgetLastScreenSize();
        SpecUtil::forgetIconSize();
        MyDownloadSite::forgetSites();
        MyNotBuiltSubPanel::forgetKept();
        MyModuleSubPanel::forgetKept();
        MyCategorySubPanel::forgetKept();
        MyModuleCategorySubPanel::forgetKept();
        MyCategorySubPanel::loadCategoryEdit = nullptr;
        MySearchSubPanel::forgetKept();
        AppUIUtil::myLearnStartSubPanel = nullptr;
        ImageSource::forgetRenders();
        SharedMeasures::clear();
        TwinFrame::forgetRoundedRegions();
        DrawingCache::setFolder(std::nullopt);
        MyLearnExerciseHandOver::forgetAll();
        MyAppMainPanel::otherMenu().tooltipText.reset();
        MyQuizCountdown::setMonotonicClock({});
        MyLearnExerciseSubPanel::playerMaker = nullptr;
        MyLearnPlaySubPanel::exerciseOpener = nullptr;
        MyWebPictures::clear();
        MyImageSearchDownload::clearCache();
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
    QApplication app(argc, argv);
    // A test program's own folder holds no modules: the built ones stand in.
    ProgramModule::setFolder(QStringLiteral(LEXORA_MODULE_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSeams);
    return RUN_ALL_TESTS();
}
