// Word lists (learncategory) and their entries (learncategory_detail).
#include "db/LearnerSqlText.h"
#include "db/MySysDataDbSQL.h"
#include "sync/MySync.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

namespace {

const QString custom = u"CUSTOM"_s;

const QString categoryColumns =
    u"module_code, category_code, name, description, folder_name, orig_program_type, orig_module_code, "
    u"orig_category_code, orig_reg_email_id, lang1, lang2, is_quiz, quiz_header_xml, difficulty, primary_tag, tags, "
    u"shared, order_num, subcategory, image_url, image_author, known, checked, example_checked, word_count, time_sec, "
    u"time_sec_learn, time_sec_check, modify_date"_s;
const QList<int> categoryTypes = {3, 3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3,
                                  3, 1, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 3, 5, 1};

const QString detailColumns = u"module_code, category_code, word_code, order_num, subcategory_code, mod_up_id, mod_dev_id"_s;
const QList<int> detailTypes = {3, 3, 3, 1, 3, 5, 1};

using Values = MySysDataDbSQL::LearnCategoryValues;

// Visits every column of a list row between the codes and modify_date, in column order, with the
// value written in place of a missing one (none: SQL null).
template <typename V, typename F> void forEachCategoryValue(V &v, F &&f)
{
    const Value none;
    const Value empty(u""_s);
    const Value no(u"N"_s);
    const Value zero(0);
    f(u"name"_s, v.name, none);
    f(u"description"_s, v.description, none);
    f(u"folder_name"_s, v.folderName, empty);
    f(u"orig_program_type"_s, v.origProgramType, none);
    f(u"orig_module_code"_s, v.origModuleCode, none);
    f(u"orig_category_code"_s, v.origCategoryCode, none);
    f(u"orig_reg_email_id"_s, v.origRegEmailId, zero);
    f(u"lang1"_s, v.lang1, empty);
    f(u"lang2"_s, v.lang2, empty);
    f(u"is_quiz"_s, v.isQuiz, no);
    f(u"quiz_header_xml"_s, v.quizHeaderXml, none);
    f(u"difficulty"_s, v.difficulty, empty);
    f(u"primary_tag"_s, v.primaryTag, empty);
    f(u"tags"_s, v.tags, empty);
    f(u"shared"_s, v.shared, no);
    f(u"order_num"_s, v.orderNum, none);
    f(u"subcategory"_s, v.subcategory, no);
    f(u"image_url"_s, v.imageUrl, none);
    f(u"image_author"_s, v.imageAuthor, none);
    // The counters and times are NOT NULL columns: a missing one is stored as 0.
    f(u"known"_s, v.known, zero);
    f(u"checked"_s, v.checked, zero);
    f(u"example_checked"_s, v.exampleChecked, zero);
    f(u"word_count"_s, v.wordCount, zero);
    f(u"time_sec"_s, v.timeSec, zero);
    f(u"time_sec_learn"_s, v.timeSecLearn, zero);
    f(u"time_sec_check"_s, v.timeSecCheck, zero);
}

Value storedValue(const Text &text, const Value &missing)
{
    return text ? Value(*text) : (missing.isNull() ? Value() : Value(missing.toString()));
}

Value storedValue(const std::optional<int64_t> &n, const Value &missing)
{
    return n ? Value(*n) : (missing.isNull() ? Value() : Value(missing.toInt()));
}

Values newRowValues()
{
    Values v;
    v.name = v.description = v.folderName = u""_s;
    v.origRegEmailId = 0;
    v.lang1 = v.lang2 = v.difficulty = v.primaryTag = v.tags = u""_s;
    v.isQuiz = v.shared = v.subcategory = u"N"_s;
    v.orderNum = 1;
    v.known = v.checked = v.exampleChecked = v.wordCount = 0;
    v.timeSec = v.timeSecLearn = v.timeSecCheck = 0;
    return v;
}

// Row 0 of a table of lists, by column name; null integers count as 0, a null folder as "" and a
// null quiz flag as "N".
Values valuesFromRow(const MyDataStore &table)
{
    Values v;
    forEachCategoryValue(v, [&](const QString &column, auto &field, const Value &) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, Text>)
            field = table.getStringValueAt(0, column);
        else
            field = table.getLongValueAt(0, column).value_or(0);
    });
    if (!v.folderName)
        v.folderName = u""_s;
    if (!v.isQuiz)
        v.isQuiz = u"N"_s;
    return v;
}

