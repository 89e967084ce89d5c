// The openers of every page: which checks run first, whether a page of the kind is brought
// forward or shown again, and the route arguments each page gets.

#include "prgutil/AppUIUtil.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "downloadshared/MySearchSharedSubPanel.h"
#include "game/MyGameHistorySubPanel.h"
#include "learn/MyCategoryChooserInterface.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "learn/MyModuleSubPanel.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "search/MySearchSubPanel.h"
#include "uiutil/MyProgressDialog.h"
#include "util/MyHashMap.h"
#include "util/MyObjectBox.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilEquality.h"

using namespace Qt::StringLiterals;
using Action = AppUIUtil::Action;

namespace {

// Runs action inside an error guard that reports to the error box.
Action guarded(Action action)
{
    return [action = std::move(action)] { MyUtil::runReportingErrors(action); };
}

MyRouteArguments arguments(std::initializer_list<std::pair<QString, Value>> entries)
{
    auto map = std::make_shared<MyHashMap<QString, Value>>();
    for (const auto &[key, value] : entries)
        map->put(key, value);
    return map;
}

void push(const QString &route, MyRouteArguments routeArguments = nullptr)
{
    if (myAppMainPanel)
        SpecUtil::pushNamedRouteLater(route, std::move(routeArguments));
}

void pushWithRunAfterOpen(const QString &route, Action runAfterOpen)
{
    push(route, arguments({{u"runAfterOpen"_s, MyRunnable::of(std::move(runAfterOpen))}}));
}

// A page kind that exists once: its stacked page and its kept object.
struct SinglePage {
    std::function<MyStackMainPanel::Page()> stacked;
    std::function<std::shared_ptr<MyStackSubPanel>()> kept;
};

template <typename T> SinglePage pageOfClass()
{
    return {[] { return myAppMainPanel->getStackSubPanelByClass(typeid(T)); }, [] { return T::kept(); }};
}

// A page kind that nothing keeps once it left the stack: it is made anew at the next opening.
template <typename T> SinglePage stackedPageOfClass()
{
    return {[] { return myAppMainPanel->getStackSubPanelByClass(typeid(T)); },
            []() -> std::shared_ptr<MyStackSubPanel> { return nullptr; }};
}

enum class Forwarded { None, Stacked, Kept, Pushed };

Forwarded bringForward(const SinglePage &kind, const QString &route, MyRouteArguments routeArguments = nullptr)
{
    if (!myAppMainPanel)
        return Forwarded::None;
    if (const auto page = kind.stacked()) {
        myAppMainPanel->closeStackSubPanelsAfter(page.get());
        return Forwarded::Stacked;
    }
    if (const auto kept = kind.kept()) {
        SpecUtil::showCustomPanel(kept);
        return Forwarded::Kept;
    }
    push(route, std::move(routeArguments));
    return Forwarded::Pushed;
}

void pause()
{
    if (myAppMainPanel)
        myAppMainPanel->pausePlay();
}

// The minimum set of modules must be there before pages that search or play across modules.
void minimumCheck(const Action &next)
{
    const auto site = MyDownloadSite::getDownloadSiteForModuleCode(QString());
    if (site && MyDownloadStatus(site).mustDownload(u"MIN"_s))
        AppUIUtil::runWithDownloadCheck([next] { MyUtil::post(guarded(next)); }, nullptr, u"MIN"_s, false);
    else
        next();
}

QStringList installedModuleCodes()
{
    QStringList codes;
    for (const auto &db : MyDbUtil::getDbs(false))
        codes += db->getModuleCode().value_or(QString());
    return codes;
}

void learningRowsCheck(const Action &next)
{
    if (!AppUIUtil::updateLearningRowsWhenNeeded(guarded(next)))
        next();
}

void checkedOpen(bool withPause, const Action &open)
{
    MyUtil::runReportingErrors([withPause, open] {
        if (withPause)
            pause();
        minimumCheck([open] { learningRowsCheck(guarded(open)); });
    });
}

// Opens the add-to-list page once the learner chose the own list.
class AddToChosenList : public MyCategoryChooserInterface {
public:
    explicit AddToChosenList(std::shared_ptr<MyCategoryChooserInterface> listener) : m_listener(std::move(listener)) {}
    void categoryChooserInterface(const Text &categoryCode, const Text &, const Text &wordCode, const Text &word,
                                  const Text &meaning, const Text &, const Text &, const Value &) override
    {
        MyUtil::runReportingErrors([&] {
            AppUIUtil::openSearchAddToCustomCategorySubPanel(m_listener, categoryCode, wordCode, word, meaning);
        });
    }

private:
    std::shared_ptr<MyCategoryChooserInterface> m_listener;
};

} // namespace

