#include "db/MySysDataDbSQL.h"

#include "sync/MySync.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

MySysDataDbSQL::MySysDataDbSQL(const QString &path, bool create) : MyDbSQL(path, create, DeferSchemaCheck{})
{
    finishOpening(create);
}

QString MySysDataDbSQL::getDefStruVersion() { return u"3.9"_s; }

void MySysDataDbSQL::upgradeData(const QString &fromVersion)
{
    if (MyUtil::compare(Value(fromVersion), Value(u"1.6"_s)) < 0)
        updateLearnwordRowsDoNotNeedToSynchronize();
}

void MySysDataDbSQL::updateLearnwordRowsDoNotNeedToSynchronize()
{
    const QString doNotSend = QString::number(MySync::MOD_UP_ID_DONOTSEND);
    execSQL(u"UPDATE learnword SET mod_up_id = "_s + doNotSend + u" WHERE module_code<>'CUSTOM' and mod_up_id<>"_s
            + doNotSend
            + u" and displayed=0 and displayed_datetime is null and checked_count=0 and example_checked_count=0"_s);
    execSQL(u"UPDATE learncategory SET mod_up_id = "_s + doNotSend + u" WHERE module_code<>'CUSTOM' and mod_up_id<>"_s
            + doNotSend + u" and known=0 and checked=0 and example_checked=0"_s);
    execSQL(u"UPDATE learncategory_detail SET mod_up_id = "_s + doNotSend
            + u" WHERE module_code<>'CUSTOM' and mod_up_id<>"_s + doNotSend);
}

void MySysDataDbSQL::addSyncDeleted(const QString &tableName, const QString &tableUniqueCode)
{
    execSQL(u"INSERT OR REPLACE INTO sync_deleted (table_name, table_unique_code) VALUES (?, ?)"_s,
            {tableName, tableUniqueCode});
}

MyDbSQLTable MySysDataDbSQL::declaredTable(const QString &name)
{
    const MyVector<MyDbSQLTable> tables = getTableDefs();
    for (const MyDbSQLTable &table : tables.elements())
        if (table.getTableName() == name)
            return table;
    throw MyException(u"No declared table "_s + name);
}

MyDbSQLTable MySysDataDbSQL::getLearnWordTable() { return declaredTable(u"learnword"_s); }
MyDbSQLTable MySysDataDbSQL::getLearnWordExtTable() { return declaredTable(u"learnwordext"_s); }
MyDbSQLTable MySysDataDbSQL::getLearnCategoryTable() { return declaredTable(u"learncategory"_s); }
MyDbSQLTable MySysDataDbSQL::getLearnCategoryDetailTable() { return declaredTable(u"learncategory_detail"_s); }
MyDbSQLTable MySysDataDbSQL::getLearnStatTable() { return declaredTable(u"learn_stat"_s); }