SqlConditions codeConditions(const Text &moduleCode, const Text &categoryCode, const Text &wordCode = {},
                             bool emptyCategoryCodeSelects = false)
{
    SqlConditions conditions;
    conditions.addUnlessEmpty(u"module_code"_s, moduleCode);
    if (emptyCategoryCodeSelects && categoryCode == MySysDataDbSQL::EMPTY_CATEGORY_CODE)
        conditions.addSql(u"(category_code='' OR category_code IS NULL)"_s);
    else
        conditions.addUnlessEmpty(u"category_code"_s, categoryCode);
    conditions.addUnlessEmpty(u"word_code"_s, wordCode);
    return conditions;
}

// The conditions of the own lists among those selected.
SqlConditions ownRows(const SqlConditions &filter)
{
    SqlConditions own;
    own.addSql(u"module_code='CUSTOM'"_s);
    return own.addAll(filter);
}

[[noreturn]] void refuseEmptyCodes(const char *operation, const char *bulkOperations)
{
    throw MyException(QString::fromLatin1(operation) + u": the codes name no rows; deleting every row is "_s
                      + QString::fromLatin1(bulkOperations));
}

} // namespace

// --- readers of lists

MyDataStorePtr MySysDataDbSQL::getLearnCategories(const Text &moduleCode, const Text &categoryCode, int order)
{
    return getLearnCategories2(moduleCode, categoryCode, {}, {}, {}, 0, order);
}

MyDataStorePtr MySysDataDbSQL::getLearnCategories2(const Text &moduleCode, const Text &categoryCode,
                                                   const Text &origProgramType, const Text &origModuleCode,
                                                   const Text &origCategoryCode, int64_t origRegEmailId, int order)
{
    SqlConditions conditions = codeConditions(moduleCode, categoryCode);
    if (!isEmptyCode(origModuleCode))
        conditions.add(u"orig_program_type"_s, origProgramType)
            .add(u"orig_module_code"_s, origModuleCode)
            .add(u"orig_category_code"_s, origCategoryCode)
            .add(u"orig_reg_email_id"_s, origRegEmailId);
    QString sql = u"SELECT "_s + categoryColumns + u", mod_up_id, mod_dev_id FROM learncategory"_s
        + conditions.where() + u" ORDER BY module_code"_s;
    if (order == 0)
        sql += u", order_num"_s;
    else if (order == 1)
        sql += u", folder_name, UPPER(name), category_code"_s;
    else if (order == 2)
        sql += u", modify_date"_s;
    return query(sql, categoryTypes, conditions.values);
}

MySysDataDbSQL::Text MySysDataDbSQL::getLearnCategoryName(const Text &moduleCode, const Text &categoryCode)
{
    const auto rows = query(u"SELECT name FROM learncategory WHERE module_code=? and category_code=?"_s, {3},
                            {moduleCode, categoryCode});
    return rows->getRowCount() > 0 ? rows->getStringValueAt2(0, 0) : Text();
}

QString MySysDataDbSQL::getLearnCategoryLang1(const Text &moduleCode, const Text &categoryCode)
{
    const auto rows = getLearnCategories(moduleCode, categoryCode);
    const Text lang = rows->getRowCount() > 0 ? rows->getStringValueAt(0, u"lang1"_s) : Text();
    return isEmptyCode(lang) ? u"en"_s : *lang;
}

