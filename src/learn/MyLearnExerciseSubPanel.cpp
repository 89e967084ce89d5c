#include "learn/InOneTransaction.h"
#include "learn/MyLearnExerciseSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ImageSource.h"
#include "util/MyDataStore.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilEquality.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

const QString exerciseRoutes[] = {u"/play"_s,        u"/learn_tell"_s, u"/learn_rec"_s,
                                  u"/learn_choose"_s, u"/learn_pair"_s, u"/learn_write"_s};

// The top page when it is the newest object of its exercise screen class.
MyLearnExerciseSubPanel *topExercisePage(const MyAppMainPanel &main)
{
    const auto top = main.getLastStackSubPanel();
    auto *page = dynamic_cast<MyLearnExerciseSubPanel *>(top.get());
    if (!page || MyLearnExerciseHandOver::current(page->route()).get() != page)
        return nullptr;
    return page;
}

} // namespace

MyLearnExerciseSubPanel::MyLearnExerciseSubPanel(MyAppMainPanel &mainPanel, QString route, QString tempFileName1,
                                                 QString tempFileName2)
    : mainPanel(mainPanel), learnProperties(std::make_shared<MyLearnProperties>()),
      learnPanelInputs(std::make_shared<MyLearnPanelInputs>()), m_route(std::move(route))
{
    ImageSource::registerAssets();
    playStopButton.id = u"playStopButton"_s;
    playStopButton.setImageResource(SpecUtil::getAssetImage(u"icon_play_play.png"_s));
    try {
        playMp3 = playerMaker ? playerMaker(this, tempFileName1, tempFileName2)
                              : std::make_shared<MyPlayMp3>(this, tempFileName1, tempFileName2);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

MyLearnExerciseSubPanel::~MyLearnExerciseSubPanel()
{
    if (playMp3)
        playMp3->listener = nullptr;
}

void MyLearnExerciseSubPanel::markAllForRefresh()
{
    for (const QString &route : exerciseRoutes)
        if (const auto page = instanceOf<MyLearnExerciseSubPanel>(route))
            page->mustRefresh = true;
}

namespace {

bool isExercisePageOnTop(const MyAppMainPanel &main) { return topExercisePage(main) != nullptr; }

void runExercisePageMenu()
{
    if (myAppMainPanel)
        if (MyLearnExerciseSubPanel *page = topExercisePage(*myAppMainPanel))
            page->operation_OTHER_MENU();
}

} // namespace

// Once in the tool bar's list, also after a test emptied it.
void MyLearnExerciseSubPanel::registerMenuButton()
{
    using IsOnTop = bool (*)(const MyAppMainPanel &);
    auto &commands = MyAppMainPanel::otherMenuCommands;
    const bool registered = std::any_of(commands.begin(), commands.end(), [](const MyAppMainPanel::TopPageCommand &c) {
        const IsOnTop *target = c.isOnTop.target<IsOnTop>();
        return target && *target == &isExercisePageOnTop;
    });
    if (!registered)
        commands.push_back({&isExercisePageOnTop, &runExercisePageMenu});
}

// --- panel stack

void MyLearnExerciseSubPanel::initState()
{
    if (!playMp3) {
        goBackWhenNoPlayer();
        return;
    }
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(u"runAfterOpen"_s))
        MyUtil::runReportingErrors(MyRunnable::from(arguments->get(u"runAfterOpen"_s)));
}

// The missing player was reported when the page was made; every step of the page needs it.
void MyLearnExerciseSubPanel::goBackWhenNoPlayer()
{
    MyUtil::postDelayed(whileOpen([this] {
                            if (isScreenOnTop())
                                mainPanel.goBack(false);
                        }),
                        0);
}

MyStackMainPanel *MyLearnExerciseSubPanel::getStackMainPanel() { return &mainPanel; }

QString MyLearnExerciseSubPanel::titlePrefix() const { return tr(u"Game"_s) + u" - "_s; }

QString MyLearnExerciseSubPanel::screenTitle() const { return titlePrefix() + panelTitle; }

bool MyLearnExerciseSubPanel::menuShown() const { return !(hidesMenuInGame() && learnProperties->gameMode); }

void MyLearnExerciseSubPanel::fillStackSubPanelTitleLayout()
{
    if (!mainPanel.isLastStackSubPanel(this))
        return;
    ImageButton &menu = MyAppMainPanel::otherMenu();
    menu.tooltipText = tr(u"Menu"_s);
    std::vector<ImageButton *> shown;
    if (menuShown())
        shown.push_back(&menu);
    mainPanel.setTitleLayout(screenTitle(), shown);
    SpecUtil::setActionBarColorResource();
    SpecUtil::showActionBar();
}

void MyLearnExerciseSubPanel::checkRefreshSubPanel()
{
    if (mainPanel.refreshAll || mustRefresh)
        refreshSubPanel();
}

void MyLearnExerciseSubPanel::refreshSubPanel()
{
    MyLanguageUtil::getCurLanguageCode();
    MyLanguageUtil::setResourceLanguage();
    mustRefresh = false;
}

QCoro::Task<> MyLearnExerciseSubPanel::deactivateSubPanel()
{
    if (playMp3 && playMp3->isPlaying())
        co_await playMp3->pausePlay();
}

QCoro::Task<> MyLearnExerciseSubPanel::closeSubPanel()
{
    m_closed = true;
    if (playMp3) {
        co_await playMp3->stopPlay();
        playMp3->deleteTestFiles();
        playMp3->listener = nullptr;
    }
    mainPanel.mustRefreshAll();
    MyUtil::runReportingErrors([] { AppUtil::getSysDataDb().updateLearnStatCloseAll(); });
    co_await lastCloseStep();
}

bool MyLearnExerciseSubPanel::isScreenOnTop() const { return mainPanel.isLastStackSubPanel(this); }

// --- player callbacks

void MyLearnExerciseSubPanel::startPlayPlus()
{
    playStopButton.setImageResource(SpecUtil::getAssetImage(u"icon_play_pause.png"_s));
    redraw();
}

void MyLearnExerciseSubPanel::showPlayButtonPicture()
{
    const bool queueEmpty = !playMp3 || playMp3->operationV.empty();
    playStopButton.setImageResource(
        SpecUtil::getAssetImage(queueEmpty ? u"icon_play_forward.png"_s : u"icon_play_play.png"_s));
    redraw();
}

void MyLearnExerciseSubPanel::pausePlayPlus() { showPlayButtonPicture(); }

void MyLearnExerciseSubPanel::stopPlayPlus() { showPlayButtonPicture(); }

// --- starts

void MyLearnExerciseSubPanel::startFromLearnStart(const MyLearnExerciseStart &start)
{
    if (start.session)
        learnProperties = start.session;
    loadStandalone(start.selection ? *start.selection : learnProperties->moduleCategorySubCategory);
}

MyDataStorePtr MyLearnExerciseSubPanel::getRoundRows(const MyLearnProperties &session)
{
    return AppUtil::getSysDataDb().getLearnWords3(session.moduleCategorySubCategory, Text(), session.displayFilters(),
                                                  true, 0);
}

MyVector<QString> MyLearnExerciseSubPanel::getRoundWordCodes(const MyLearnProperties &session, bool thin)
{
    return session.makePlayItemWordCodeV(*getRoundRows(session), thin);
}

void MyLearnExerciseSubPanel::startStandalone(const MyModuleCategorySubCategory &selection)
{
    learnProperties->moduleCategorySubCategory = selection;
    learnProperties->langEn.reset();
    learnProperties->langHu.reset();
    curPlayItemIndex = -1;
    curWordCode = QString();
    playMp3->operationV.removeAllElements();
    learnPanelInputs->clear();
    for (const QString &code : roundWordCodes())
        learnPanelInputs->wordCodeV->add(code);
    if (!learnPanelInputs->wordCodeV->empty()) {
        loadPanel3();
        return;
    }
    // Back first: the message would otherwise open above this page and go with it.
    detach(stopAndGoBack(true));
    MyUtil::msgInfo(tr(u"No__more__suitable_words_in_this_word_list_for_the_selected_terms_"_s));
}

QCoro::Task<> MyLearnExerciseSubPanel::stopAndGoBack(bool ask)
{
    const auto keep = shared_from_this();
    co_await playMp3->stopPlay();
    if (!m_closed && isScreenOnTop())
        mainPanel.goBack(ask);
}

void MyLearnExerciseSubPanel::startEmbedded(std::shared_ptr<MyLearnProperties> properties,
                                            std::shared_ptr<MyLearnPanelInputs> inputs)
{
    learnProperties = std::move(properties);
    learnPanelInputs = std::move(inputs);
    curPlayItemIndex = -1;
    curWordCode = QString();
    if (playMp3)
        playMp3->operationV.removeAllElements();
    playThenGoBack = true;
    loadPanel3();
}

QCoro::Task<> MyLearnExerciseSubPanel::rePlay()
{
    if (playThenGoBack) {
        co_await stopAndGoBack(endOfEmbeddedRunAsks());
        co_return;
    }
    MyUtil::myToast(tr(u"Restart"_s) + u" ..."_s);
    loadStandalone(learnProperties->moduleCategorySubCategory);
}

// --- script

void MyLearnExerciseSubPanel::interpretHead()
{
    if (!playMp3 || playMp3->isStopped() || !isScreenOnTop())
        return;
    MyPlayMp3 &player = *playMp3;
    if (player.operationV.empty()) {
        loadNext();
        return;
    }
    const Value item = player.operationV.elementAt(0);
    player.operationV.removeAt(0);
    if (item.kind() == Value::Kind::Bytes) {
        detach(player.playMp3Bytes(item.toBytes()));
        return;
    }
    if (!item.isText()) {
        player.playNext();
        return;
    }
    const QString &token = item.toText();
    if (token.startsWith(u"WAIT:"_s)) {
        MyLearnUtil::operation_PLAY_WAIT(player, token);
    } else if (token.startsWith(u"BEGIN_LAYOUT_ANIMATIONS"_s) || token.startsWith(u"STOP_LAYOUT_ANIMATIONS"_s)) {
        player.playNext();
    } else if (token.startsWith(u"SPEAK"_s)) {
        MyLearnUtil::operation_speakTTS(player, token);
    } else if (token == u"DISPLAYED"_s) {
        if (writesDisplayStats())
            AppUtil::getSysDataDb().addToLearnWordDisplayed(curWordCode);
        player.playNext();
        writeDisplayedStat();
    } else if (interpretOwnToken(token)) {
    } else if (token == u"STOP"_s) {
        stopPlayPlus();
    }
    // Any other text halts the script here.
}

void MyLearnExerciseSubPanel::writeDisplayedStat()
{
    if (writesDisplayStats())
        AppUtil::getSysDataDb().updateLearnStat(u"LEARN_DISPLAYED"_s, learnProperties->firstModuleCode(),
                                                learnProperties->firstCategoryCode(), curWordCode);
}

bool MyLearnExerciseSubPanel::takeStepToNextWord()
{
    return std::exchange(m_nextRequested, false) || learnProperties->withStepToNextWord;
}

// --- commands

QCoro::Task<> MyLearnExerciseSubPanel::operation_NEXT()
{
    const auto keep = shared_from_this();
    reportSkippedWord();
    co_await playMp3->stopPlay();
    afterNextStop();
    playMp3->operationV.removeAllElements();
    // One step of the event loop per word, so skipping many words neither nests nor blocks. The
    // next-word step moves on once, whatever WITHSTEPTONEXTWORD says.
    MyUtil::postDelayed(whileOpen([this] {
                            m_nextRequested = true;
                            playMp3->startAndPlayNext();
                        }),
                        0);
}

void MyLearnExerciseSubPanel::operation_PREVIOUS()
{
    previousRequested = true;
    detach(operation_NEXT());
}

void MyLearnExerciseSubPanel::operation_OTHER_MENU()
{
    if (!menuShown() || !playMp3)
        return;
    if (playMp3->isPlaying())
        detach(playMp3->pausePlay());
    MyAlert menu(tr(u"Special_operations"_s));
    menu.addButtonWithImage(tr(u"Search_in_dictionaries"_s), whileOpen([] { AppUIUtil::openAndLoadSearchSubPanel(); }));
    if (menuHasAddToList())
        menu.addButtonWithImage(tr(u"Add_to_your_own_word_list"_s),
                                whileOpen([this] { MyLearnUtil::operation_ADD_TO_LIST(curWordCode); }));
    menu.addButtonWithImage(tr(u"Previous"_s), whileOpen([this] { operation_PREVIOUS(); }));
    menu.addButtonWithImage(tr(u"Next"_s), whileOpen([this] { detach(operation_NEXT()); }));
    addWordMarkEntries(menu);
    menu.addButtonWithImage(tr(u"Other_settings___"_s), whileOpen([this] { operation_LEARN_PARAMETERS(); }));
    addEntriesAfterSettings(menu);
    menu.addCancelButton();
    menu.show();
}

void MyLearnExerciseSubPanel::addWordMarkEntries(MyAlert &menu)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (!curWordData || db.getLearnWordCheckedCount(curWordCode) != 0)
        return;
    if (db.isLearnWordKnown(curWordCode))
        menu.addButtonWithImage(tr(u"Unknown"_s), whileOpen([this] { operation_UNKNOWN_WORD(); }));
    else
        menu.addButtonWithImage(tr(u"Known"_s), whileOpen([this] { operation_KNOWN_WORD(); }));
}

