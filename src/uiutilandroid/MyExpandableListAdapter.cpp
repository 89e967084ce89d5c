#include "uiutilandroid/MyExpandableListAdapter.h"

#include "prgutil/FontProperty.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyException.h"

namespace {

constexpr int64_t childIndent = 24;
constexpr int64_t rowPadding = 6;

} // namespace

MyExpandableListAdapter::MyExpandableListAdapter() : groupDS(std::make_shared<MyExpandableDatasore>()) {}

MyExpandableListAdapter::~MyExpandableListAdapter() = default;

int64_t MyExpandableListAdapter::addGroup(const std::optional<QString> &title, const Value &source)
{
    return groupDS->addGroup(title, source);
}

int64_t MyExpandableListAdapter::addChild(int64_t group, const std::optional<QString> &title, const Value &object,
                                          const Value &image)
{
    return groupDS->addChild(group, title, object, image);
}

QRgb MyExpandableListAdapter::resolvedColor(int64_t color)
{
    return QRgb(color == -1 ? FontProperty::getProgramForeground() : color);
}

Twin MyExpandableListAdapter::getGroupView(int64_t group, WidgetState *state)
{
    const auto title = getGroupTitle(group);
    if (!title)
        throw MyStateError(QStringLiteral("MyExpandableListAdapter: group %1 has no title").arg(group));
    return TextViewWidget(state)
        .text(*title)
        .color(resolvedColor(groupTextColor))
        .fontSize(SpecUtil::getIconFontSize());
}

Twin MyExpandableListAdapter::getChildView(int64_t group, int64_t child, WidgetState *state)
{
    const QRgb color = resolvedColor(childTextColor);
    const int fontSize = SpecUtil::getIconFontSize();
    return LinearLayoutWidget(state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .paddingLeft(childIndent)
        .paddingTop(rowPadding)
        .paddingBottom(rowPadding)
        .children({TextViewWidget(state).text(getChildTitle(group, child)).color(color).fontSize(fontSize),
                   TextViewWidget(state)
                       .text(getChildSubTitle(group, child).value_or(QString()))
                       .color(color)
                       .fontSize(fontSize)});
}
