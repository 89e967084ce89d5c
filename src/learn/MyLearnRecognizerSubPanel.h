#pragma once

#include "learn/MyLearnWordCardsSubPanel.h"

#include <QString>

#include <cstdint>
#include <memory>

class MyLearnPanelResults;

// The listen-and-repeat exercise: a word (mode "LEARNRECOGNIZER_WORD") or an example pair
// ("LEARNRECOGNIZER_EXAMPLE") with its voices, after which the script halts for the learner to
// repeat aloud. It listens to nothing: its recognizer step halts like "STOP".
class MyLearnRecognizerSubPanel : public MyLearnWordCardsSubPanel {
public:
    static inline const QString ROUTE = QStringLiteral("/learn_rec");

    explicit MyLearnRecognizerSubPanel(MyAppMainPanel &mainPanel);
    static std::shared_ptr<MyLearnRecognizerSubPanel> instance()
    {
        return instanceOf<MyLearnRecognizerSubPanel>(ROUTE);
    }

    Twin build(WidgetState &state) override;

    void loadLearnRecognizerSubPanel(const MyModuleCategorySubCategory &selection) { startStandalone(selection); }
    // Plays the given words and goes back; the results are not used.
    void loadLearnRecognizerPanel2PlayThenGoBack(
        std::shared_ptr<MyLearnProperties> properties, std::shared_ptr<MyLearnPanelInputs> inputs,
        const std::shared_ptr<MyLearnPanelResults> &results,
        const std::shared_ptr<MyVector<std::shared_ptr<MyLearnPanelResults>>> &all);
    void loadLearnRecognizerPanel3();
    // In example mode a meaning number without both examples is skipped: Next, or on the last word
    // of the round the way back.
    bool fillCurPlayList(int64_t index, int64_t meaningIndex) override;

    bool isExampleMode() const;

protected:
    void loadStandalone(const MyModuleCategorySubCategory &selection) override
    {
        loadLearnRecognizerSubPanel(selection);
    }
    void loadPanel3() override { loadLearnRecognizerPanel3(); }
    bool interpretOwnToken(const QString &token) override;
    bool stepsByWord() const override { return !isExampleMode(); }
    void addEntriesAfterSettings(MyAlert &menu) override;
    void playEnglish() override;
    void playMeaning() override;

private:
    void hideMessageCard();
};