void MyLearnExerciseSubPanel::operation_LEARN_PARAMETERS()
{
    detach(playMp3->pausePlay());
    // The start screen opens on the settings page of the session's mode and edits the session
    // itself; it runs the step once it stored the settings and closed.
    AppUIUtil::startLearnStartSubPanel2(learnProperties->moduleCategorySubCategory, learnProperties,
                                        whileOpen([this] { detach(afterLearnParametersSaved()); }),
                                        settingsInGuidedMode());
}

QCoro::Task<> MyLearnExerciseSubPanel::afterLearnParametersSaved()
{
    const auto keep = shared_from_this();
    co_await playMp3->stopPlay();
    if (!m_closed)
        replayAfterSettings();
}

void MyLearnExerciseSubPanel::operation_KNOWN_WORD() { markWord(true); }

void MyLearnExerciseSubPanel::operation_UNKNOWN_WORD() { markWord(false); }

// Only a word that was never checked moves between unknown and known here.
void MyLearnExerciseSubPanel::markWord(bool known)
{
    if (MyUtilEquality::isEmpty(Value(curWordCode)))
        return;
    const QString code = *curWordCode;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    // The level and the day's statistics land together or not at all; the checks read inside the
    // same transaction, which spares each read a lock of its own.
    bool marked = false;
    inOneTransaction(db, [&] {
        if (db.isLearnWordKnown(code) == known || db.getLearnWordCheckedCount(code) != 0)
            return;
        marked = true;
        if (known)
            MyKnownRules::levelUp(code);
        else
            MyKnownRules::levelDown(code);
        db.updateLearnStat(known ? u"LEARN_KNOWN"_s : u"LEARN_UNKNOWN"_s, learnProperties->firstModuleCode(),
                           learnProperties->firstCategoryCode(), code);
    });
    if (!marked)
        return;
    updateWordKnownImageView();
    redraw();
}

// --- helpers

std::function<void()> MyLearnExerciseSubPanel::whileOpen(std::function<void()> action)
{
    return [weak = weak_from_this(), this, action = std::move(action)] {
        const auto keep = weak.lock();
        if (keep && !m_closed)
            MyUtil::runReportingErrors(action);
    };
}

void MyLearnExerciseSubPanel::redraw()
{
    if (hasState())
        state().setState();
}
