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
#include <unordered_map>
#include <vector>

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

// What the checks of a candidate compare: its English text, its meanings and
// (for a game) its first meaning as spoken, read without its examples, sounds
// and pictures.
struct CandidateTexts {
    bool held = true; // false for a module word that no open module file holds
    Text en, hu;
    Text firstHu, firstHuSpoken; // as loaded, and once prepared for speech
};

// When a learning row falls due, from its dates parsed once; exact is false
// when a set text does not parse, and the row is then judged from its texts.
struct RowDue {
    std::optional<int64_t> from; // a wall-clock reading, none for never
    bool exact = true;
};

// One pass's learning rows as loaded, in the query's order, with their word
// codes and dates.
struct PassRows {
    MyDataStorePtr rows;
    std::vector<QString> codes;
    std::vector<QString> shown;  // the shown time as stored, "" for none
    std::vector<RowDue> due;
    std::vector<const CandidateTexts *> texts;  // filled on a candidate's first check

    bool isDue(int64_t row, int64_t nowMs) const
    {
        const RowDue &d = due[size_t(row)];
        return d.exact ? d.from && nowMs >= *d.from : MyKnownRules::canLevelUpMaxDS(*rows, row);
    }
};

// The learning rows of each pass and the texts of the candidates, kept while
// neither the system database nor the open module files changed: the questions
// of a round, or of a new game, ask the same loads one after another, and a
// load over a whole module costs far more than its checks.
class CandidateCache {
public:
    static CandidateCache &current()
    {
        static CandidateCache cache;
        const auto stamp = AppUtil::getSysDataDb().contentStamp();
        const MyVector<MyDbUtil::DbPtr> files = MyDbUtil::getDbs(true);
        if (!(stamp == cache.m_stamp) || !cache.holds(files)) {
            cache = CandidateCache();
            cache.m_stamp = stamp;
            for (const auto &file : files)
                cache.m_files.push_back(file);
        }
        return cache;
    }

    PassRows &rows(const Source &source, const MyLearnWordStates &states, int64_t limit)
    {
        const QString key = keyOf(source, states, limit);
        auto found = m_rows.find(key);
        if (found == m_rows.end()) {
            PassRows pass;
            pass.rows = AppUtil::getSysDataDb().getLearnWords2(source.module, source.category, source.subCategory,
                                                               std::nullopt, states, true, limit);
            const int64_t codeColumn = pass.rows->getColumnNumber(u"word_code"_s);
            const int64_t shownColumn = pass.rows->getColumnNumber(u"displayed_datetime"_s);
            MyKnownRules::initNCols(*pass.rows);
            for (int64_t row = 0; row < pass.rows->getRowCount(); ++row) {
                pass.codes.push_back(pass.rows->getStringValueAt2(row, codeColumn).value_or(QString()));
                pass.shown.push_back(pass.rows->getStringValueAt2(row, shownColumn).value_or(QString()));
                pass.due.push_back(dueAt(*pass.rows, row));
            }
            pass.texts.assign(pass.codes.size(), nullptr);
            found = m_rows.emplace(key, std::move(pass)).first;
        }
        return found->second;
    }

    const CandidateTexts &texts(const QString &code)
    {
        auto found = m_texts.find(code);
        if (found == m_texts.end())
            found = m_texts.emplace(code, read(code)).first;
        return found->second;
    }

private:
    bool holds(const MyVector<MyDbUtil::DbPtr> &files) const
    {
        if (qsizetype(m_files.size()) != files.size())
            return false;
        for (qsizetype i = 0; i < files.size(); ++i)
            if (m_files[size_t(i)].lock() != files.get(i))
                return false;
        return true;
    }
    static RowDue dueAt(const MyDataStore &rows, int64_t row)
    {
        RowDue d;
        const auto parse = [&](int64_t column) {
            const Text text = rows.getStringValueAt2(row, column);
            MyKnownRules::Time time = MyUtilDate::getInstallDateTime(text);
            d.exact = d.exact && time.has_value() == (text && !text->isEmpty());
            return time;
        };
        const MyKnownRules::Time shown = parse(MyKnownRules::ndisplayed_datetime);
        const MyKnownRules::Time known = parse(MyKnownRules::nknown_datetime);
        const MyKnownRules::Time checked = parse(MyKnownRules::nchecked_datetime);
        d.from = MyKnownRules::dueFromFull(shown, known, checked,
                                           rows.getLongValueAt2(row, MyKnownRules::nchecked_count));
        return d;
    }
    static QString keyOf(const Source &source, const MyLearnWordStates &states, int64_t limit)
    {
        const auto text = [](const Text &t) { return t ? u'+' + *t : u"-"_s; };
        QString flags;
        for (const bool flag :
             {states.shown, states.notShown, states.known, states.notKnown, states.quizItems, states.plainWords})
            flags += flag ? u'1' : u'0';
        return text(source.module) + u'\t' + text(source.category) + u'\t' + text(source.subCategory) + u'\t' + flags
               + QString::number(limit);
    }
    // The texts as a full record holds them once prepared for speech.
    static CandidateTexts read(const QString &code)
    {
        MyWordData word(code);
        if (!word.wordDb && MyLearnUtil::isNumericWordCode(Value(code)))
            return {false, {}, {}, {}, {}};
        word.initTextWord();
        word.initTextToVector();
        CandidateTexts texts{true, word.getEn(), word.huWord, word.getHu(), {}};
        word.initForSpeach();
        texts.firstHuSpoken = word.getHu();
        return texts;
    }