QString MySysDataDbSQL::getLearnCategoryLang2(const Text &moduleCode, const Text &categoryCode)
{
    const auto rows = getLearnCategories(moduleCode, categoryCode);
    const Text lang = rows->getRowCount() > 0 ? rows->getStringValueAt(0, u"lang2"_s) : Text();
    return isEmptyCode(lang) ? u"hu"_s : *lang;
}

int64_t MySysDataDbSQL::getLearnCategoryCount(const Text &moduleCode)
{
    const auto rows = query(u"SELECT count(*) FROM learncategory WHERE module_code=?"_s, {1}, {moduleCode});
    return rows->getRowCount() > 0 ? rows->getLongValueAt2(0, 0).value_or(0) : 0;
}

MyDataStorePtr MySysDataDbSQL::getLearnCategoryModules()
{
    return query(u"SELECT module_code FROM learncategory GROUP by module_code"_s, {3});
}

// --- writers of lists

void MySysDataDbSQL::setLearnCategory2(const Text &moduleCode, const Text &categoryCode,
                                       const LearnCategoryValues &values)
{
    QString columns = categoryColumns;
    QList<Value> row{moduleCode, categoryCode};
    forEachCategoryValue(values, [&](const QString &, const auto &field, const Value &missing) {
        row.append(storedValue(field, missing));
    });
    row.append(dateTimeValue(values.modifyDate));
    addChangeMarks(columns, row, values.modUpId, values.modDevId);
    execSQL(u"INSERT OR REPLACE INTO learncategory ("_s + columns + u") VALUES ("_s + placeholders(row.size()) + u')',
            row);
}

void MySysDataDbSQL::setLearnCategory(const Text &moduleCode, const Text &categoryCode, const MyDataStorePtr &table)
{
    LearnCategoryValues values = table && table->getRowCount() > 0 ? valuesFromRow(*table) : newRowValues();
    values.modifyDate = Date();
    values.modUpId = 0;
    values.modDevId = 0;
    setLearnCategory2(moduleCode, categoryCode, values);
}

MyDataStorePtr MySysDataDbSQL::getOrCreateLearnCategory(const Text &moduleCode, const Text &categoryCode)
{
    auto rows = getLearnCategories(moduleCode, categoryCode);
    if (rows->getRowCount() > 0)
        return rows;
    setLearnCategory(moduleCode, categoryCode, nullptr);
    rows = getLearnCategories(moduleCode, categoryCode);
    if (rows->getRowCount() == 0)
        throw MyException(u"The word list "_s + moduleCode.value_or(QString()) + u'/'
                          + categoryCode.value_or(QString()) + u" cannot be read after it was written."_s);
    return rows;
}

void MySysDataDbSQL::updateLearnCategoryIfChanged(const Text &moduleCode, const Text &categoryCode,
                                                  const QList<std::pair<QString, Value>> &columns,
                                                  bool nullCountsAsZero)
{
    const auto table = getOrCreateLearnCategory(moduleCode, categoryCode);
    bool changed = false;
    for (const auto &[column, value] : columns) {
        Value stored = table->getValueAt(0, column);
        if (nullCountsAsZero && stored.isNull())
            stored = Value(0);
        changed = changed || MyUtil::compare(stored, value) != 0;
    }
    if (!changed)
        return;
    for (const auto &[column, value] : columns)
        table->setValueAt(value, 0, column);
    setLearnCategory(moduleCode, categoryCode, table);
}

void MySysDataDbSQL::updateLearnCategoryName(const Text &moduleCode, const Text &categoryCode, const Text &name,
                                             const Text &description)
{
    updateLearnCategoryIfChanged(moduleCode, categoryCode, {{u"name"_s, name}, {u"description"_s, description}});
}

