#include "learn/MyCategoryExpandableAdapter.h"

#include "learn/MyCategoryHeaderLayout.h"
#include "learn/MyCategoryItemLayout.h"
#include "uiutilandroid/MyExpandableDatasore.h"
#include "uiutilandroid/ViewWidget.h"

MyCategoryExpandableAdapter::MyCategoryExpandableAdapter() = default;
MyCategoryExpandableAdapter::~MyCategoryExpandableAdapter() = default;

Twin MyCategoryExpandableAdapter::getGroupView(int64_t group, WidgetState *state)
{
    auto header = std::make_shared<MyCategoryHeaderLayout>(getGroupTitle(group).value_or(QString()));
    Twin shown = header->build(state);
    shown->keptObjects = std::move(header);
    return shown;
}

Twin MyCategoryExpandableAdapter::getChildView(int64_t group, int64_t child, WidgetState *state)
{
    const Value subCategory = getChildObj(group, child);
    auto row = std::make_shared<MyCategoryItemLayout>(
        state, categorySubPanel, getChildTitle(group, child), getChildSubTitle(group, child).value_or(QString()),
        subCategory.isNull() ? MyCategoryItemLayout::Text() : MyCategoryItemLayout::Text(subCategory.toString()));
    Twin shown = row->build(*state);
    shown->keptObjects = std::move(row);
    return shown;
}