    MyDbSQL::ContentStamp m_stamp;
    std::vector<std::weak_ptr<MyWordLearningDbFile>> m_files;
    std::unordered_map<QString, PassRows> m_rows;
    std::unordered_map<QString, CandidateTexts> m_texts;
};

class WrongAnswerSearch {
public:
    WrongAnswerSearch(int64_t wanted, MyVector<Value> &list, const MyVector<Value> &questions, bool picturesOnly,
                      bool game, bool quiz)
        : m_wanted(wanted)
        , m_list(list)
        , m_questions(questions)
        , m_picturesOnly(picturesOnly)
        , m_game(game)
    {
        // One moment for every row's tests.
        const Date now;
        m_nowMs = MyKnownRules::wallClockMs(now);
        m_today = MyUtilDate::getInstallDateString(now);
        m_states.quizItems = quiz;
        m_states.plainWords = !quiz;
        // An entry given as a code counts with the texts its full record would
        // have.
        for (const Value &entry : list) {
            m_listCodes.insert(MyLearnPanelInputs::codeOf(entry).value_or(QString()));
            if (const auto record = entry.as<MyWordData>()) {
                remember(record->getEn(), m_listEn);
                remember(record->huWord, m_listHu);
            } else {
                const CandidateTexts &texts = CandidateCache::current().texts(codeText(entry));
                remember(texts.en, m_listEn);
                remember(texts.hu, m_listHu);
            }
        }
        for (const Value &question : questions) {
            m_questionCodes.insert(MyLearnPanelInputs::codeOf(question).value_or(QString()));
            if (!game)
                continue;
            if (const auto record = question.as<MyWordData>()) {
                remember(record->getEn(), m_questionEn);
                remember(record->getHu(), m_questionHu);
            } else {
                const CandidateTexts &texts = CandidateCache::current().texts(codeText(question));
                remember(texts.en, m_questionEn);
                remember(texts.firstHu, m_questionHu);
            }
        }
    }

    bool isShort() const { return m_list.size() < m_wanted; }

    // One pass over the learning rows of the source; with dropDue, overdue words
    // stay out. The rows are walked in an order of their own, drawn as a shuffle
    // of the rows would draw it.
    void loadPass(int pass, const Source &source, int64_t limit, bool dropDue)
    {
        if (!isShort())
            return;
        CandidateCache &cache = CandidateCache::current();
        PassRows &loaded = cache.rows(source, m_states, limit);
        MyVector<int64_t> order;
        for (int64_t row = 0; row < int64_t(loaded.codes.size()); ++row)
            order.add(row);
        MyUtilArray::shuffle(order);
        for (const int64_t row : order) {
            if (!isShort())
                return;
            if (dropDue && loaded.isDue(row, m_nowMs))
                continue;
            const QString &code = loaded.codes[size_t(row)];
            if (m_listCodes.contains(code) || (pass < 7 && m_questionCodes.contains(code)))
                continue;
            if (!m_game && pass <= 4 && loaded.shown[size_t(row)].startsWith(m_today))
                continue;
            const CandidateTexts *&known = loaded.texts[size_t(row)];
            if (!known)
                known = &cache.texts(code);
            const CandidateTexts &texts = *known;
            if (texts.held && passesTextChecks(pass, texts.en, texts.hu, texts.firstHuSpoken))
                consider(pass, loadRecord(code));
        }
    }

    // Last resort: the round's own questions, in an order of their own; the
    // caller's list keeps its order.
    void questionPass()
    {
        MyVector<Value> shuffled = m_questions;
        MyUtilArray::shuffle(shuffled);
        for (const Value &question : shuffled) {
            if (!isShort())
                return;
            if (m_listCodes.contains(MyLearnPanelInputs::codeOf(question).value_or(QString())))
                continue; // the right answer must not be offered twice
            if (const auto record = question.as<MyWordData>()) {
                consider(8, record);
                continue;
            }
            // A question given as a code is read in full only when its texts are not refused.
            const QString code = codeText(question);
            const CandidateTexts &texts = CandidateCache::current().texts(code);
            if (!texts.held || passesTextChecks(8, texts.en, texts.hu, texts.firstHuSpoken))
                consider(8, loadRecord(code));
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
    static QString codeText(const Value &entry) { return entry.isNull() ? QString() : entry.toString(); }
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

    static std::shared_ptr<MyWordData> loadRecord(const QString &code)
    {
        auto record = std::make_shared<MyWordData>(code);
        record->initFull();
        ++MyLearnUtil::completionRecordsLoaded;
        return record;
    }

    bool passesTextChecks(int pass, const Text &en, const Text &hu, const Text &firstHu) const
    {
        if (holds(m_listEn, en) || holds(m_listHu, hu))
            return false;
        return !(m_game && pass != 8
                 && (holds(m_questionEn, en) || holds(m_questionHu, hu) || holds(m_questionHu, firstHu)));
    }

    void consider(int pass, const std::shared_ptr<MyWordData> &record)
    {
        if (m_picturesOnly && pass != 7 && !record->hasImage(0))
            return;
        record->initForSpeach();
        if (!passesTextChecks(pass, record->getEn(), record->huWord, record->getHu()))
            return;
        m_list.add(Value(record));
        m_listCodes.insert(record->wordCode.value_or(QString()));
        remember(*record, m_listEn, m_listHu);
    }

    int64_t m_wanted;
    MyVector<Value> &m_list;
    const MyVector<Value> &m_questions;
    bool m_picturesOnly, m_game;
    int64_t m_nowMs = 0;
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
                                                                 const Text &categoryCode, const Text &subCategoryCode,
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