bool AppUIUtil::updateLearningRowsWhenNeeded(Action afterUpdate)
{
    const QStringList codes = installedModuleCodes();
    const bool needed = std::any_of(codes.begin(), codes.end(),
                                    [](const QString &code) { return MyLearnUtil::checkAndUpdateCurrentDb(code, false); });
    if (!needed)
        return false;
    detach(MyProgressDialog(MyProgressDialog::PlainTask([codes, afterUpdate = std::move(afterUpdate)] {
               for (const QString &code : codes)
                   MyLearnUtil::checkAndUpdateCurrentDb(code, true);
               MyUtil::post(afterUpdate);
           }))
               .thread_run());
    return true;
}

void AppUIUtil::openAndLoadModuleSubPanel() { bringForward(pageOfClass<MyModuleSubPanel>(), u"/module"_s); }

void AppUIUtil::openAndLoadCategorySubPanel()
{
    bringForward(pageOfClass<MyCategorySubPanel>(), u"/category"_s, arguments({{u"module_code"_s, u"CUSTOM"_s}}));
}

void AppUIUtil::openAndLoadModuleCategorySubPanel(const QString &moduleCode)
{
    const Action backToModules = guarded(openAndLoadModuleSubPanel);
    const Action open = guarded([moduleCode] { push(u"/module_category"_s, arguments({{u"module_code"_s, moduleCode}})); });
    const QString ownCode = moduleCode == u"CUSTOM"_s ? QString() : moduleCode;
    const Action moduleCheck = guarded([open, backToModules, ownCode] {
        runWithDownloadCheck(open, backToModules, ownCode, true);
    });
    if (MyDbUtil::isA1A2B1B2TOURECON(moduleCode))
        moduleCheck();
    else
        runWithDownloadCheck(moduleCheck, backToModules, u"MIN"_s, true);
}

void AppUIUtil::openAndLoadSearchSubPanel(Action action, bool focus)
{
    checkedOpen(true, [action, focus] {
        // The first opening: the page is set up, focused, then the caller's search runs.
        const Action runAfterOpen = [action, focus] {
            MySearchSubPanel *page = MySearchSubPanel::mySearchSubPanel;
            if (page && !MySearchSubPanel::isDictionaryInstalled())
                page->operation_set_searchInExternalDictionariesCheckBox_checked(false);
            MyUtil::post(guarded([action, focus] {
                if (MySearchSubPanel *shown = MySearchSubPanel::mySearchSubPanel; shown && focus)
                    shown->searchEditTextX.requestFocus();
                if (focus)
                    SpecUtil::showKeyboard(nullptr);
                if (action)
                    action();
            }));
        };
        const SinglePage searchPage = pageOfClass<MySearchSubPanel>();
        switch (bringForward(searchPage, u"/search"_s, arguments({{u"runAfterOpen"_s, MyRunnable::of(runAfterOpen)}}))) {
        case Forwarded::Kept:
            if (action)
                action();
            break;
        case Forwarded::Stacked:
            // The caller asked for a search: run it on the page now in front.
            if (action && myAppMainPanel && myAppMainPanel->isLastStackSubPanel(searchPage.stacked().get()))
                MyUtil::post(guarded(action));
            break;
        case Forwarded::None:
        case Forwarded::Pushed:
            break;
        }
    });
}

