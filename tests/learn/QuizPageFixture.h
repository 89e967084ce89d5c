#pragma once

#include "StudyPageFixture.h"

#include "learn/MyLearnChooseSubPanel.h"
#include "learn/MyLearnCountDownSubPanel.h"
#include "learn/MyLearnPairSubPanel.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnWriteSubPanel.h"
#include "learn/MyQuizCountdown.h"

#include <QDir>

// The quiz pages over the study module "T1": five words, one of them with three meanings, opened
// embedded (with a results collector) or stand-alone, on virtual time for the player and the
// countdown alike.
class QuizPageFixture : public StudyPageFixture {
protected:
    void SetUp() override
    {
        StudyPageFixture::SetUp();
        MyQuizCountdown::setMonotonicClock([this] { return scheduler.nowMs(); });
    }

    static QList<StudyWord> fiveWords()
    {
        return {{QStringLiteral("100"), QStringLiteral("color"), QStringLiteral("1. szin 2. arnyalat 3. festek")},
                {QStringLiteral("101"), QStringLiteral("dog"), QStringLiteral("kutya")},
                {QStringLiteral("102"), QStringLiteral("cat"), QStringLiteral("macska")},
                {QStringLiteral("103"), QStringLiteral("bird"), QStringLiteral("madar")},
                {QStringLiteral("104"), QStringLiteral("fish"), QStringLiteral("hal")}};
    }
    // The meanings of the five words, each as one box shows it: the expected partner of a word
    // comes from here, never from the page under test.
    static QStringList meaningsOf(const QString &en)
    {
        if (en == QStringLiteral("color"))
            return {QStringLiteral("szin"), QStringLiteral("arnyalat"), QStringLiteral("festek")};
        for (const StudyWord &word : fiveWords())
            if (word.en == en)
                return {word.hu};
        return {};
    }
    // Inputs whose questions have the given wrong answers (codes).
    static std::shared_ptr<MyLearnPanelInputs> quizInputs(const QStringList &codes, const QStringList &wrong)
    {
        auto in = inputs(codes);
        for (const QString &code : codes) {
            auto answers = std::make_shared<MyVector<Value>>();
            for (const QString &answer : wrong)
                if (answer != code)
                    answers->add(answer);
            in->wrongAnswerHashMap->put(code, answers);
        }
        return in;
    }

    template <typename Page> std::shared_ptr<Page> openQuiz(const QString &route, const std::function<void(Page &)> &load)
    {
        const auto run = [route, load] { load(*MyLearnExerciseSubPanel::instanceOf<Page>(route)); };
        if (route == QStringLiteral("/learn_choose"))
            AppUIUtil::openLearnChooseSubPanel(run);
        else if (route == QStringLiteral("/learn_pair"))
            AppUIUtil::openLearnPairSubPanel(run);
        else
            AppUIUtil::openLearnWriteSubPanel(run);
        advance(250);
        return MyLearnExerciseSubPanel::instanceOf<Page>(route);
    }
    std::shared_ptr<MyLearnChooseSubPanel> openChoose(std::shared_ptr<MyLearnProperties> s,
                                                      std::shared_ptr<MyLearnPanelInputs> in)
    {
        return openQuiz<MyLearnChooseSubPanel>(QStringLiteral("/learn_choose"), [=, this](MyLearnChooseSubPanel &page) {
            page.loadLearnChoosePanel2PlayThenGoBack(s, in, results, allResults, nullptr);
        });
    }
    std::shared_ptr<MyLearnPairSubPanel> openPair(std::shared_ptr<MyLearnProperties> s,
                                                  std::shared_ptr<MyLearnPanelInputs> in)
    {
        return openQuiz<MyLearnPairSubPanel>(QStringLiteral("/learn_pair"), [=, this](MyLearnPairSubPanel &page) {
            page.loadLearnPairPanel2PlayThenGoBack(s, in, results, allResults);
        });
    }
    std::shared_ptr<MyLearnWriteSubPanel> openWrite(std::shared_ptr<MyLearnProperties> s,
                                                    std::shared_ptr<MyLearnPanelInputs> in)
    {
        return openQuiz<MyLearnWriteSubPanel>(QStringLiteral("/learn_write"), [=, this](MyLearnWriteSubPanel &page) {
            page.loadLearnWritePanel2PlayThenGoBack(s, in, results, allResults);
        });
    }
    // The count-down page a game opens first: closed, and the page lets the quiz play on.
    void passCountDown(MyLearnExerciseSubPanel &page)
    {
        advance(300);
        ASSERT_TRUE(std::dynamic_pointer_cast<MyLearnCountDownSubPanel>(main->getLastStackSubPanel()));
        main->goBack(false);
        settle();
        ASSERT_EQ(main->getLastStackSubPanel().get(), &page);
    }
    void tapModel(const View &model)
    {
        QWidget *widget = widgetOf(model);
        ASSERT_TRUE(widget) << model.id.toStdString();
        UserInput::tap(widget);
        settle();
    }
    // The result of a word: (answers, limit, time, faults); all -1 without one.
    std::array<int64_t, 4> resultOf(const QString &code) const
    {
        const qsizetype i = results->indexOf(code);
        if (i < 0)
            return {-1, -1, -1, -1};
        return {results->answerCountV.get(i), results->maxTimeMillisecV.get(i), results->timeMillisecV.get(i),
                results->faultCountV.get(i)};
    }
    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
    void keepScreenshot(const QString &name)
    {
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }

    std::shared_ptr<MyLearnPanelResults> results = std::make_shared<MyLearnPanelResults>(QStringLiteral("LEARNCHOOSE"));
    std::shared_ptr<MyLearnQuizSubPanel::ResultsList> allResults = std::make_shared<MyLearnQuizSubPanel::ResultsList>();
};