void MySysDataDbSQL::updateLearnCategoryFolderName(const Text &moduleCode, const Text &categoryCode,
                                                   const Text &folderName)
{
    const QString folder = MyUtilString::trim(folderName.value_or(QString()));
    const auto table = getOrCreateLearnCategory(moduleCode, categoryCode);
    if (table->getStringValueAt(0, u"folder_name"_s).value_or(QString()) == folder)
        return;
    table->setValueAt(folder, 0, u"folder_name"_s);
    setLearnCategory(moduleCode, categoryCode, table);
}

void MySysDataDbSQL::updateLearnCategoryLangsAndTags(const Text &moduleCode, const Text &categoryCode,
                                                     const Text &lang1, const Text &lang2, const Text &isQuiz,
                                                     const Text &quizHeaderXml, const Text &difficulty,
                                                     const Text &primaryTag, const Text &tags)
{
    const QString quiz = isQuiz && MyUtilConvert::stringToBoolean(*isQuiz) ? u"Y"_s : u"N"_s;
    updateLearnCategoryIfChanged(moduleCode, categoryCode,
                                 {{u"lang1"_s, lang1},
                                  {u"lang2"_s, lang2},
                                  {u"is_quiz"_s, quiz},
                                  {u"quiz_header_xml"_s, quizHeaderXml},
                                  {u"difficulty"_s, difficulty},
                                  {u"primary_tag"_s, primaryTag},
                                  {u"tags"_s, tags}});
}

void MySysDataDbSQL::updateLearnCategoryShared(const Text &moduleCode, const Text &categoryCode, const Text &shared)
{
    updateLearnCategoryIfChanged(moduleCode, categoryCode, {{u"shared"_s, shared}});
}

void MySysDataDbSQL::updateLearnCategorySubcategory(const Text &moduleCode, const Text &categoryCode,
                                                    const Text &subcategory)
{
    updateLearnCategoryIfChanged(moduleCode, categoryCode, {{u"subcategory"_s, subcategory}});
}

void MySysDataDbSQL::updateLearnCategoryImageUrl(const Text &moduleCode, const Text &categoryCode,
                                                 const Text &imageUrl, const Text &imageAuthor)
{
    updateLearnCategoryIfChanged(moduleCode, categoryCode,
                                 {{u"image_url"_s, imageUrl}, {u"image_author"_s, imageAuthor}});
}

void MySysDataDbSQL::updateLearnCategoryOrig(const Text &categoryCode, const Text &origProgramType,
                                             const Text &origModuleCode, const Text &origCategoryCode,
                                             int64_t origRegEmailId)
{
    updateLearnCategoryIfChanged(custom, categoryCode,
                                 {{u"orig_program_type"_s, origProgramType},
                                  {u"orig_module_code"_s, origModuleCode},
                                  {u"orig_category_code"_s, origCategoryCode},
                                  {u"orig_reg_email_id"_s, origRegEmailId}});
}

// --- deletes of lists

void MySysDataDbSQL::deleteLearnCategoryRows(const SqlConditions &filter, bool writeTombstones)
{
    if (writeTombstones) {
        const SqlConditions own = ownRows(filter);
        const auto keys = query(u"SELECT module_code, category_code FROM learncategory"_s + own.where(), {3, 3},
                                own.values);
        for (int64_t row = 0; row < keys->getRowCount(); ++row)
            addSyncDeleted(u"learncategory"_s, tombstoneKey({keys->getStringValueAt2(row, 0).value_or(QString()),
                                                             keys->getStringValueAt2(row, 1).value_or(QString())}));
    }
    execSQL(u"DELETE FROM learncategory"_s + filter.where(), filter.values);
}

void MySysDataDbSQL::deleteLearnCategory(const Text &moduleCode, const Text &categoryCode, bool writeTombstones)
{
    if (isEmptyCode(moduleCode) || isEmptyCode(categoryCode))
        refuseEmptyCodes("deleteLearnCategory", "deleteLearnCategoriesOfModule or deleteAllLearnCategories");
    deleteLearnCategoryRows(codeConditions(moduleCode, categoryCode), writeTombstones);
}

