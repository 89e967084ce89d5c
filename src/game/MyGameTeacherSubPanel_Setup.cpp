// The teacher's setup window: the number of tasks with its estimate, the deadline of homework,
// the task type and options; "Create_game" draws the questions, builds the game's session and
// creates the game on the server (a game against the computer needs no server).

#include "game/MyGameTeacherSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadshared/MySearchSharedThread.h"
#include "edit/MyQuizXml.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "platform/DateTimePicker.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/AppUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "util/MyDataStore.h"
#include "util/MyObjectBox.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilArray.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilDate.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int64_t poolLimit = 300;
constexpr int64_t longestDeadlineDays = 60;
constexpr int64_t latestPickableDays = 300;

} // namespace

struct MyGameTeacherSubPanel::TaskType {
    RadioButton MyGameTeacherSubPanel::*button;
    const char16_t *learnMode;
    bool dize;
    int64_t wrongAnswers;
    int64_t secondsPerTask;
};

const MyGameTeacherSubPanel::TaskType &MyGameTeacherSubPanel::taskTypeOf(const MyGameTeacherSubPanel &page)
{
    static const TaskType types[] = {
        {&MyGameTeacherSubPanel::learnChooseDizeRadioButton, u"LEARNCHOOSE", true, 3, 12},
        {&MyGameTeacherSubPanel::learnChooseHuenRadioButton, u"LEARNCHOOSE", false, 3, 12},
        {&MyGameTeacherSubPanel::learnPairRadioButton, u"LEARNPAIR", true, 4, 35},
        {&MyGameTeacherSubPanel::learnWriteRadioButton, u"LEARNWRITE", false, 0, 35},
    };
    for (const TaskType &type : types)
        if ((page.*type.button).isChecked())
            return type;
    return types[0];
}

void MyGameTeacherSubPanel::readRouteArguments()
{
    const MyRouteArguments arguments = state().arguments();
    const auto argument = [&arguments](const QString &key) {
        return arguments && arguments->containsKey(key) ? arguments->get(key) : Value();
    };
    const auto text = [&argument](const QString &key) -> Text {
        const Value value = argument(key);
        return value.isNull() ? Text() : Text(value.toString());
    };
    if (const auto selection = MyObjectBox<MyModuleCategorySubCategory>::from(argument(u"moduleCategorySubCategory"_s)))
        moduleCategorySubCategory = *selection;
    const Value deadline = argument(u"expirationDateTime"_s);
    expirationDateTime = deadline.isDate() ? std::optional<Date>(deadline.toDate()) : std::nullopt;
    const Value computer = argument(u"againstComputerOpponents"_s);
    againstComputerOpponents = computer.isBool() && computer.toBool();
    categoryImageUrl = text(u"category_image_url"_s);
    categoryLang1 = text(u"category_lang1"_s);
    categoryLang2 = text(u"category_lang2"_s);
    categoryIsQuiz = text(u"category_is_quiz"_s);
    categoryQuizHeaderXml = text(u"category_quiz_header_xml"_s);
    const Value words = argument(u"playItemWordCodeV"_s);
    playItemWordCodeV = words.isVector() ? words.toVector() : nullptr;
}