void AppUIUtil::openAndLoadSearchSharedSubPanel()
{
    checkedOpen(false, [] { bringForward(stackedPageOfClass<MySearchSharedSubPanel>(), u"/search_shared"_s); });
}

void AppUIUtil::openAndLoadGameHistorySubPanel()
{
    checkedOpen(true, [] { bringForward(pageOfClass<MyGameHistorySubPanel>(), u"/game_history"_s); });
}

void AppUIUtil::openAndLoadGameStudentSubPanel(int64_t gameId)
{
    checkedOpen(true, [gameId] {
        push(u"/game_student"_s,
             arguments({{u"game_id"_s, Value(static_cast<long long>(gameId))}, {u"againstComputerOpponents"_s, false}}));
    });
}

void AppUIUtil::startLearnStartSubPanel(const MyModuleCategorySubCategory &selection)
{
    const QString moduleCode = selection.moduleCode().value_or(QString());
    const Action open = guarded([selection] {
        startLearnStartSubPanel2(selection, std::make_shared<MyLearnProperties>(), nullptr, false);
    });
    if (moduleCode == u"CUSTOM"_s) {
        // Own lists need no server: a base-data download that is given up or cannot be made
        // leaves what is installed, and the page opens with it.
        runWithDownloadCheck(open, open, u"MIN"_s, true);
        return;
    }
    if (!MyDbUtil::getWordDb(moduleCode)) {
        MyUtil::msgError2(MyUtil::fordit2(u"No_files_are_downloaded_for_the_selected_module_"_s) + u" "_s + moduleCode);
        return;
    }
    open();
}

void AppUIUtil::startLearnStartSubPanel2(const MyModuleCategorySubCategory &selection,
                                         std::shared_ptr<MyLearnProperties> learnProperties,
                                         Action goToParametersPanelSaveRunnable, bool guidedMode)
{
    push(u"/learn_start"_s,
         arguments({{u"moduleCategorySubCategory"_s,
                     MyObjectBox<MyModuleCategorySubCategory>::of(std::make_shared<MyModuleCategorySubCategory>(selection))},
                    {u"learnProperties"_s, MyObjectBox<MyLearnProperties>::of(std::move(learnProperties))},
                    {u"goToParametersPanelSaveRunnable"_s,
                     goToParametersPanelSaveRunnable ? MyRunnable::of(std::move(goToParametersPanelSaveRunnable)) : Value()},
                    {u"guidedMode"_s, guidedMode}}));
}

void AppUIUtil::openGameTeacherSubPanel(const MyModuleCategorySubCategory &selection,
                                        const std::optional<Date> &expirationDateTime, bool againstComputerOpponents,
                                        const std::optional<QString> &categoryImageUrl,
                                        const std::optional<QString> &categoryLang1,
                                        const std::optional<QString> &categoryLang2,
                                        const std::optional<QString> &categoryIsQuiz,
                                        const std::optional<QString> &categoryQuizHeaderXml,
                                        const Value::VectorPtr &playItemWordCodeV)
{
    push(u"/game_teacher"_s,
         arguments({{u"moduleCategorySubCategory"_s,
                     MyObjectBox<MyModuleCategorySubCategory>::of(std::make_shared<MyModuleCategorySubCategory>(selection))},
                    {u"expirationDateTime"_s, expirationDateTime ? Value(*expirationDateTime) : Value()},
                    {u"againstComputerOpponents"_s, againstComputerOpponents},
                    {u"category_image_url"_s, categoryImageUrl},
                    {u"category_lang1"_s, categoryLang1},
                    {u"category_lang2"_s, categoryLang2},
                    {u"category_is_quiz"_s, categoryIsQuiz},
                    {u"category_quiz_header_xml"_s, categoryQuizHeaderXml},
                    {u"playItemWordCodeV"_s, playItemWordCodeV ? Value(playItemWordCodeV) : Value()}}));
}

