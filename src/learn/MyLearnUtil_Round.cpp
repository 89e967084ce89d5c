// Wrong answers for the questions of a round.
#include "learn/MyLearnUtil.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnPanelInputs.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtilArray.h"
#include "util/MyUtilDate.h"

#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Text = std::optional<QString>;

bool isEmpty(const Text &text) { return !text || text->isEmpty(); }

// Texts shorter than this are too common to tell two words apart.
bool isDistinctive(const Text &text) { return text && text->size() >= 3; }

bool isModuleOpen(const QString &code)
{
    for (const auto &file : MyDbUtil::getDbs(false))
        if (file->getDbModuleCode() == code)
            return true;
    return false;
}

struct Source {
    Text module, category, subCategory;
};

class WrongAnswerSearch {
public:
    WrongAnswerSearch(int64_t wanted, MyVector<Value> &list, const MyVector<Value> &questions, bool picturesOnly,
                      bool game, bool quiz)
        : m_wanted(wanted), m_list(list), m_questions(questions), m_picturesOnly(picturesOnly), m_game(game),
          m_today(MyUtilDate::getInstallDateString(Date()))
    {
        m_states.quizItems = quiz;
        m_states.plainWords = !quiz;
        for (const Value &entry : list) {
            m_listCodes.insert(MyLearnPanelInputs::codeOf(entry).value_or(QString()));
            remember(*MyWordData::toMyWordData(entry), m_listEn, m_listHu);
        }
        for (const Value &question : questions) {
            m_questionCodes.insert(MyLearnPanelInputs::codeOf(question).value_or(QString()));
            if (game) {
                const auto record = MyWordData::toMyWordData(question);
                remember(record->getEn(), m_questionEn);
                remember(record->getHu(), m_questionHu);
            }
        }
    }

    bool isShort() const { return m_list.size() < m_wanted; }

    // One pass over the learning rows of the source; with dropDue, overdue words stay out.
    void loadPass(int pass, const Source &source, int64_t limit, bool dropDue)
    {
        if (!isShort())
            return;
        const auto rows = AppUtil::getSysDataDb().getLearnWords2(source.module, source.category, source.subCategory,
                                                                 std::nullopt, m_states, true, limit);
        MyUtilArray::shuffle(rows->rows());
        const int64_t codeColumn = rows->getColumnNumber(u"word_code"_s);
        const int64_t shownColumn = rows->getColumnNumber(u"displayed_datetime"_s);
        for (int64_t row = 0; row < rows->getRowCount() && isShort(); ++row) {
            if (dropDue && MyKnownRules::canLevelUpMaxDS(*rows, row))
                continue;
            const QString code = rows->getStringValueAt2(row, codeColumn).value_or(QString());
            if (m_listCodes.contains(code) || (pass < 7 && m_questionCodes.contains(code)))
                continue;
            if (!m_game && pass <= 4 && isShownToday(*rows, row, shownColumn))
                continue;
            if (auto record = loadRecord(code))
                consider(pass, record);
        }
    }

    // Last resort: the round's own questions, in an order of their own; the caller's list keeps its order.
    void questionPass()
    {
        MyVector<Value> shuffled = m_questions;
        MyUtilArray::shuffle(shuffled);
        for (const Value &question : shuffled) {
            if (!isShort())
                return;
            if (m_listCodes.contains(MyLearnPanelInputs::codeOf(question).value_or(QString())))
                continue;  // the right answer must not be offered twice
            consider(8, MyWordData::toMyWordData(question));
        }
    }

    void setKnownOnly(bool known)
    {
        m_states.known = known;
        m_states.notKnown = !known;
    }
    void setAllKnown() { m_states.known = m_states.notKnown = true; }
    void setShownOnly() { m_states.notShown = false; }
    void setAllShown() { m_states.shown = m_states.notShown = true; }

private:
    static void remember(const Text &text, QSet<QString> &texts)
    {
        if (isDistinctive(text))
            texts.insert(*text);
    }
    static void remember(MyWordData &word, QSet<QString> &en, QSet<QString> &hu)
    {
        remember(word.getEn(), en);
        remember(word.huWord, hu);
    }
    static bool holds(const QSet<QString> &texts, const Text &text) { return text && texts.contains(*text); }
    bool isShownToday(const MyDataStore &rows, int64_t row, int64_t column) const
    {
        return rows.getStringValueAt2(row, column).value_or(QString()).startsWith(m_today);
    }

    // A module word that no open module file holds cannot be shown; it is passed over.
    static std::shared_ptr<MyWordData> loadRecord(const QString &code)
    {
        auto record = std::make_shared<MyWordData>(code);
        if (!record->wordDb && MyLearnUtil::isNumericWordCode(Value(code)))
            return nullptr;
        record->initFull();
        ++MyLearnUtil::completionRecordsLoaded;
        return record;
    }