void MySysDataDbSQL::deleteLearnCategoriesOfModule(const Text &moduleCode, bool writeTombstones)
{
    if (isEmptyCode(moduleCode))
        refuseEmptyCodes("deleteLearnCategoriesOfModule", "deleteAllLearnCategories");
    deleteLearnCategoryRows(codeConditions(moduleCode, {}), writeTombstones);
}

void MySysDataDbSQL::deleteAllLearnCategories(bool writeTombstones) { deleteLearnCategoryRows({}, writeTombstones); }

// --- entries

MyDataStorePtr MySysDataDbSQL::getLearnCategoryDetails(const Text &moduleCode, const Text &categoryCode,
                                                       const Text &wordCode, bool orderedByOrderNum)
{
    const SqlConditions conditions = codeConditions(moduleCode, categoryCode, wordCode, true);
    return query(u"SELECT "_s + detailColumns + u" FROM learncategory_detail"_s + conditions.where()
                     + (orderedByOrderNum ? u" ORDER BY module_code, category_code, order_num, word_code"_s
                                          : u" ORDER BY module_code, category_code, word_code"_s),
                 detailTypes, conditions.values);
}

int64_t MySysDataDbSQL::getLearnCategoryDetailCount(const Text &moduleCode, const Text &categoryCode,
                                                    const Text &wordCode)
{
    const SqlConditions conditions = codeConditions(moduleCode, categoryCode, wordCode);
    const auto rows =
        query(u"SELECT count(*) FROM learncategory_detail"_s + conditions.where(), {1}, conditions.values);
    return rows->getRowCount() > 0 ? rows->getLongValueAt2(0, 0).value_or(0) : 0;
}

MyDataStorePtr MySysDataDbSQL::getLearnCategoryDetailSubcategories(const Text &moduleCode, const Text &categoryCode)
{
    const SqlConditions conditions = codeConditions(moduleCode, categoryCode);
    return query(u"SELECT subcategory_code FROM learncategory_detail"_s + conditions.where()
                     + u" GROUP BY subcategory_code ORDER BY module_code, category_code, order_num"_s,
                 {3}, conditions.values);
}

bool MySysDataDbSQL::isSameDetail(const Text &moduleCode, const Text &categoryCode, const Text &wordCode,
                                  int64_t orderNum, const Text &subcategoryCode)
{
    const auto same = [&](const Value &storedOrder, const Value &storedSubcategory) {
        return MyUtil::compare(storedOrder, Value(orderNum)) == 0
               && MyUtil::compare(storedSubcategory, Value(subcategoryCode)) == 0;
    };
    const bool oneEntry = !isEmptyCode(moduleCode) && !isEmptyCode(categoryCode) && !isEmptyCode(wordCode)
                          && categoryCode != EMPTY_CATEGORY_CODE;
    if (!oneEntry) {
        const auto stored = getLearnCategoryDetails(moduleCode, categoryCode, wordCode, true);
        return stored->getRowCount() > 0 && same(stored->getValueAt2(0, 3), stored->getValueAt2(0, 4));
    }
    // The three codes name at most one entry, read without a row table: a list's save compares
    // every one of its entries.
    const QList<QList<Value>> stored = queryRows(
        u"SELECT order_num, subcategory_code FROM learncategory_detail WHERE module_code=? and category_code=?"
        u" and word_code=?"_s,
        {moduleCode, categoryCode, wordCode});
    return !stored.isEmpty() && same(stored.first()[0], stored.first()[1]);
}

