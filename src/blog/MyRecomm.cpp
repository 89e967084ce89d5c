#include "blog/MyRecomm.h"

#include "util/MyDataStore.h"

using namespace Qt::StringLiterals;

void MyRecomm::fill(const MyDataStore &table, int64_t row)
{
    const auto text = [&](const QString &column) { return table.getStringValueAt(row, column).value_or(QString()); };
    const auto number = [&](const QString &column) { return table.getLongValueAt(row, column).value_or(0); };
    groupName = text(u"group_name"_s);
    groupImageUrl = text(u"group_image_url"_s);
    groupBackgroundColor = text(u"group_background_color"_s);
    name = text(u"name"_s);
    author = text(u"author"_s);
    authorImageUrl = text(u"author_image_url"_s);
    imageUrl = text(u"image_url"_s);
    taskCount = number(u"task_count"_s);
    origProgramType = text(u"orig_program_type"_s);
    origModuleCode = text(u"orig_module_code"_s);
    origCategoryCode = text(u"orig_category_code"_s);
    origRegEmailId = number(u"orig_reg_email_id"_s);
    lang1 = text(u"lang1"_s);
    lang2 = text(u"lang2"_s);
    isQuiz = table.getStringValueAt(row, u"is_quiz"_s).value_or(u"N"_s);
}

MySysDataDbSQL::RecommValues MyRecomm::values(int64_t orderNum) const
{
    MySysDataDbSQL::RecommValues v;
    v.groupName = groupName;
    v.groupImageUrl = groupImageUrl;
    v.groupBackgroundColor = groupBackgroundColor;
    v.name = name;
    v.author = author;
    v.authorImageUrl = authorImageUrl;
    v.imageUrl = imageUrl;
    v.taskCount = taskCount;
    v.origProgramType = origProgramType;
    v.origModuleCode = origModuleCode;
    v.origCategoryCode = origCategoryCode;
    v.origRegEmailId = origRegEmailId;
    v.lang1 = lang1;
    v.lang2 = lang2;
    v.isQuiz = isQuiz;
    v.orderNum = orderNum;
    return v;
}