void MyGameTeacherSubPanel::loadGameTeacherMainLayout()
{
    readRouteArguments();
    setWindow(u"MAIN"_s, againstComputerOpponents ? u"Game_against_computer"_s : u"Create_a_group_game"_s);

    if (categoryIsQuiz.value_or(QString()).isEmpty())
        categoryIsQuiz = u"N"_s;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const auto categoryCode = moduleCategorySubCategory.categoryCode();
    if (!categoryCode.value_or(QString()).isEmpty()) {
        const auto rows = db.getLearnCategories(moduleCategorySubCategory.moduleCode(), categoryCode);
        if (rows->getRowCount() > 0) {
            categoryImageUrl = rows->getStringValueAt(0, u"image_url"_s);
            categoryIsQuiz = rows->getStringValueAt(0, u"is_quiz"_s).value_or(u"N"_s);
            categoryQuizHeaderXml = rows->getStringValueAt(0, u"quiz_header_xml"_s);
        }
    }

    wordCount = playItemWordCodeV ? playItemWordCodeV->size()
                                  : db.getLearnWordCountFromModuleCategorySubCategory(moduleCategorySubCategory);
    taskCount = std::min(taskCount, wordCount);
    increaseTaskCount(0);

    categoryItemTitleTextView.setText(getGameName());
    categoryItemSubtitleTextView.setText(QString::number(wordCount) + u' ' + tr(u"_word_s_"_s));
    fillImageImageView();

    taskCountMessageTextView.setText(tr(u"Number_of_tasks_"_s));
    const QString lang1 = categoryLang1.value_or(QString()).isEmpty()
                              ? db.getLearnCategoryLang1(moduleCategorySubCategory.moduleCode(), categoryCode)
                              : *categoryLang1;
    const QString lang2 = categoryLang2.value_or(QString()).isEmpty()
                              ? db.getLearnCategoryLang2(moduleCategorySubCategory.moduleCode(), categoryCode)
                              : *categoryLang2;
    learnChooseDizeRadioButton.setText(tr(u"Learn_by_choosing"_s) + u" ("_s + (lang1 + u'/' + lang2).toLower() + u')');
    learnChooseHuenRadioButton.setText(tr(u"Learn_by_choosing"_s) + u" ("_s + (lang2 + u'/' + lang1).toLower() + u')');
    learnPairRadioButton.setText(tr(u"Learn_by_pairing"_s));
    learnWriteRadioButton.setText(tr(u"Learn_by_writing"_s));
    if (!(this->*taskTypeOf(*this).button).isChecked())
        learnChooseDizeRadioButton.setChecked(true);
    imageRecognitionCheckBox.setText(tr(u"Image_recognition"_s));
    recognizingHeardWordsCheckBox.setText(tr(u"Recognizing_heard_words"_s));
    recognizingHeardWordsCheckBox.setChecked(false);
    recognizingHeardWordsCheckBox.setVisibility(View::GONE);
    needStudentLoginCheckBox.setText(tr(u"Need_student_login"_s));
    taskCountMinusButton.setText(u"\u2212"_s);
    taskCountPlusButton.setText(u"+"_s);
    taskCountMinusButton.setOnClickListener(whileOpen([this] { increaseTaskCount(-1); }));
    taskCountPlusButton.setOnClickListener(whileOpen([this] { increaseTaskCount(1); }));
    for (RadioButton *radio : {&learnChooseDizeRadioButton, &learnChooseHuenRadioButton, &learnPairRadioButton,
                               &learnWriteRadioButton})
        radio->setOnClickListener(whileOpen([this] { taskTypeChanged(); }));
    imageRecognitionCheckBox.setOnClickListener(whileOpen([this] { taskTypeChanged(); }));

    optionsLinearLayout.setVisibility(againstComputerOpponents ? View::GONE : View::VISIBLE);
    if (MyUtilConvert::stringToBoolean(categoryIsQuiz)) {
        learnChooseDizeRadioButton.setChecked(true);
        taskTypeLinearLayout.setVisibility(View::GONE);
        taskCount = wordCount;
        increaseTaskCount(0);
    }

    displayMaxPlayerCount();
    createGameButton.setText(tr(u"Create_game"_s));
    createGameButton.setOnClickListener(whileOpen([this] { runInProgress([this] { return createGame(); }); }));

    maxPlayerCountLinearLayout.setVisibility(againstComputerOpponents ? View::GONE : View::VISIBLE);
    expirationDateTimeLinearLayout.setVisibility(isHomeworkGame() && !againstComputerOpponents ? View::VISIBLE
                                                                                               : View::GONE);
    if (isHomeworkGame()) {
        fillExpirationDateTimeButtons();
        expirationDateButton.setOnClickListener(whileOpen([this] { detach(pickExpirationDate()); }));
        expirationTimeButton.setOnClickListener(whileOpen([this] { detach(pickExpirationTime()); }));
    }
    rebuild();
}

void MyGameTeacherSubPanel::increaseTaskCount(int64_t step)
{
    taskCount = std::clamp<int64_t>(taskCount + step, 0, std::max<int64_t>(wordCount, 0));
    taskCountTextView.setText(QString::number(taskCount));
    const double factor = imageRecognitionCheckBox.isChecked() ? 1.2 : 1.0;
    auto minutes = int64_t(MyUtil::round(factor * double(taskCount * taskTypeOf(*this).secondsPerTask) / 60.0));
    if (minutes == 0 && taskCount != 0)
        minutes = 1;
    taskTimeTextView.setText(u"~"_s + MyUtil::getNumberStr(minutes, tr(u"_1_min_"_s), tr(u"_2_mins_"_s)));
    rebuild();
}

void MyGameTeacherSubPanel::taskTypeChanged()
{
    imageRecognitionCheckBox.setVisibility(learnWriteRadioButton.isChecked() ? View::GONE : View::VISIBLE);
    increaseTaskCount(0);
    displayMaxPlayerCount();
}

