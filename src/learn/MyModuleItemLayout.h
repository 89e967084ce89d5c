#pragma once

#include "uiutilandroid/CircularProgress.h"
#include "uiutilandroid/FrameLayout.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

class WidgetState;

// One card of the module list: the module's picture, level badge, title and subtitle, its word
// count and the ring of the share of its words the learner knows. A tap opens the module's lists
// after its download check. Its counts are read once, when the card is made.
class MyModuleItemLayout {
public:
    MyModuleItemLayout(WidgetState *state, QString moduleCode, QColor color, QString levelPicture, QString picture,
                       QString title, QString subtitle);

    // The word count a module has before its file is installed; 0 for any code not built in.
    static int64_t defaultWordCount(const QString &moduleCode);
    // The share in percent: 0 without words or known words; 100 only when all are known.
    static double knownPercent(int64_t words, int64_t known);

    void myLayoutInit();
    void myValueInit();
    void myInitCount();
    void doOnModuleClick();
    // The card at its full size; without its content (picture, texts, ring) when not filled.
    Twin build(WidgetState &state, bool filled = true);
    // Height of a card with the space above it, as the list lays cards out.
    static int64_t pitch();

    QString moduleCode;
    int64_t bottomMargin = 0;
    WidgetState *state = nullptr;

    int64_t wordCount = 0;
    double percent = 0;

    FrameLayout card;
    TextView countBadge;
    TextView titleView;
    TextView subtitleView;
    CircularProgress progress;
    TextView percentView;

private:
    std::vector<Twin> content(WidgetState &state);

    QColor m_color;
    QString m_levelPicture;
    QString m_picture;
};
