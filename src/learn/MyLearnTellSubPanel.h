#pragma once

#include "learn/MyLearnWordCardsSubPanel.h"
#include "uiutilandroid/Button.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class MyLearnPanelResults;

// The speak-aloud exercise: one meaning of a word at a time with its voices, the example pair of
// that meaning and memorising hints; the learner says a sentence with the word out loud and moves
// on with Next or the start/stop button. Nothing is checked or reported.
class MyLearnTellSubPanel : public MyLearnWordCardsSubPanel {
public:
    static inline const QString ROUTE = QStringLiteral("/learn_tell");

    explicit MyLearnTellSubPanel(MyAppMainPanel &mainPanel);
    // The newest Tell page, or none.
    static std::shared_ptr<MyLearnTellSubPanel> instance() { return instanceOf<MyLearnTellSubPanel>(ROUTE); }

    Twin build(WidgetState &state) override;

    void loadLearnTellSubPanel(const MyModuleCategorySubCategory &selection) { startStandalone(selection); }
    // Plays the given words and goes back; the results are not used.
    void loadLearnTellPanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                           std::shared_ptr<MyLearnPanelInputs> inputs,
                                           const std::shared_ptr<MyLearnPanelResults> &results,
                                           const std::shared_ptr<MyVector<std::shared_ptr<MyLearnPanelResults>>> &all);
    void loadLearnTellPanel3();
    bool fillCurPlayList(int64_t index, int64_t meaningIndex) override;

    // The hint lines of an English display text: its pieces joined by "+", the pieces that are
    // not words of the text in round brackets, each line once.
    static QStringList getMemorizingHints(const QString &englishText);

    Button nextButton;

protected:
    void loadStandalone(const MyModuleCategorySubCategory &selection) override { loadLearnTellSubPanel(selection); }
    void loadPanel3() override { loadLearnTellPanel3(); }
    void playEnglish() override;
    void playMeaning() override;
    void addAfterFirstWordVoice(MyVector<Value> &script) override;
    void addBeforeExampleVoices(MyVector<Value> &script, int64_t pass) override;

private:
    QString messageHtml() const;
};