MyVector<MyDbSQLTable> MySysDataDbSQL::getTableDefs()
{
    const QString integer = u"INTEGER"_s;
    const QString varchar = u"VARCHAR"_s;
    const QString blob = u"BLOB"_s;
    const QString notNull = u"NOT NULL"_s;
    const QString unique = u"UNIQUE INDEX"_s;
    const QString index = u"INDEX"_s;
    const QString empty = u"''"_s;
    const QString no = u"N"_s;
    const QString zero = u"0"_s;

    MyVector<MyDbSQLTable> tables = MyDbSQL::getTableDefs();
    tables.add(MyDbSQLTable(u"sync_deleted"_s)
                   .addDef(u"table_name"_s, varchar, notNull)
                   .addDef(u"table_unique_code"_s, varchar, notNull)
                   .addIndex(unique, u"IX_sync_deleted_1"_s, {u"table_name"_s, u"table_unique_code"_s}));
    tables.add(MyDbSQLTable(u"download"_s)
                   .addDef(u"id"_s, integer)
                   .addDef(u"name"_s, varchar)
                   .addDef(u"xml_url"_s, varchar)
                   .addDef(u"refresh_prgversion"_s, varchar)
                   .addDef(u"refresh_date"_s, varchar)
                   .addIndex(unique, u"IX_download_1"_s, {u"id"_s})
                   .addIndex(unique, u"IX_download_2"_s, {u"name"_s}));
    tables.add(MyDbSQLTable(u"download_detail"_s)
                   .addDef(u"id"_s, integer)
                   .addDef(u"download_id"_s, integer)
                   .addDef(u"module_code"_s, varchar)
                   .addDef(u"lang"_s, varchar)
                   .addDef(u"db_type"_s, varchar)
                   .addDef(u"xml_content"_s, varchar)
                   .addDef(u"small_image_url"_s, varchar)
                   .addDef(u"large_image_url"_s, varchar)
                   .addDef(u"small_image"_s, blob)
                   .addDef(u"large_image"_s, blob)
                   .addDef(u"module_date"_s, varchar)
                   .addDef(u"refresh_date"_s, varchar)
                   .addIndex(unique, u"IX_download_detail_1"_s, {u"id"_s})
                   .addIndex(index, u"IX_download_detail_2"_s, {u"module_code"_s}));
    tables.add(MyDbSQLTable(u"blog"_s)
                   .addDef(u"id"_s, integer)
                   .addDef(u"code"_s, varchar)
                   .addDef(u"title"_s, varchar)
                   .addDef(u"subtitle"_s, varchar)
                   .addDef(u"text"_s, varchar)
                   .addDef(u"received_datetime"_s, varchar)
                   .addDef(u"valid_to_datetime"_s, varchar)
                   .addDef(u"is_notified"_s, varchar)
                   .addDef(u"is_read"_s, varchar)
                   .addDef(u"is_visible"_s, varchar)
                   .addDef(u"popup_from_datetime"_s, varchar)
                   .addDef(u"popup_to_datetime"_s, varchar)
                   .addDef(u"popup_days_from_install"_s, integer)
                   .addDef(u"popup_days_from_last_install"_s, integer)
                   .addIndex(unique, u"IX_blog_1"_s, {u"id"_s})
                   .addIndex(unique, u"IX_blog_2"_s, {u"code"_s}));
    tables.add(MyDbSQLTable(u"recomm"_s)
                   .addDef(u"id"_s, integer)
                   .addDef(u"group_name"_s, varchar, {}, empty)
                   .addDef(u"group_image_url"_s, varchar)
                   .addDef(u"group_background_color"_s, varchar)
                   .addDef(u"name"_s, varchar)
                   .addDef(u"author"_s, varchar)
                   .addDef(u"author_image_url"_s, varchar)
                   .addDef(u"image_url"_s, varchar)
                   .addDef(u"task_count"_s, integer)
                   .addDef(u"orig_program_type"_s, varchar)
                   .addDef(u"orig_module_code"_s, varchar)
                   .addDef(u"orig_category_code"_s, varchar)
                   .addDef(u"orig_reg_email_id"_s, integer)
                   .addDef(u"lang1"_s, varchar, notNull, empty)
                   .addDef(u"lang2"_s, varchar, notNull, empty)
                   .addDef(u"is_quiz"_s, varchar, notNull, no)
                   .addDef(u"order_num"_s, integer)
                   .addIndex(unique, u"IX_recomm_1"_s, {u"id"_s}));
    tables.add(MyDbSQLTable(u"learnword"_s)
                             .addDef(u"word_code"_s, varchar)
                             .addDef(u"module_code"_s, varchar)
                             .addDef(u"displayed"_s, integer)
                             .addDef(u"displayed_datetime"_s, varchar)
                             .addDef(u"known_datetime"_s, varchar)
                             .addDef(u"checked_datetime"_s, varchar)
                             .addDef(u"checked_count"_s, integer)
                             .addDef(u"example_checked_datetime"_s, varchar)
                             .addDef(u"example_checked_count"_s, integer)
                             .addDef(u"example_checked_status"_s, varchar)
                             .addDef(u"modify_date"_s, varchar)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_learnword_1"_s, {u"word_code"_s})
                   .addIndex(index, u"IX_learnword_2"_s, {u"module_code"_s, u"word_code"_s})
                   .addIndex(index, u"IX_learnword_3"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"learnwordext"_s)
                             .addDef(u"word_code"_s, varchar)
                             .addDef(u"word1"_s, varchar)
                             .addDef(u"word2"_s, varchar)
                             .addDef(u"word1_search"_s, varchar)
                             .addDef(u"word2_search"_s, varchar)
                             .addDef(u"source"_s, varchar)
                             .addDef(u"image_url"_s, varchar)
                             .addDef(u"image_author"_s, varchar)
                             .addDef(u"quiz_xml"_s, varchar)
                             .addDef(u"modify_date"_s, varchar)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_learnwordext_1"_s, {u"word_code"_s})
                   .addIndex(index, u"IX_learnwordext_2"_s, {u"word1"_s})
                   .addIndex(index, u"IX_learnwordext_3"_s, {u"word2"_s})
                   .addIndex(index, u"IX_learnwordext_4"_s, {u"word1_search"_s})
                   .addIndex(index, u"IX_learnwordext_5"_s, {u"word2_search"_s})
                   .addIndex(index, u"IX_learnwordext_6"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"learncategory"_s)
                             .addDef(u"module_code"_s, varchar)
                             .addDef(u"category_code"_s, varchar)
                             .addDef(u"name"_s, varchar)
                             .addDef(u"description"_s, varchar)
                             .addDef(u"folder_name"_s, varchar, {}, empty)
                             .addDef(u"orig_program_type"_s, varchar)
                             .addDef(u"orig_module_code"_s, varchar)
                             .addDef(u"orig_category_code"_s, varchar)
                             .addDef(u"orig_reg_email_id"_s, integer)
                             .addDef(u"lang1"_s, varchar, notNull, empty)
                             .addDef(u"lang2"_s, varchar, notNull, empty)
                             .addDef(u"is_quiz"_s, varchar, notNull, no)
                             .addDef(u"quiz_header_xml"_s, varchar)
                             .addDef(u"difficulty"_s, varchar, notNull, empty)
                             .addDef(u"primary_tag"_s, varchar, notNull, empty)
                             .addDef(u"tags"_s, varchar, notNull, empty)
                             .addDef(u"shared"_s, varchar, notNull, no)
                             .addDef(u"order_num"_s, integer)
                             .addDef(u"subcategory"_s, varchar, notNull, no)
                             .addDef(u"image_url"_s, varchar)
                             .addDef(u"image_author"_s, varchar)
                             .addDef(u"known"_s, integer, notNull, zero)
                             .addDef(u"checked"_s, integer, notNull, zero)
                             .addDef(u"example_checked"_s, integer, notNull, zero)
                             .addDef(u"word_count"_s, integer, notNull, zero)
                             .addDef(u"time_sec"_s, integer, notNull, zero)
                             .addDef(u"time_sec_learn"_s, integer, notNull, zero)
                             .addDef(u"time_sec_check"_s, integer, notNull, zero)
                             .addDef(u"modify_date"_s, varchar)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_learncategory_1"_s, {u"module_code"_s, u"category_code"_s})
                   .addIndex(index, u"IX_learncategory_2"_s, {u"mod_up_id"_s}));
    tables.add(MyDbSQLTable(u"learncategory_detail"_s)
                             .addDef(u"module_code"_s, varchar)
                             .addDef(u"category_code"_s, varchar)
                             .addDef(u"word_code"_s, varchar)
                             .addDef(u"order_num"_s, integer, notNull, zero)
                             .addDef(u"subcategory_code"_s, varchar)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_learncategory_detail_1"_s,
                             {u"module_code"_s, u"category_code"_s, u"word_code"_s})
                   .addIndex(index, u"IX_learncategory_detail_2"_s, {u"word_code"_s})
                   .addIndex(index, u"IX_learncategory_detail_3"_s, {u"mod_up_id"_s}));
    MyDbSQLTable learnStat(u"learn_stat"_s);
    learnStat.addDef(u"learn_date"_s, varchar)
        .addDef(u"module_code"_s, varchar)
        .addDef(u"category_code"_s, varchar, notNull, empty);
    for (const char16_t *counter :
         {u"day_time_sec", u"day_time_sec_learn", u"day_time_sec_check", u"day_displayed_count",
          u"day_displayed_count_learn", u"day_displayed_count_check", u"day_known_count", u"day_known_count_ok",
          u"day_known_count_notok", u"day_checked_count", u"day_checked_count_ok", u"day_checked_count_notok",
          u"day_example_checked_count", u"day_example_checked_count_ok", u"day_example_checked_count_notok"})
        learnStat.addDef(QString::fromUtf16(counter), integer);
    learnStat.addDef(u"last_operation"_s, varchar)
        .addDef(u"last_operation_datetime"_s, varchar)
        .addDef(u"last_operation_word_code"_s, varchar);
    for (const char16_t *counter : {u"word_count", u"word_known_count", u"word_checked_count", u"example_checked_count"})
        learnStat.addDef(QString::fromUtf16(counter), integer);
    tables.add(learnStat
                   .addChangeMarks().addIndex(unique, u"IX_learn_stat_1"_s,
                                             {u"learn_date"_s, u"module_code"_s, u"category_code"_s}));
    tables.add(MyDbSQLTable(u"learngame"_s)
                             .addDef(u"game_id"_s, integer)
                             .addDef(u"game_pin"_s, varchar)
                             .addDef(u"student_nickname"_s, varchar)
                             .addDef(u"name"_s, varchar)
                             .addDef(u"image_url"_s, varchar)
                             .addDef(u"is_quiz"_s, varchar)
                             .addDef(u"quiz_header_xml"_s, varchar)
                             .addDef(u"orig_module_code"_s, varchar)
                             .addDef(u"orig_category_code"_s, varchar)
                             .addDef(u"task_count"_s, integer)
                             .addDef(u"player_count"_s, integer)
                             .addDef(u"game_xml"_s, varchar)
                             .addDef(u"expirationdatetime"_s, varchar)
                             .addDef(u"game_result_xml"_s, varchar)
                             .addDef(u"modify_date"_s, varchar)
                   .addChangeMarks()
                   .addIndex(unique, u"IX_learngame_1"_s, {u"game_id"_s})
                   .addIndex(index, u"IX_learngame_2"_s, {u"game_pin"_s}));
    return tables;
}
