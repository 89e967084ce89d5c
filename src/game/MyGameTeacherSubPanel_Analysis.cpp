// The answer analysis after the scoreboard: one card per question with the share of good answers,
// the own answer and, on a click, how the answers spread over the options; then the practice of
// the own weakest words and, for homework, filling the test again after it.

#include "game/MyGameTeacherSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyLearnProperties.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "textstyle/MyDocument.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr qsizetype practiceWordCount = 3;
constexpr int64_t maxRefills = 2;
const QRgb optionTrack = 0xFFE6E6E6;

} // namespace

void MyGameTeacherSubPanel::loadGameAnalyzerLayout()
{
    windowType = u"ANALYZER"_s;
    curTitle = tr(u"Game"_s) + u": "_s + getGamePinText();
    actionBarColor = MyColor::MyBlue4;
    fillStackSubPanelTitleLayout();
    categoryItemTitleTextView.setText(getGameName());
    categoryItemSubtitleTextView.setText(
        MyUtil::getNumberStr(taskCount, tr(u"_1_task"_s).toLower(), tr(u"_2_tasks"_s).toLower()));
    fillImageImageView();

    MyGameAnalysis::Game game;
    game.learnMode = learnProperties->learnMode;
    game.englishToMeaning = learnProperties->dizeWordMode;
    game.inputs = learnPanelInputs.get();
    game.nicknames = &finishedNicknameV;
    game.results = &finishedResultsV;
    if (isStudent)
        game.ownNickname = nickname;
    game.didNotAnswer = tr(u"Didn_t_answer"_s);
    game.typingError = tr(u"Typing_error"_s);
    const MyGameAnalysis analysis(game);
    // The widgets of the cards shown so far live until the next rebuild.
    for (auto &card : analyzerCards)
        m_spareCards.push_back(std::move(card));
    analyzerCards.clear();
    for (const MyGameAnalysis::Row &row : analysis.rows()) {
        auto card = std::make_unique<AnalyzerCard>();
        fillAnalyzerCard(*card, row, analysis.players());
        analyzerCards.push_back(std::move(card));
    }
    practiceWordV = analysis.practiceWords();

    analyzerCloseButton.setText(tr(u"Close"_s));
    analyzerCloseButton.setOnClickListener(whileOpen([this] { m_mainPanel.goBack(); }));
    analyzerPracticeButton.setText(tr(u"Practice"_s));
    analyzerPracticeButton.enabled = isStudent;
    analyzerPracticeButton.setVisibility(categoryIsQuiz == u"Y"_s ? View::GONE : View::VISIBLE);
    analyzerPracticeButton.setOnClickListener(whileOpen([this] { startStudentPractice(practiceWordV); }));
    if (playMp3)
        detach(playMp3->stopPlay());
}

void MyGameTeacherSubPanel::fillAnalyzerCard(AnalyzerCard &card, const MyGameAnalysis::Row &row, int64_t players)
{
    card.card.id = u"gameAnalyzerItem"_s;
    if (row.word->hasImage(0))
        MyImageDownload::displayImageFromWorddata(*row.word, 0, &card.image, hasState() ? &state() : nullptr);
    else
        card.image.image = SpecUtil::getAssetImage(u"icon_newimage"_s);
    card.question.setTextSpanned(MyDocument::fromHtml(row.question));
    card.ownAnswer.setVisibility(row.ownAnswer ? View::VISIBLE : View::GONE);
    if (row.ownAnswer) {
        card.ownAnswerText.setTextSpanned(MyDocument::fromHtml(*row.ownAnswer));
        card.ownAnswerImage.image = SpecUtil::getAssetImage(row.ownRight ? u"icon_ok"_s : u"icon_cancel"_s);
    }
    card.goodBar.value = MyGameAnalysis::barValue(row.good, players);
    card.goodBar.valueColor = MyColor::MyGreen3.rgba();
    card.goodBar.backgroundColor = MyColor::MyRed2.rgba();
    card.goodShare.setText(MyGameAnalysis::share(row.good, players));
    card.answerPanel.setVisibility(View::GONE);
    card.card.setOnClickListener(whileOpen([this, panel = &card.answerPanel] {
        panel->setVisibility(panel->visibility == View::GONE ? View::VISIBLE : View::GONE);
        rebuild();
    }));
    for (const MyGameAnalysis::Option &shown : row.options) {
        auto option = std::make_unique<AnalyzerOption>();
        option->text.setTextSpanned(MyDocument::fromHtml(shown.text));
        option->bar.value = MyGameAnalysis::barValue(shown.count, players);
        option->bar.valueColor = (shown.right ? MyColor::MyGreen3 : MyColor::MyRed2).rgba();
        option->bar.backgroundColor = optionTrack;
        option->share.setText(shown.count == 0 ? QString()
                                               : MyGameAnalysis::share(shown.count, players) + u" ("_s
                                                     + QString::number(shown.count) + u')');
        card.options.push_back(std::move(option));
    }
}