    void consider(int pass, const std::shared_ptr<MyWordData> &record)
    {
        if (m_picturesOnly && pass != 7 && !record->hasImage(0))
            return;
        record->initForSpeach();
        const Text en = record->getEn();
        const Text hu = record->huWord;
        if (holds(m_listEn, en) || holds(m_listHu, hu))
            return;
        if (m_game && pass != 8
            && (holds(m_questionEn, en) || holds(m_questionHu, hu) || holds(m_questionHu, record->getHu())))
            return;
        m_list.add(Value(record));
        m_listCodes.insert(record->wordCode.value_or(QString()));
        remember(*record, m_listEn, m_listHu);
    }

    int64_t m_wanted;
    MyVector<Value> &m_list;
    const MyVector<Value> &m_questions;
    bool m_picturesOnly, m_game;
    QString m_today;
    MyLearnWordStates m_states;
    QSet<QString> m_listCodes, m_questionCodes;
    QSet<QString> m_listEn, m_listHu, m_questionEn, m_questionHu;
};

Text secondaryModule(const Text &given, const MyVector<Value> &list, const MyVector<Value> &questions)
{
    if (!isEmpty(given))
        return given;
    if (Text code = MyLearnUtil::getSecondaryModulesCode(list))
        return code;
    if (Text code = MyLearnUtil::getSecondaryModulesCode(questions))
        return code;
    return isModuleOpen(u"B2"_s) ? Text(u"B2"_s) : Text();
}

} // namespace

std::optional<QString> MyLearnUtil::getSecondaryModulesCode(const MyVector<Value> &list)
{
    static const std::array<QString, 4> levels{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s};
    std::array<int, 4> counts{};
    for (const Value &entry : list) {
        const Text code = MyLearnPanelInputs::codeOf(entry);
        if (!isNumericWordCode(Value(code)))
            continue;
        const Text module = getDbFileWordModuleCode(code, false);
        for (size_t i = 0; i < levels.size(); ++i)
            if (module == levels[i] && ++counts[i] == 6)
                return levels[i];
    }
    return std::nullopt;
}

void MyLearnUtil::completeMyWordDataV(int64_t wantedCount, MyVector<Value> &list, const Text &moduleCode,
                                      const Text &categoryCode, const Text &subCategoryCode,
                                      const Text &secondaryModuleCode, const MyVector<Value> &questions,
                                      bool picturesOnly, bool game, bool quiz)
{
    if (list.size() >= wantedCount)
        return;
    const Text secondary = secondaryModule(secondaryModuleCode, list, questions);
    const Text module = isEmpty(moduleCode) ? secondary : moduleCode;
    const Text wholeModule = isEmpty(module) || module == u"CUSTOM"_s ? secondary : module;
    const Source selection{module, categoryCode, subCategoryCode};
    const Source listOnly{module, categoryCode, std::nullopt};
    const Source whole{wholeModule, std::nullopt, std::nullopt};
    const bool hasWhole = !isEmpty(wholeModule);

    WrongAnswerSearch search(wantedCount, list, questions, picturesOnly, game, quiz);
    if (!game) {
        search.setKnownOnly(false);
        search.setShownOnly();
        search.loadPass(1, selection, 100, false);
    }
    if (game) {
        search.setAllKnown();
        search.setAllShown();
    } else {
        search.setKnownOnly(true);
        search.setShownOnly();
    }
    search.loadPass(2, selection, 400, !game);
    if (!quiz) {
        if (hasWhole)
            search.loadPass(3, whole, 400, !game);
        search.setAllKnown();
        search.loadPass(4, listOnly, 200, false);
        search.setAllShown();
        search.loadPass(5, listOnly, 200, false);
        if (hasWhole)
            search.loadPass(6, whole, 200, false);
        search.loadPass(7, hasWhole ? whole : listOnly, 400, false);
    }
    if (search.isShort())
        search.questionPass();
}

MyVector<QString> MyLearnUtil::completeMyWordDataAndGetWordCodeV(int64_t wantedCount, const Text &moduleCode,
                                                                 const Text &categoryCode,
                                                                 const Text &subCategoryCode,
                                                                 const MyVector<Value> &questions)
{
    MyVector<Value> found;
    completeMyWordDataV(wantedCount, found, moduleCode, categoryCode, subCategoryCode, std::nullopt, questions, false,
                        false, false);
    MyVector<QString> codes;
    for (const Value &entry : found)
        codes.add(MyLearnPanelInputs::codeOf(entry).value_or(QString()));
    return codes;
}
