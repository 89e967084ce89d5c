#include "learn/MyCategoryExpandableAdapter.h"

#include "learn/MyCategoryHeaderLayout.h"
#include "learn/MyCategoryItemLayout.h"
#include "uiutilandroid/MyExpandableDatasore.h"

MyCategoryExpandableAdapter::MyCategoryExpandableAdapter() = default;
MyCategoryExpandableAdapter::~MyCategoryExpandableAdapter() = default;

Twin MyCategoryExpandableAdapter::getGroupView(int64_t group, WidgetState *state)
{
    const QString heading = getGroupTitle(group).value_or(QString());
    return m_headers[group].replace(std::make_shared<MyCategoryHeaderLayout>(heading)).build(state);
}

Twin MyCategoryExpandableAdapter::getChildView(int64_t group, int64_t child, WidgetState *state)
{
    const Value subCategory = getChildObj(group, child);
    auto row = std::make_shared<MyCategoryItemLayout>(
        state, categorySubPanel, getChildTitle(group, child), getChildSubTitle(group, child).value_or(QString()),
        subCategory.isNull() ? MyCategoryItemLayout::Text() : MyCategoryItemLayout::Text(subCategory.toString()));
    return m_rows[{group, child}].replace(std::move(row)).build(*state);
}
