// Wrong answers for the questions of a round.
#include "learn/MyLearnUtil.h"

#include "db/MyRowChangeLog.h"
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

#include <algorithm>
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

// A text as the checks compare it: a number the same for equal texts (CandidateCache::idOf), or
// kNoText for one too short to tell two words apart.
using TextId = int;
constexpr TextId kNoText = -1;

// Texts by their numbers, as one flag per number: the numbers are few and dense, and a row's
// checks look them up without hashing.
class TextIdSet {
public:
    void insert(TextId id)
    {
        if (id == kNoText)
            return;
        if (size_t(id) >= m_flags.size())
            m_flags.resize(size_t(id) + 1);
        m_flags[size_t(id)] = true;
    }
    bool contains(TextId id) const { return id != kNoText && size_t(id) < m_flags.size() && m_flags[size_t(id)]; }

private:
    std::vector<bool> m_flags;
};

// What the checks of a candidate compare: its English text, its meanings and
// (for a game) its first meaning as spoken, read without its examples, sounds
// and pictures.
struct CandidateTexts {
    bool held = true; // false for a module word that no open module file holds
    TextId en = kNoText, hu = kNoText;
    TextId firstHu = kNoText, firstHuSpoken = kNoText; // as loaded, and once prepared for speech
};

// When a learning row falls due, from its dates parsed once; exact is false
// when a set text does not parse, and the row is then judged from its texts.
struct RowDue {
    std::optional<int64_t> from; // a wall-clock reading, none for never
    bool exact = true;
};

// One learning row of a pass as loaded: its word code, shown time ("" for none) and due time, the
// texts of its word once first checked, and the row itself for its order and the due fallback.
struct PassRow {
    MyDataStorePtr store;
    int64_t row = 0;
    int64_t rowid = 0;
    QString code, shown;
    RowDue due;
    const CandidateTexts *texts = nullptr;
    TextId codeId = kNoText;  // once first checked
};

// Whether a comes before b in the pass's order: module, shown time, shown count, word code and
// row, a null first, texts by their UTF-8 bytes as SQLite compares them.
bool comesBefore(const PassRow &a, const PassRow &b)
{
    const auto text = [](const PassRow &r, int64_t column) {
        const Text t = r.store->getStringValueAt2(r.row, column);
        return t ? std::optional<QByteArray>(t->toUtf8()) : std::nullopt;
    };
    for (const int64_t column : {int64_t(0), int64_t(4)}) {
        const auto x = text(a, column), y = text(b, column);
        if (x != y)
            return x < y;
    }
    const auto x = a.store->getLongValueAt2(a.row, 3), y = b.store->getLongValueAt2(b.row, 3);
    if (x != y)
        return x < y;
    const auto p = text(a, 2), q = text(b, 2);
    if (p != q)
        return p < q;
    return a.rowid < b.rowid;
}

using Selection = MySysDataDbSQL::ShownOrderSelection;

// The learning rows of a selection in the query's order, for every pass that reads it whatever
// its limit. Twice the longest pass's rows are kept, so that rows moving away after a write (a
// word shown moves to the end) leave the first ones known.
constexpr int64_t kKeptRows = 800;

struct PassRows {
    Selection selection;
    std::vector<PassRow> rows;
    bool whole = false;  // every row the selection matches, not only its first ones

    // Whether the first rows up to the limit are all known.
    bool holdsFirst(int64_t n) const { return whole || rows.size() >= size_t(n); }
    size_t usable(int64_t n) const { return std::min(rows.size(), size_t(n)); }
    bool isDue(const PassRow &r, int64_t nowMs) const
    {
        return r.due.exact ? r.due.from && nowMs >= *r.due.from : MyKnownRules::canLevelUpMaxDS(*r.store, r.row);
    }
};