void MySysDataDbSQL::setLearnCategoryDetail(const Text &moduleCode, const Text &categoryCode, const Text &wordCode,
                                            int64_t orderNum, const Text &subcategoryCode, Marks modUpId,
                                            Marks modDevId, bool onlyIfChanged)
{
    if (onlyIfChanged && isSameDetail(moduleCode, categoryCode, wordCode, orderNum, subcategoryCode))
        return;
    if (moduleCode != custom)
        modUpId = MySync::MOD_UP_ID_DONOTSEND;
    QList<Value> row{moduleCode, categoryCode, wordCode, orderNum, subcategoryCode};
    // Both marks are the usual case: its text is made once, for a list's save of many entries.
    static const QString withMarks = u"INSERT OR REPLACE INTO learncategory_detail (module_code, category_code,"
                                     u" word_code, order_num, subcategory_code, mod_up_id, mod_dev_id)"
                                     u" VALUES (?, ?, ?, ?, ?, ?, ?)"_s;
    if (modUpId && modDevId) {
        row << *modUpId << *modDevId;
        execSQL(withMarks, row);
        return;
    }
    QString columns = u"module_code, category_code, word_code, order_num, subcategory_code"_s;
    addChangeMarks(columns, row, modUpId, modDevId);
    execSQL(u"INSERT OR REPLACE INTO learncategory_detail ("_s + columns + u") VALUES ("_s + placeholders(row.size())
                + u')',
            row);
}

void MySysDataDbSQL::deleteLearnCategoryDetailRows(const SqlConditions &filter, bool writeTombstones)
{
    if (writeTombstones) {
        const SqlConditions own = ownRows(filter);
        const auto keys = query(
            u"SELECT module_code, category_code, word_code FROM learncategory_detail"_s + own.where(), {3, 3, 3},
            own.values);
        for (int64_t row = 0; row < keys->getRowCount(); ++row)
            addSyncDeleted(u"learncategory_detail"_s,
                           tombstoneKey({keys->getStringValueAt2(row, 0).value_or(QString()),
                                         keys->getStringValueAt2(row, 1).value_or(QString()),
                                         keys->getStringValueAt2(row, 2).value_or(QString())}));
    }
    execSQL(u"DELETE FROM learncategory_detail"_s + filter.where(), filter.values);
}

void MySysDataDbSQL::deleteLearnCategoryDetail(const Text &moduleCode, const Text &categoryCode, const Text &wordCode,
                                               bool writeTombstones)
{
    if (isEmptyCode(categoryCode) && isEmptyCode(wordCode))
        refuseEmptyCodes("deleteLearnCategoryDetail",
                         "deleteLearnCategoryDetailsOfModule or deleteAllLearnCategoryDetails");
    deleteLearnCategoryDetailRows(codeConditions(moduleCode, categoryCode, wordCode, true), writeTombstones);
}

void MySysDataDbSQL::deleteLearnCategoryDetailsOfModule(const Text &moduleCode, bool writeTombstones)
{
    if (isEmptyCode(moduleCode))
        refuseEmptyCodes("deleteLearnCategoryDetailsOfModule", "deleteAllLearnCategoryDetails");
    deleteLearnCategoryDetailRows(codeConditions(moduleCode, {}), writeTombstones);
}

void MySysDataDbSQL::deleteAllLearnCategoryDetails(bool writeTombstones)
{
    deleteLearnCategoryDetailRows({}, writeTombstones);
}

void MySysDataDbSQL::deleteLearnCategoryDetailsUnusedCustom()
{
    // NOT EXISTS, not NOT IN: one null code in the subquery would make NOT IN match nothing.
    const SqlConditions broken =
        SqlConditions().addSql(u"module_code='CUSTOM' and (NOT EXISTS (SELECT 1 FROM learnword w"
                               u" WHERE w.word_code=learncategory_detail.word_code)"
                               u" OR NOT EXISTS (SELECT 1 FROM learncategory c WHERE c.module_code='CUSTOM'"
                               u" and c.category_code=learncategory_detail.category_code))"_s);
    // Usually no entry is broken: one walk over the own entries says so, where the tombstones and
    // the delete would walk them twice.
    if (query(u"SELECT EXISTS (SELECT 1 FROM learncategory_detail"_s + broken.where() + u')', {1}, broken.values)
            ->getLongValueAt2(0, 0)
            .value_or(0)
        == 0)
        return;
    deleteLearnCategoryDetailRows(broken, true);
}