void MyGameTeacherSubPanel::displayMaxPlayerCount()
{
    const auto stored = AppUtil::getSysDataDb().getProperty(QString::fromLatin1(maxPlayerCountSetting),
                                                            QString::number(defaultMaxPlayerCount));
    const int64_t count = MyUtilConvert::stringToLong(stored);
    maxPlayerCount = count > 0 ? count : defaultMaxPlayerCount;
    maxPlayerCountTextView.setText(QString::number(maxPlayerCount));
}

void MyGameTeacherSubPanel::fillExpirationDateTimeButtons()
{
    if (!expirationDateTime)
        return;
    expirationDateButton.setText(MyUtilDate::getLocalSystemDateString(*expirationDateTime));
    expirationTimeButton.setText(MyUtilDate::getInstallTimeString(*expirationDateTime));
    rebuild();
}

void MyGameTeacherSubPanel::setDeadline(const Date &deadline)
{
    expirationDateTime = deadline;
    fillExpirationDateTimeButtons();
}

namespace {

Date withDay(const Date &day, const Date &timeOfDay)
{
    return Date::fromDateAndTime(day.year(), day.month(), day.day(), timeOfDay.hour(), timeOfDay.minute(),
                                 timeOfDay.second());
}

QDate dayOf(const Date &date) { return QDate(int(date.year()), date.month(), date.day()); }

} // namespace

QCoro::Task<> MyGameTeacherSubPanel::pickExpirationDate()
{
    const auto keep = shared_from_this();
    const Date now = MyUtil::getTodayNow();
    const auto picked = co_await PlatformRegistry::dateTimePicker().pickDate(
        dayOf(now), dayOf(*expirationDateTime), dayOf(MyUtilDate::getDateAfterNDay(now, latestPickableDays)));
    if (!picked || isGone())
        co_return;
    Date deadline = Date::fromDateAndTime(picked->year(), picked->month(), picked->day(), expirationDateTime->hour(),
                                          expirationDateTime->minute(), expirationDateTime->second());
    const Date latest = MyUtilDate::getDateAfterNDay(now, longestDeadlineDays);
    if (deadline > latest) {
        deadline = withDay(latest, deadline);
        MyUtil::myToast(tr(u"Date_is_too_long_"_s));
    }
    if (deadline < now) {
        deadline = withDay(now, deadline);
        MyUtil::myToast(tr(u"Date_is_too_short_"_s));
    }
    setDeadline(deadline);
}

QCoro::Task<> MyGameTeacherSubPanel::pickExpirationTime()
{
    const auto keep = shared_from_this();
    const auto picked = co_await PlatformRegistry::dateTimePicker().pickTime(
        QTime(expirationDateTime->hour(), expirationDateTime->minute()));
    if (!picked || isGone())
        co_return;
    const Date &d = *expirationDateTime;
    setDeadline(Date::fromDateAndTime(d.year(), d.month(), d.day(), picked->hour(), picked->minute(), d.second()));
}

void MyGameTeacherSubPanel::fillWrongAnswers(const std::shared_ptr<MyWordData> &question, int64_t wrongAnswers,
                                             bool pictures)
{
    const QString code = question->wordCode.value_or(QString());
    const bool picturesOnly = pictures && question->hasImage();
    MyVector<Value> answers;
    const auto complete = [&](bool quiz, const std::optional<QString> &secondaryModule,
                              const MyVector<Value> &questions) {
        MyLearnUtil::completeMyWordDataV(wrongAnswers, answers, moduleCategorySubCategory.moduleCode(),
                                         moduleCategorySubCategory.categoryCode(),
                                         moduleCategorySubCategory.subCategoryCode(), secondaryModule, questions,
                                         picturesOnly, true, quiz);
    };
    if (!question->quizXml.value_or(QString()).isEmpty()) {
        MyQuizXml quiz;
        quiz.setQuizXml(question->quizXml, question->enWord, question->huWord);
        for (const auto &answer : quiz.getWrongAnswerV(code, wrongAnswers))
            answers.add(Value(answer));
        if (answers.empty()) {
            MyVector<Value> alone;
            alone.add(Value(question));
            complete(true, std::nullopt, alone);
        }
        const int64_t seconds = MyUtilConvert::stringToLong(quiz.time);
        if (seconds > 0)
            learnPanelInputs->maxTimeMillisecHashMap.put(code, seconds * 1000);
    } else {
        const MyVector<Value> &questions = *learnPanelInputs->wordCodeV;
        complete(false, MyLearnUtil::getSecondaryModulesCode(questions), questions);
    }
    MyUtilArray::shuffle(answers);
    if (!answers.empty())
        learnPanelInputs->wrongAnswerHashMap->put(code, std::make_shared<MyVector<Value>>(std::move(answers)));
}