void AppUIUtil::openLearnPlaySubPanel(Action runAfterOpen) { pushWithRunAfterOpen(u"/play"_s, std::move(runAfterOpen)); }

void AppUIUtil::openLearnChooseSubPanel(Action runAfterOpen)
{
    pushWithRunAfterOpen(u"/learn_choose"_s, std::move(runAfterOpen));
}

void AppUIUtil::openLearnWriteSubPanel(Action runAfterOpen)
{
    pushWithRunAfterOpen(u"/learn_write"_s, std::move(runAfterOpen));
}

void AppUIUtil::openLearnPairSubPanel(Action runAfterOpen)
{
    pushWithRunAfterOpen(u"/learn_pair"_s, std::move(runAfterOpen));
}

void AppUIUtil::openLearnTellSubPanel(Action runAfterOpen)
{
    pushWithRunAfterOpen(u"/learn_tell"_s, std::move(runAfterOpen));
}

void AppUIUtil::openLearnRecognizerSubPanel(Action runAfterOpen)
{
    MyUtil::checkPermissionAsyncAndRun_RECORD_AUDIO(
        guarded([runAfterOpen] { openLearnRecognizerSubPanel2(runAfterOpen); }),
        [] { MyUtil::myToast(MyUtil::fordit2(u"Error"_s)); });
}

void AppUIUtil::openLearnRecognizerSubPanel2(Action runAfterOpen)
{
    pushWithRunAfterOpen(u"/learn_rec"_s, std::move(runAfterOpen));
}

void AppUIUtil::openAndLoadLearnMessageSubPanel(const QString &title, const QString &description,
                                                const QString &imageUrl)
{
    push(u"/learn_message"_s, arguments({{u"title"_s, title}, {u"description"_s, description}, {u"image_url"_s, imageUrl}}));
}

void AppUIUtil::openAndLoadLearnCountDownSubPanel() { push(u"/learn_countdown"_s, arguments({})); }

void AppUIUtil::openCategoryEditSubPanel(Action runAfterOpen) { pushWithRunAfterOpen(u"/edit"_s, std::move(runAfterOpen)); }

void AppUIUtil::openDownloadSharedSubPanel(Action runAfterOpen)
{
    pushWithRunAfterOpen(u"/download_shared"_s, std::move(runAfterOpen));
}

void AppUIUtil::openImageSearchSubPanel(const QString &word, const std::shared_ptr<MyObject> &listener)
{
    if (!myAppMainPanel)
        return;
    const QString cleaned = MyWordData::getWordWithoutSquareBrackets(MyWordData::getWordWithoutBraces(word));
    push(u"/image_search"_s,
         arguments({{u"lang"_s, QString()}, {u"word"_s, cleaned}, {u"imageSelectRunnable"_s, Value(listener)}}));
}

void AppUIUtil::openSearchAddToCustomCategorySubPanel(std::shared_ptr<MyCategoryChooserInterface> listener,
                                                      const std::optional<QString> &categoryCode,
                                                      const std::optional<QString> &wordCode,
                                                      const std::optional<QString> &word,
                                                      const std::optional<QString> &meaning)
{
    if (MyUtilEquality::isEmpty(Value(categoryCode))) {
        MyLearnUtil::categoryCustomChooser(wordCode, word, meaning, std::make_shared<AddToChosenList>(std::move(listener)));
        return;
    }
    pushWithRunAfterOpen(u"/add_custom_category"_s, [listener, categoryCode, wordCode, word, meaning] {
        if (const auto page = mySearchAddToCustomCategorySubPanel.lock())
            page->loadSearchAddToCustomCategorySubPanel(listener, categoryCode, wordCode, word, meaning);
    });
}