// The learning rows of each pass, the texts of the candidates and their full records, kept while
// the lists, the quiz lists, the own words and the open module files stay as they were (the
// records also while the module folder is not scanned again, as after a download of packs): the
// questions of a round, or of a new game, ask the same loads one after another, and a load over a
// whole module costs far more than its checks. A write to learning rows (a word shown, a mark) is
// brought in row by row, with one read of the rows written for every pass; the day's statistics
// do not touch what is kept.
class CandidateCache {
public:
    static CandidateCache &current()
    {
        static CandidateCache cache;
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const MyVector<MyDbUtil::DbPtr> files = MyDbUtil::getDbs(true);
        if (cache.m_connection != db.contentStamp().connection || !cache.holds(files) || !cache.keptSettingsHold()) {
            cache = CandidateCache();
            cache.m_connection = db.contentStamp().connection;
            cache.m_quizLists = quizLists();
            for (const auto &file : files)
                cache.m_files.push_back(file);
        } else {
            cache.bringUpToDate();
        }
        if (cache.m_scans != MyDbUtil::scanCount()) {
            cache.m_records.clear();
            cache.m_scans = MyDbUtil::scanCount();
        }
        cache.m_serial = db.rowChanges().serial();
        return cache;
    }

    PassRows &rows(const Selection &selection, int64_t limit)
    {
        const auto found = std::find_if(m_passes.begin(), m_passes.end(),
                                        [&](const PassRows &pass) { return pass.selection == selection; });
        if (found == m_passes.end()) {
            m_matching.reset();
            return m_passes.emplace_back(load(selection));
        }
        if (!found->holdsFirst(limit))
            *found = load(selection);
        return *found;
    }

    const CandidateTexts &texts(const QString &code)
    {
        auto found = m_texts.find(code);
        if (found == m_texts.end())
            found = m_texts.emplace(code, read(code)).first;
        return found->second;
    }

    // The number of a text (a code, or a text of at least 3 characters) while the cache holds.
    TextId idOf(const QString &text) { return m_ids.try_emplace(text, TextId(m_ids.size())).first->second; }
    TextId idOfDistinctive(const Text &text) { return isDistinctive(text) ? idOf(*text) : kNoText; }

    // The module whose open file holds the word, as MyLearnUtil::getDbFileWordModuleCode finds it.
    const Text &moduleOf(const QString &code)
    {
        auto found = m_modules.find(code);
        if (found == m_modules.end())
            found = m_modules.emplace(code, MyLearnUtil::getDbFileWordModuleCode(code, false)).first;
        return found->second;
    }

    // A record of its own for the list, copied from the one kept.
    std::shared_ptr<MyWordData> record(const QString &code)
    {
        auto found = m_records.find(code);
        if (found == m_records.end()) {
            auto read = std::make_shared<MyWordData>(code);
            read->initFull();
            found = m_records.emplace(code, std::move(read)).first;
        }
        ++MyLearnUtil::completionRecordsLoaded;
        return std::make_shared<MyWordData>(*found->second);
    }

private:
    static constexpr const char *kLearnRows = "learnword";

    bool holds(const MyVector<MyDbUtil::DbPtr> &files) const
    {
        if (qsizetype(m_files.size()) != files.size())
            return false;
        for (qsizetype i = 0; i < files.size(); ++i)
            if (m_files[size_t(i)].lock() != files.get(i))
                return false;
        return true;
    }
    // Only the learning rows, the statistics and the lists' counters changed since the last look.
    bool keptSettingsHold() const
    {
        const auto tables = AppUtil::getSysDataDb().rowChanges().tablesChangedSince(m_serial);
        if (!tables)
            return false;
        for (const std::string &table : *tables) {
            if (table == kLearnRows || table == "learn_stat")
                continue;
            if (table != "learncategory" || quizLists() != m_quizLists)
                return false;
        }
        return true;
    }
    static QString quizLists()
    {
        QStringList lists;
        for (const auto &row : AppUtil::getSysDataDb().queryRows(
                 u"SELECT module_code, category_code FROM learncategory WHERE is_quiz='Y' ORDER BY 1, 2"_s, {}))
            lists << row.value(0).toString() + u'/' + row.value(1).toString();
        return lists.join(u'\n');
    }

