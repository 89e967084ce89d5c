#include "db/MySysDataDbSQL.h"

#include "db/LearnerSqlText.h"
#include "util/MyDataStore.h"
#include "util/MyUtilConvert.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

namespace {

Value flagValue(bool flag) { return flag ? u"yes"_s : u"no"_s; }

} // namespace

// --- recommended lists

std::shared_ptr<MyDataStore> MySysDataDbSQL::getRecomms()
{
    return query(u"SELECT id, group_name, group_image_url, group_background_color, name, author, author_image_url, "
                 u"image_url, task_count, orig_program_type, orig_module_code, orig_category_code, orig_reg_email_id, "
                 u"lang1, lang2, is_quiz, order_num FROM recomm ORDER BY id"_s,
                 {1, 3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1});
}

int64_t MySysDataDbSQL::getRecommId(const std::optional<QString> &groupName, const std::optional<QString> &name)
{
    SqlConditions conditions;
    conditions.addUnlessEmpty(u"group_name"_s, groupName);
    conditions.addUnlessEmpty(u"name"_s, name);
    return firstInteger(u"SELECT id FROM recomm"_s + conditions.where(), -1, conditions.values);
}

int64_t MySysDataDbSQL::setRecomm(int64_t id, const RecommValues &v)
{
    if (id < 1)
        id = getRecommNextId();
    execSQL(u"INSERT OR REPLACE INTO recomm (id, group_name, group_image_url, group_background_color, name, author, "
            u"author_image_url, image_url, task_count, orig_program_type, orig_module_code, orig_category_code, "
            u"orig_reg_email_id, lang1, lang2, is_quiz, order_num) VALUES ("_s
                + placeholders(17) + u')',
            {id, v.groupName, v.groupImageUrl, v.groupBackgroundColor, v.name, v.author, v.authorImageUrl, v.imageUrl,
             numberValue(v.taskCount), v.origProgramType, v.origModuleCode, v.origCategoryCode,
             numberValue(v.origRegEmailId), v.lang1, v.lang2, v.isQuiz, v.orderNum});
    return id;
}

int64_t MySysDataDbSQL::getRecommMaxId() { return getRecordMaxId(u"recomm"_s); }

void MySysDataDbSQL::deleteRecomms() { execSQL(u"DELETE FROM recomm"_s); }

// --- news messages

std::shared_ptr<MyDataStore> MySysDataDbSQL::getBlogs()
{
    return query(u"SELECT id, code, title, subtitle, text, received_datetime, valid_to_datetime, is_notified, is_read, "
                 u"is_visible, popup_from_datetime, popup_to_datetime, popup_days_from_install, "
                 u"popup_days_from_last_install FROM blog ORDER BY received_datetime"_s,
                 {1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1});
}

int64_t MySysDataDbSQL::getBlogId(const std::optional<QString> &code)
{
    SqlConditions conditions;
    conditions.addUnlessEmpty(u"code"_s, code);
    return firstInteger(u"SELECT id FROM blog"_s + conditions.where(), -1, conditions.values);
}

int64_t MySysDataDbSQL::setBlog(int64_t id, const BlogValues &v)
{
    static const QStringList columns{u"code"_s,
                                     u"title"_s,
                                     u"subtitle"_s,
                                     u"text"_s,
                                     u"received_datetime"_s,
                                     u"valid_to_datetime"_s,
                                     u"is_notified"_s,
                                     u"is_read"_s,
                                     u"is_visible"_s,
                                     u"popup_from_datetime"_s,
                                     u"popup_to_datetime"_s,
                                     u"popup_days_from_install"_s,
                                     u"popup_days_from_last_install"_s};
    const QList<Value> values{v.code,
                              v.title,
                              v.subtitle,
                              v.text,
                              dateTimeValue(v.receivedDate),
                              dateTimeValue(v.validToDate),
                              flagValue(v.notified),
                              flagValue(v.read),
                              flagValue(v.visible),
                              dateTimeValue(v.popupFromDate),
                              dateTimeValue(v.popupToDate),
                              numberValue(v.popupDaysFromInstall),
                              numberValue(v.popupDaysFromLastInstall)};
    const auto insert = [&](int64_t newId) {
        execSQL(u"INSERT INTO blog (id, "_s + columns.join(u", "_s) + u") VALUES (?, "_s + placeholders(values.size())
                    + u')',
                QList<Value>{newId} + values);
    };
    if (id < 1) {
        id = getBlogNextId();
        insert(id);
        return id;
    }
    execSQL(u"UPDATE blog SET "_s + columns.join(u"=?, "_s) + u"=? WHERE id = "_s + QString::number(id), values);
    // The message was removed since its id was looked up: store it rather than drop it.
    if (sqlite3_changes(handle()) == 0)
        insert(id);
    return id;
}

int64_t MySysDataDbSQL::getBlogMaxId() { return getRecordMaxId(u"blog"_s); }

bool MySysDataDbSQL::blogFlag(const QString &column, int64_t id)
{
    const auto value = firstText(u"SELECT "_s + column + u" FROM blog WHERE id="_s + QString::number(id));
    return value && !value->isEmpty() && MyUtilConvert::stringToBoolean(Value(*value));
}

bool MySysDataDbSQL::isBlogVisible(int64_t id) { return blogFlag(u"is_visible"_s, id); }

bool MySysDataDbSQL::isBlogRead(int64_t id) { return blogFlag(u"is_read"_s, id); }

bool MySysDataDbSQL::isBlogNotified(int64_t id) { return blogFlag(u"is_notified"_s, id); }

int64_t MySysDataDbSQL::getBlogUnreadCount()
{
    return firstInteger(u"SELECT count(*) FROM blog WHERE is_visible='yes' and is_read<>'yes'"_s, 0);
}

int64_t MySysDataDbSQL::getBlogCount() { return firstInteger(u"SELECT count(*) FROM blog"_s, 0); }

void MySysDataDbSQL::setBlogRead(int64_t id)
{
    execSQL(u"UPDATE blog SET is_read="_s + quote2(u"yes"_s) + u" WHERE id = "_s + QString::number(id));
}

void MySysDataDbSQL::setBlogInvisible(int64_t id)
{
    execSQL(u"UPDATE blog SET is_visible="_s + quote2(u"no"_s) + u" WHERE id = "_s + QString::number(id));
}

void MySysDataDbSQL::deleteBlog(int64_t id) { execSQL(u"DELETE FROM blog WHERE id = ?"_s, {id}); }