// --- the practice

void MyGameTeacherSubPanel::startStudentPractice(const MyVector<Value> &practiceWords)
{
    const QString module = moduleCategorySubCategory.moduleCode().value_or(QString());
    auto properties = std::make_shared<MyLearnProperties>();
    properties->fillParametersFromSavedParameters(u"LEARN"_s, module, true);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    properties->langEn = db.getLearnCategoryLang1(module, moduleCategorySubCategory.categoryCode());
    properties->langHu = db.getLearnCategoryLang2(module, moduleCategorySubCategory.categoryCode());
    if (!isHomeworkGame()) {
        properties->repeatEnWordCount = 0;
        properties->repeatHuWordCount = 0;
        properties->repeatEnExampleCount = 0;
        properties->repeatHuExampleCount = 0;
    }
    properties->withRepeat5 = false;
    properties->withGame5 = false;
    properties->gameMode = true;
    properties->againstComputerOpponents = againstComputerOpponents;
    properties->practiceMode = true;
    properties->moduleCategorySubCategory = MyModuleCategorySubCategory(
        std::nullopt, std::nullopt, moduleCategorySubCategory.categoryName(), std::nullopt);
    auto inputs = std::make_shared<MyLearnPanelInputs>();
    for (qsizetype i = 0; i < practiceWords.size() && i < practiceWordCount; ++i)
        inputs->wordCodeV->add(practiceWords.elementAt(i));
    isPractice = true;
    AppUIUtil::openLearnPlaySubPanel([properties, inputs] {
        MyUtil::runReportingErrors([&] {
            if (const auto page = MyLearnExerciseSubPanel::instanceOf<MyLearnPlaySubPanel>(u"/learn_play"_s))
                page->loadLearnPlayPanel2PlayThenGoBack(properties, inputs);
        });
    });
}

// --- filling the test again

bool MyGameTeacherSubPanel::showsSpecMenu() const
{
    return windowType == u"ANALYZER"_s && isStudent && isHomeworkGame() && categoryIsQuiz != u"Y"_s;
}

void MyGameTeacherSubPanel::operation_SPEC_MENU()
{
    if (windowType != u"ANALYZER"_s || !isStudent)
        return;
    const QString title = tr(u"Filling_test_again"_s);
    const auto own = std::find_if(finishedStudentDataV.begin(), finishedStudentDataV.end(), [](const auto &player) {
        return player.host1 == MyUtil::getHostName() && player.host2 == MyUtil::getHostName2();
    });
    if (own == finishedStudentDataV.end()) {
        MyUtil::msgError2(title, tr(u"You_can_only_re_fill_the_test_on_the_same_device_as_previously_completed_"_s));
        return;
    }
    if (own->resultCount >= maxRefills) {
        MyUtil::msgError2(title, tr(u"The_test_cannot_be_re_filled_more_than_once_"_s));
        return;
    }
    if (!isPractice) {
        MyUtil::msgError2(
            title, tr(u"There_has_been_no_practice_yet__The_test_can_only_be_filled_again_after_practice_"_s));
        return;
    }
    runInProgress([this] { return loadGame2(true); });
}