void MyGameTeacherSubPanel::buildLearnPropertiesForGame(const QString &learnMode, bool dize)
{
    auto properties = std::make_shared<MyLearnProperties>();
    properties->moduleCategorySubCategory = moduleCategorySubCategory;
    properties->fillParametersFromSavedParameters(learnMode, moduleCategorySubCategory.moduleCode(), true);
    properties->dizeWordMode = dize;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const auto moduleCode = moduleCategorySubCategory.moduleCode();
    const auto categoryCode = moduleCategorySubCategory.categoryCode();
    properties->langEn = categoryLang1.value_or(QString()).isEmpty() ? db.getLearnCategoryLang1(moduleCode, categoryCode)
                                                                      : *categoryLang1;
    properties->langHu = categoryLang2.value_or(QString()).isEmpty() ? db.getLearnCategoryLang2(moduleCode, categoryCode)
                                                                      : *categoryLang2;
    properties->hideEnText = recognizingHeardWordsCheckBox.isChecked();
    properties->hideHuText = imageRecognitionCheckBox.isChecked();
    if (!isHomeworkGame() && !againstComputerOpponents) {
        properties->repeatEnWordCount = 0;
        properties->repeatHuWordCount = 0;
        properties->repeatEnExampleCount = 0;
        properties->repeatHuExampleCount = 0;
    }
    properties->gameMode = true;
    properties->againstComputerOpponents = againstComputerOpponents;
    properties->practiceMode = false;
    learnProperties = properties;
}

QCoro::Task<> MyGameTeacherSubPanel::createGame()
{
    const auto keep = shared_from_this();
    if (taskCount == 0) {
        MyUtil::msgError2(tr(u"Please_enter_at_least_1_task_"_s));
        co_return;
    }
    const TaskType &type = taskTypeOf(*this);
    needStudentLogin = needStudentLoginCheckBox.isChecked();

    MyVector<Value> pool;
    if (playItemWordCodeV) {
        pool = *playItemWordCodeV;
    } else {
        const auto rows = AppUtil::getSysDataDb().getLearnWords3(moduleCategorySubCategory, std::nullopt, {}, true,
                                                                 poolLimit);
        for (int64_t row = 0; row < rows->getRowCount(); ++row)
            pool.add(Value(rows->getStringValueAt(row, u"word_code"_s)));
    }
    MyUtilArray::shuffle(pool);
    while (pool.size() > taskCount)
        pool.removeAt(pool.size() - 1);

    learnPanelInputs = std::make_shared<MyLearnPanelInputs>();
    const bool pictures = imageRecognitionCheckBox.isChecked();
    for (const Value &item : pool) {
        auto question = item.as<MyWordData>();
        if (!question) {
            question = std::make_shared<MyWordData>(item.toString());
            question->initFull();
        }
        learnPanelInputs->wordCodeV->add(Value(question));
        if (type.wrongAnswers > 0)
            fillWrongAnswers(question, type.wrongAnswers, pictures);
    }
    buildLearnPropertiesForGame(QString::fromUtf16(type.learnMode), type.dize);

    if (againstComputerOpponents) {
        // The game runs on this computer alone: the page goes on in the student role.
        isStudent = true;
        MyUtil::post(whileOpen([this] { loadGameStudentMainLayout(true); }));
        co_return;
    }

    QString fields = u"game="_s + MySearchSharedThread::encodeTextValue(exportGameDetailXML());
    if (isHomeworkGame())
        fields += u"&canstart=Y&expirationdatetime="_s
                  + MySearchSharedThread::encodeTextValue(MyUtilDate::getInstallDateTimeString(*expirationDateTime));
    fields += u"&maxplayercount="_s + QString::number(maxPlayerCount);
    const Text reply = co_await sendGameRequest(u"sync/gamecreate.php"_s, fields);
    if (!reply || isGone())
        co_return;
    importGamePinXML(reply);
    if (gamePin.value_or(QString()).isEmpty()) {
        MyUtil::msgError2(tr(u"Error"_s));
        co_return;
    }
    MyUtil::post(whileOpen([this] {
        if (isHomeworkGame())
            loadGameTeacherInviteLayout();
        else
            loadGameTeacherWaitingForJoinLayout();
        rebuild();
    }));
}
