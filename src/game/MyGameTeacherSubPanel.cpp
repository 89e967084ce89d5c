#include "game/MyGameTeacherSubPanel.h"

#include "MyAppMainPanel.h"
#include "downloadimage/MyImageDownload.h"
#include "game/MyGameHistorySubPanel.h"
#include "learn/MyLearnHeaderPicture.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutil/MyProgressDialog.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int minPictureHeight = 150;
constexpr int contentWidth = 550;

} // namespace

MyGameTeacherSubPanel::MyGameTeacherSubPanel(MyAppMainPanel &mainPanel, bool student)
    : isStudent(student), actionBarColor(MyColor::MyBlue4),
      moduleCategorySubCategory(MyModuleCategorySubCategory::empty()),
      learnPanelInputs(std::make_shared<MyLearnPanelInputs>()),
      learnProperties(std::make_shared<MyLearnProperties>()), m_mainPanel(mainPanel)
{
    ImageSource::registerAssets();
    const std::pair<View *, const char16_t *> named[] = {
        {&imageImageView, u"imageImageView"},
        {&categoryItemTitleTextView, u"categoryItemTitleTextView"},
        {&categoryItemSubtitleTextView, u"categoryItemSubtitleTextView"},
        {&taskTimeTextView, u"taskTimeTextView"},
        {&taskCountMinusButton, u"taskCountMinusButton"},
        {&taskCountTextView, u"taskCountTextView"},
        {&taskCountPlusButton, u"taskCountPlusButton"},
        {&expirationDateTimeLinearLayout, u"expirationDateTimeLinearLayout"},
        {&expirationDateButton, u"expirationDateButton"},
        {&expirationTimeButton, u"expirationTimeButton"},
        {&maxPlayerCountLinearLayout, u"maxPlayerCountLinearLayout"},
        {&maxPlayerCountTextView, u"maxPlayerCountTextView"},
        {&taskTypeLinearLayout, u"taskTypeLinearLayout"},
        {&learnChooseDizeRadioButton, u"learnChooseDizeRadioButton"},
        {&learnChooseHuenRadioButton, u"learnChooseHuenRadioButton"},
        {&learnPairRadioButton, u"learnPairRadioButton"},
        {&learnWriteRadioButton, u"learnWriteRadioButton"},
        {&imageRecognitionCheckBox, u"imageRecognitionCheckBox"},
        {&recognizingHeardWordsCheckBox, u"recognizingHeardWordsCheckBox"},
        {&optionsLinearLayout, u"optionsLinearLayout"},
        {&needStudentLoginCheckBox, u"needStudentLoginCheckBox"},
        {&createGameButton, u"createGameButton"},
        {&gamePinLinearLayout, u"gamePinLinearLayout"},
        {&gamePinMessageTextView, u"gamePinMessageTextView"},
        {&gamePinTextView, u"gamePinTextView"},
        {&gamePlayerCountLinearLayout, u"gamePlayerCountLinearLayout"},
        {&gamePlayerCountTextView, u"gamePlayerCountTextView"},
        {&gamePlayerCountTextTextView, u"gamePlayerCountTextTextView"},
        {&gameResultCountLinearLayout, u"gameResultCountLinearLayout"},
        {&gameResultCountTextView, u"gameResultCountTextView"},
        {&gameResultCountTextTextView, u"gameResultCountTextTextView"},
        {&gamePlayersLinearLayout, u"gamePlayersLinearLayout"},
        {&gameStartButton, u"gameStartButton"},
        {&gameInviteMessageTextView, u"gameInviteMessageTextView"},
        {&gameInviteShareButton, u"gameInviteShareButton"},
        {&gameScoreMessageTextView, u"gameScoreMessageTextView"},
        {&gameScoreTextView, u"gameScoreTextView"},
        {&gameScoreTextTextView, u"gameScoreTextTextView"},
    };
    for (const auto &[view, id] : named)
        view->id = QString::fromUtf16(id);
    contentLinearLayout.layout_width = contentWidth;
    try {
        playMp3 = std::make_shared<MyPlayMp3>(this, u".testT1.mp3"_s, u".testT2.mp3"_s);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

MyGameTeacherSubPanel::~MyGameTeacherSubPanel()
{
    for (const Scheduler::TimerId id : m_scheduled)
        PlatformRegistry::scheduler().cancel(id);
    if (playMp3)
        playMp3->listener = nullptr;
}

void MyGameTeacherSubPanel::initState()
{
    RadioButton::setGroup(
        {&learnChooseDizeRadioButton, &learnChooseHuenRadioButton, &learnPairRadioButton, &learnWriteRadioButton});
    guarded([this] {
        if (isStudent)
            loadGameStudentMainLayout();
        else
            loadGameTeacherMainLayout();
    });
}

MyStackMainPanel *MyGameTeacherSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyGameTeacherSubPanel::rebuild()
{
    if (hasState())
        state().setState();
}

void MyGameTeacherSubPanel::setWindow(const QString &type, const QString &titleKey)
{
    windowType = type;
    curTitle = tr(titleKey);
    actionBarColor = MyColor::MyBlue4;
    fillStackSubPanelTitleLayout();
}

bool MyGameTeacherSubPanel::isGone() const { return m_closed || !hasState() || !state().isMounted(); }

void MyGameTeacherSubPanel::guarded(const std::function<void()> &action)
{
    const auto keep = shared_from_this();
    MyUtil::runReportingErrors(action);
}

std::function<void()> MyGameTeacherSubPanel::whileOpen(std::function<void()> action)
{
    return [weak = weak_from_this(), this, action = std::move(action)] {
        const auto keep = weak.lock();
        if (keep && !isGone())
            MyUtil::runReportingErrors(action);
    };
}

QCoro::Task<> MyGameTeacherSubPanel::reportingFailure(std::shared_ptr<MyGameTeacherSubPanel> keep,
                                                      std::function<QCoro::Task<>()> work)
{
    try {
        co_await work();
    } catch (...) {
        if (!keep->isGone())
            showRequestFailure(std::current_exception());
    }
}

void MyGameTeacherSubPanel::runInProgress(std::function<QCoro::Task<>()> work)
{
    auto keep = std::static_pointer_cast<MyGameTeacherSubPanel>(shared_from_this());
    MyProgressDialog progress{MyProgressDialog::AsyncTask{[keep = std::move(keep), work = std::move(work)] {
        return reportingFailure(keep, work);
    }}};
    detach(progress.thread_run());
}

void MyGameTeacherSubPanel::schedule(std::function<void()> step, int64_t delayMs)
{
    const Scheduler::TimerId id = PlatformRegistry::scheduler().postDelayed(whileOpen(std::move(step)), delayMs);
    m_scheduled.push_back(id);
}

void MyGameTeacherSubPanel::activateSubPanel()
{
    // The exercise has closed: its result is handled once; "Again" retries a failed upload.
    if (windowType == u"START"_s && isStudent && m_runToFinish) {
        m_runToFinish = false;
        guarded([this] { gameStudentFinished(); });
        return;
    }
    // Steps that a covering page interrupted (a paused wait, or a step that found the page
    // covered) wait in the queue; they go on from there. A stopped player has an empty queue.
    if (!playMp3 || playMp3->operationV.empty() || !m_mainPanel.isMyGameTeacherSubPanelLastOpened())
        return;
    if (m_playerResting || playMp3->isStopped()) {
        m_playerResting = false;
        playMp3->startAndPlayNext();
    }
}

QCoro::Task<> MyGameTeacherSubPanel::closeSubPanel()
{
    const auto keep = shared_from_this();
    m_closed = true;
    if (const auto history = MyGameHistorySubPanel::kept())
        history->mustRefresh = true;
    if (showsSpecMenu())
        MyAppMainPanel::specMenu().image.reset();
    for (const Scheduler::TimerId id : m_scheduled)
        PlatformRegistry::scheduler().cancel(id);
    m_scheduled.clear();
    if (playMp3) {
        co_await playMp3->stopPlay();
        playMp3->deleteTestFiles();
        playMp3->listener = nullptr;
    }
}

bool MyGameTeacherSubPanel::canCloseSubPanel()
{
    if (windowType == u"MAIN"_s || openedFromHistory || againstComputerOpponents)
        return true;
    QString message = tr(u"Are_you_sure_you_want_to_go_back_"_s);
    const bool studentAfterPlay =
        isStudent && (windowType == u"RESULT"_s || windowType == u"SCORE"_s || windowType == u"ANALYZER"_s);
    if (studentAfterPlay)
        message += u"\n"_s + tr(u"You_can_view_the_game_results_again_later_by_logging_in_with_the_same_game_ID_"_s);
    else if (!isStudent)
        message += u"\n"_s
                   + tr(isHomeworkGame() ? u"You_can_view_the_results_from_your_game_history_later_"_s
                                         : u"If_you_quit_now__the_game_will_be_interrupted_"_s);
    MyUtil::msgYesNo(QString(), message, whileOpen([this] {
                         if (isStudent) {
                             // The page stays, ready for another game.
                             loadGameStudentMainLayout(false);
                         } else if (m_mainPanel.isLastStackSubPanel(this)) {
                             m_mainPanel.goBack(false);
                         }
                     }),
                     nullptr, tr(u"Yes"_s), tr(u"No"_s));
    return false;
}

void MyGameTeacherSubPanel::changeOrientation(bool) { contentLinearLayout.layout_width = contentWidth; }

void MyGameTeacherSubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    ImageButton &special = MyAppMainPanel::specMenu();
    const bool refill = showsSpecMenu();
    // The picture goes with the command: another page's add sign must not show it.
    special.image = refill ? std::optional(SpecUtil::getAssetImage(u"icon_actionbar_replay_once"_s)) : std::nullopt;
    m_mainPanel.setTitleLayout(curTitle, refill ? std::vector<ImageButton *>{&special} : std::vector<ImageButton *>{},
                               actionBarColor, true);
}

void MyGameTeacherSubPanel::playNextPlus()
{
    if (!playMp3 || playMp3->isStopped())
        return;
    if (!m_mainPanel.isMyGameTeacherSubPanelLastOpened()) {
        m_playerResting = true;
        return;
    }
    // A wait asks for the next step when it ends; a step of the page's own goes on at once.
    const bool ownStep = !playMp3->operationV.empty() && playMp3->operationV.elementAt(0).as<MyRunnable>();
    MyLearnUtil::interpretNextPlayOperation(*playMp3);
    if (ownStep)
        playMp3->playNext();
}

QString MyGameTeacherSubPanel::getGameName() const
{
    const auto moduleCode = moduleCategorySubCategory.moduleCode();
    QString name;
    if (moduleCode != u"CUSTOM"_s)
        name = MyLearnUtil::getModuleName(moduleCode) + u" / "_s;
    name += moduleCategorySubCategory.categoryName().value_or(QString());
    const QString sub = moduleCategorySubCategory.subCategoryCode().value_or(QString());
    if (!sub.isEmpty())
        name += u" / "_s + sub;
    return name;
}

QString MyGameTeacherSubPanel::getGamePinText2(const Text &pin)
{
    const QString text = pin.value_or(QString());
    if (text.size() < 5)
        return text;
    return text.left(3) + QChar(0x2009) + text.mid(3);
}

void MyGameTeacherSubPanel::fillImageImageView()
{
    QSize size = MyLearnHeaderPicture::size(*this);
    size.setHeight(std::max(size.height(), minPictureHeight));
    SpecUtil::setLayoutWidthHeight(imageLinearLayout, size.width(), size.height());
    const ImageSource builtIn = AppUIUtil::getCategoryResId(moduleCategorySubCategory.categoryCode());
    if (categoryImageUrl.value_or(QString()).isEmpty()) {
        // The built-in pictures are square drawings: shown whole in the middle of the strip.
        SpecUtil::setLayoutWidthHeight(imageImageView, size.height(), size.height());
        imageImageView.image = builtIn;
        return;
    }
    SpecUtil::setLayoutWidthHeight(imageImageView, size.width(), size.height());
    MyImageDownload::downloadAndFillImage(&imageImageView, categoryImageUrl, builtIn, size.width(), size.height(),
                                          hasState() ? &state() : nullptr);
}
