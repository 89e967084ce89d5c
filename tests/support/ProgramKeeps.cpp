#include "support/ProgramKeeps.h"

#include "MyAppMainPanel.h"
#include "download/MyDownloadSite.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "learn/MyModuleCategorySubPanel.h"
#include "learn/MyModuleSubPanel.h"
#include "learn/MyQuizCountdown.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/FontProperty.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "prgutil/TranslateHelper.h"
#include "search/MySearchSubPanel.h"
#include "sync/MySyncDisplayThread.h"
#include "textstyle/MyWebPictures.h"
#include "uiutilandroid/DrawingCache.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/SharedMeasures.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"

void forgetWhatTheProgramKeeps()
{
    MyUtil::forgetHostNames();
    SpecUtil::forgetIconSize();
    FontProperty::clearProgramColors();
    TranslateHelper::removeInstalledEntries();
    MyLanguageUtil::setLanguageSettingReader(nullptr);
    MyLanguageUtil::resetCurLanguageCode();
    MyLanguageUtil::resetLocaleLanguage();
    MyModuleCategorySubCategory::setNameLookup({});
    MySyncDisplayThread::runningThread = nullptr;
    MySyncDisplayThread::lastAutoStartMillis = 0;
    // Every page that closes runs the synchronisation's due test; outside the tests of that test
    // its offer to synchronise would cover the page a test goes on with.
    MySyncDisplayThread::askDeclined = true;
    MySyncDisplayThread::loginPageOpener = nullptr;
    MySyncDisplayThread::askForDeleteOpener = nullptr;
    MySyncDisplayThread::startDialogOpener = nullptr;
    SpecUtil::forgetLastScreenSize();
    SpecUtil::forgetIconSize();
    MyDownloadSite::forgetSites();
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