    static PassRow rowOf(const MyDataStorePtr &store, int64_t row)
    {
        PassRow r{store, row, store->getLongValueAt2(row, rowidColumn(*store)).value_or(0),
                  store->getStringValueAt2(row, 2).value_or(QString()),
                  store->getStringValueAt2(row, 4).value_or(QString()), dueAt(*store, row)};
        return r;
    }
    static int64_t rowidColumn(const MyDataStore &store) { return store.getColumnNumber(u"row_id"_s); }

    static PassRows load(const Selection &selection)
    {
        PassRows pass;
        pass.selection = selection;
        const MyDataStorePtr store = AppUtil::getSysDataDb().getLearnWordsInShownOrder(selection, kKeptRows);
        MyKnownRules::initNCols(*store);
        for (int64_t row = 0; row < store->getRowCount(); ++row)
            pass.rows.push_back(rowOf(store, row));
        pass.whole = store->getRowCount() < kKeptRows;
        return pass;
    }

    // Brings in the learning rows written since the last look: one read of them tells for every
    // pass whether it takes each; without the changes known, every pass is read again.
    void bringUpToDate()
    {
        if (m_passes.empty())
            return;
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const auto changes = db.rowChanges().changesSince(kLearnRows, m_serial);
        if (!changes) {
            m_passes.clear();
            m_matching.reset();
            return;
        }
        if (changes->empty())
            return;
        // A few rows, looked up for every row kept.
        QList<int64_t> changed;
        for (const auto &change : *changes)
            changed << change.rowid;
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        if (!m_matching) {
            QList<Selection> selections;
            for (const PassRows &pass : m_passes)
                selections << pass.selection;
            m_matching = MySysDataDbSQL::matchingRead(selections);
        }
        const MyDataStorePtr fresh = db.getLearnWordsMatching(changed, *m_matching);
        MyKnownRules::initNCols(*fresh);
        const int64_t firstMatch = fresh->getColumnNumber(u"match_0"_s);
        for (size_t i = 0; i < m_passes.size(); ++i)
            bringIn(m_passes[i], changed, fresh, firstMatch + int64_t(i));
    }
    // Each changed row is dropped and, when the pass takes it (its match column holds 1), put in its
    // place among the rows known.
    static void bringIn(PassRows &pass, const QList<int64_t> &changed, const MyDataStorePtr &fresh,
                        int64_t matchColumn)
    {
        const std::optional<PassRow> boundary =
            pass.whole || pass.rows.empty() ? std::nullopt : std::optional(pass.rows.back());
        std::erase_if(pass.rows,
                      [&](const PassRow &r) { return std::binary_search(changed.begin(), changed.end(), r.rowid); });
        for (int64_t row = 0; row < fresh->getRowCount(); ++row) {
            if (fresh->getLongValueAt2(row, matchColumn).value_or(0) != 1)
                continue;
            PassRow r = rowOf(fresh, row);
            if (boundary && !comesBefore(r, *boundary))
                continue;  // what lies between it and the last row read is not known
            pass.rows.insert(std::upper_bound(pass.rows.begin(), pass.rows.end(), r, comesBefore), std::move(r));
        }
        if (pass.rows.size() > size_t(kKeptRows)) {
            pass.rows.resize(size_t(kKeptRows));
            pass.whole = false;
        }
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
    // The texts as a full record holds them once prepared for speech.
    CandidateTexts read(const QString &code)
    {
        MyWordData word(code);
        if (!word.wordDb && MyLearnUtil::isNumericWordCode(Value(code)))
            return {false};
        word.initTextWord();
        word.initTextToVector();
        CandidateTexts texts{true, idOfDistinctive(word.getEn()), idOfDistinctive(word.huWord),
                             idOfDistinctive(word.getHu())};
        word.initForSpeach();
        texts.firstHuSpoken = idOfDistinctive(word.getHu());
        return texts;
    }

    uint64_t m_connection = 0;
    int64_t m_serial = 0;  // the row changes seen, and brought into the passes, up to here
    uint64_t m_scans = 0;
    QString m_quizLists;
    std::vector<std::weak_ptr<MyWordLearningDbFile>> m_files;
    std::vector<PassRows> m_passes;  // a few, one per selection the passes read
    std::optional<MySysDataDbSQL::MatchingRead> m_matching;  // of the passes' selections
    std::unordered_map<QString, CandidateTexts> m_texts;
    std::unordered_map<QString, TextId> m_ids;
    std::unordered_map<QString, Text> m_modules;
    std::unordered_map<QString, std::shared_ptr<const MyWordData>> m_records;
};

class WrongAnswerSearch {
public:
    WrongAnswerSearch(CandidateCache &cache, int64_t wanted, MyVector<Value> &list, const MyVector<Value> &questions,
                      bool picturesOnly, bool game, bool quiz)
        : m_cache(cache)
        , m_wanted(wanted)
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
            m_listCodes.insert(codeId(entry));
            if (const auto record = entry.as<MyWordData>()) {
                m_listEn.insert(m_cache.idOfDistinctive(record->getEn()));
                m_listHu.insert(m_cache.idOfDistinctive(record->huWord));
            } else {
                const CandidateTexts &texts = m_cache.texts(codeText(entry));
                m_listEn.insert(texts.en);
                m_listHu.insert(texts.hu);
            }
        }
        for (const Value &question : questions) {
            m_questionCodes.insert(codeId(question));
            if (!game)
                continue;
            if (const auto record = question.as<MyWordData>()) {
                m_questionEn.insert(m_cache.idOfDistinctive(record->getEn()));
                m_questionHu.insert(m_cache.idOfDistinctive(record->getHu()));
            } else {
                const CandidateTexts &texts = m_cache.texts(codeText(question));
                m_questionEn.insert(texts.en);
                m_questionHu.insert(texts.firstHu);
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
        PassRows &loaded = m_cache.rows({source.module, source.category, source.subCategory, m_states}, limit);
        MyVector<int64_t> order;
        for (int64_t row = 0; row < int64_t(loaded.usable(limit)); ++row)
            order.add(row);
        MyUtilArray::shuffle(order);
        for (const int64_t index : order) {
            if (!isShort())
                return;
            PassRow &row = loaded.rows[size_t(index)];
            if (dropDue && loaded.isDue(row, m_nowMs))
                continue;
            const QString &code = row.code;
            if (row.codeId == kNoText)
                row.codeId = m_cache.idOf(code);
            if (m_listCodes.contains(row.codeId) || (pass < 7 && m_questionCodes.contains(row.codeId)))
                continue;
            if (!m_game && pass <= 4 && row.shown.startsWith(m_today))
                continue;
            if (!row.texts)
                row.texts = &m_cache.texts(code);
            const CandidateTexts &texts = *row.texts;
            if (texts.held && passesTextChecks(pass, texts.en, texts.hu, texts.firstHuSpoken))
                consider(pass, m_cache.record(code));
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
            if (m_listCodes.contains(codeId(question)))
                continue; // the right answer must not be offered twice
            if (const auto record = question.as<MyWordData>()) {
                consider(8, record);
                continue;
            }
            // A question given as a code is read in full only when its texts are not refused.
            const QString code = codeText(question);
            const CandidateTexts &texts = m_cache.texts(code);
            if (!texts.held || passesTextChecks(8, texts.en, texts.hu, texts.firstHuSpoken))
                consider(8, m_cache.record(code));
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
    TextId codeId(const Value &entry) { return m_cache.idOf(MyLearnPanelInputs::codeOf(entry).value_or(QString())); }
    bool passesTextChecks(int pass, TextId en, TextId hu, TextId firstHu) const
    {
        if (m_listEn.contains(en) || m_listHu.contains(hu))
            return false;
        return !(m_game && pass != 8
                 && (m_questionEn.contains(en) || m_questionHu.contains(hu) || m_questionHu.contains(firstHu)));
    }

    void consider(int pass, const std::shared_ptr<MyWordData> &record)
    {
        if (m_picturesOnly && pass != 7 && !record->hasImage(0))
            return;
        record->initForSpeach();
        const TextId en = m_cache.idOfDistinctive(record->getEn());
        const TextId hu = m_cache.idOfDistinctive(record->huWord);
        if (!passesTextChecks(pass, en, hu, m_cache.idOfDistinctive(record->getHu())))
            return;
        m_list.add(Value(record));
        m_listCodes.insert(m_cache.idOf(record->wordCode.value_or(QString())));
        m_listEn.insert(en);
        m_listHu.insert(hu);
    }

    CandidateCache &m_cache;
    int64_t m_wanted;
    MyVector<Value> &m_list;
    const MyVector<Value> &m_questions;
    bool m_picturesOnly, m_game;
    int64_t m_nowMs = 0;
    QString m_today;
    MyLearnWordStates m_states;
    TextIdSet m_listCodes, m_questionCodes;
    TextIdSet m_listEn, m_listHu, m_questionEn, m_questionHu;
};

// The first of the level modules that six of the entries' words come from, at its sixth word.
template <typename ModuleOf>
Text firstLevelModuleOfSix(const MyVector<Value> &list, const ModuleOf &moduleOf)
{
    static const std::array<QString, 4> levels{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s};
    std::array<int, 4> counts{};
    for (const Value &entry : list) {
        const Text code = MyLearnPanelInputs::codeOf(entry);
        if (!MyLearnUtil::isNumericWordCode(Value(code)))
            continue;
        const Text module = moduleOf(*code);
        for (size_t i = 0; i < levels.size(); ++i)
            if (module == levels[i] && ++counts[i] == 6)
                return levels[i];
    }
    return std::nullopt;
}

Text secondaryModule(CandidateCache &cache, const Text &given, const MyVector<Value> &list,
                     const MyVector<Value> &questions)
{
    if (!isEmpty(given))
        return given;
    const auto moduleOf = [&cache](const QString &code) { return cache.moduleOf(code); };
    if (Text code = firstLevelModuleOfSix(list, moduleOf))
        return code;
    if (Text code = firstLevelModuleOfSix(questions, moduleOf))
        return code;
    return isModuleOpen(u"B2"_s) ? Text(u"B2"_s) : Text();
}

} // namespace

std::optional<QString> MyLearnUtil::getSecondaryModulesCode(const MyVector<Value> &list)
{
    return firstLevelModuleOfSix(list, [](const QString &code) { return getDbFileWordModuleCode(code, false); });
}

void MyLearnUtil::completeMyWordDataV(int64_t wantedCount, MyVector<Value> &list, const Text &moduleCode,
                                      const Text &categoryCode, const Text &subCategoryCode,
                                      const Text &secondaryModuleCode, const MyVector<Value> &questions,
                                      bool picturesOnly, bool game, bool quiz)
{
    if (list.size() >= wantedCount)
        return;
    CandidateCache &cache = CandidateCache::current();
    const Text secondary = secondaryModule(cache, secondaryModuleCode, list, questions);
    const Text module = isEmpty(moduleCode) ? secondary : moduleCode;
    const Text wholeModule = isEmpty(module) || module == u"CUSTOM"_s ? secondary : module;
    const Source selection{module, categoryCode, subCategoryCode};
    const Source listOnly{module, categoryCode, std::nullopt};
    const Source whole{wholeModule, std::nullopt, std::nullopt};
    const bool hasWhole = !isEmpty(wholeModule);

    WrongAnswerSearch search(cache, wantedCount, list, questions, picturesOnly, game, quiz);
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
