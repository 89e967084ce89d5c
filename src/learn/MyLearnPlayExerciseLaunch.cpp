#include "learn/MyLearnPlayExerciseLaunch.h"

#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "util/MyUtil.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Exercise = MyLearnPlayExerciseLaunch::Exercise;

enum class Flag { Off, On, Keep };

struct TokenRow {
    const char16_t *name;
    Exercise exercise;
    Flag enHuMode, hideEnText, hideHuText;
};

constexpr std::array tokenRows{
    TokenRow{u"LEARNCHOOSE_HUEN", Exercise::Choose, Flag::Off, Flag::Off, Flag::Off},
    TokenRow{u"LEARNCHOOSE_DIZE", Exercise::Choose, Flag::On, Flag::Off, Flag::Off},
    TokenRow{u"LEARNCHOOSE_DIZE_HIDEHUTEXT", Exercise::Choose, Flag::On, Flag::Off, Flag::On},
    TokenRow{u"LEARNCHOOSE_DIZE_HIDEENTEXT", Exercise::Choose, Flag::On, Flag::On, Flag::Off},
    TokenRow{u"LEARNPAIR", Exercise::Pair, Flag::Keep, Flag::Keep, Flag::Off},
    TokenRow{u"LEARNPAIR_HIDEHUTEXT", Exercise::Pair, Flag::Keep, Flag::Keep, Flag::On},
    TokenRow{u"LEARNWRITE_ENEN", Exercise::Write, Flag::On, Flag::Keep, Flag::Keep},
    TokenRow{u"LEARNWRITE_HUEN", Exercise::Write, Flag::Off, Flag::Keep, Flag::Keep},
    TokenRow{u"LEARNTELL", Exercise::Tell, Flag::Keep, Flag::Keep, Flag::Keep},
};

const TokenRow *findRow(const QString &token)
{
    for (const char16_t *prefix : {u"REPEAT_", u"RANDOM_"}) {
        const QString start = QString::fromUtf16(prefix);
        if (!token.startsWith(start))
            continue;
        const QString name = token.mid(start.size());
        for (const TokenRow &row : tokenRows)
            if (name == QString::fromUtf16(row.name))
                return &row;
    }
    return nullptr;
}

void apply(Flag flag, bool &setting)
{
    if (flag != Flag::Keep)
        setting = flag == Flag::On;
}

QString modeOf(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Choose:
        return u"LEARNCHOOSE"_s;
    case Exercise::Pair:
        return u"LEARNPAIR"_s;
    case Exercise::Write:
        return u"LEARNWRITE"_s;
    case Exercise::Tell:
        break;
    }
    return u"LEARNTELL"_s;
}

int64_t randomQuestionCount(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Choose:
        return 2 + MyUtil::getRandomInt(3);
    case Exercise::Pair:
    case Exercise::Write:
        return 1 + MyUtil::getRandomInt(2);
    case Exercise::Tell:
        break;
    }
    return 1;
}

std::shared_ptr<MyLearnProperties> exerciseProperties(const TokenRow &row, const MyLearnProperties &play)
{
    auto properties = std::make_shared<MyLearnProperties>();
    properties->moduleCategorySubCategory = play.moduleCategorySubCategory;
    properties->fillParametersFromSavedParameters(modeOf(row.exercise));
    apply(row.enHuMode, properties->dizeWordMode);
    apply(row.hideEnText, properties->hideEnText);
    apply(row.hideHuText, properties->hideHuText);
    // A silent session gives a silent exercise.
    if (play.repeatEnWordCount == 0 && play.repeatHuWordCount == 0) {
        properties->repeatEnWordCount = play.repeatEnWordCount;
        properties->repeatHuWordCount = play.repeatHuWordCount;
        properties->repeatEnExampleCount = play.repeatEnExampleCount;
        properties->repeatHuExampleCount = play.repeatHuExampleCount;
    }
    properties->gameMode = play.gameMode;
    properties->againstComputerOpponents = play.againstComputerOpponents;
    properties->practiceMode = play.practiceMode;
    return properties;
}

MyVector<Value> asValues(const MyVector<QString> &codes)
{
    MyVector<Value> values;
    for (const QString &code : codes)
        values.add(Value(code));
    return values;
}

} // namespace

std::optional<MyLearnPlayExerciseLaunch>
MyLearnPlayExerciseLaunch::prepare(const QString &token, const MyLearnProperties &play,
                                   const MyVector<QString> &batchWordCodes, const MyVector<QString> &sessionWordCodes,
                                   MyVector<std::shared_ptr<MyLearnPanelResults>> &round)
{
    const TokenRow *row = findRow(token);
    if (!row)
        return std::nullopt;
    MyLearnPlayExerciseLaunch launch;
    launch.exercise = row->exercise;
    launch.properties = exerciseProperties(*row, play);
    launch.results = std::make_shared<MyLearnPanelResults>(token);
    round.add(launch.results);
    launch.inputs = std::make_shared<MyLearnPanelInputs>();
    MyVector<QString> questions = batchWordCodes;
    if (token.contains(u"RANDOM"_s)) {
        const MyLearnProperties &p = *launch.properties;
        questions = MyLearnUtil::completeMyWordDataAndGetWordCodeV(randomQuestionCount(row->exercise),
                                                                   p.firstModuleCode(), p.firstCategoryCode(),
                                                                   p.firstSubCategoryCode(),
                                                                   asValues(sessionWordCodes));
    }
    *launch.inputs->wordCodeV = asValues(questions);
    return launch;
}
