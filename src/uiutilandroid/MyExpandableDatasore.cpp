#include "uiutilandroid/MyExpandableDatasore.h"

#include "util/MyException.h"

MyExpandableDatasore::MyExpandableDatasore()
{
    addColumn(QStringLiteral("GROUP_TITLE"), Kind::Text);
    addColumn(QStringLiteral("CHILDREN_DS"), Kind::Any);
    addColumn(QStringLiteral("GROUP_SOURCE"), Kind::Any);
    addColumn(QStringLiteral("GROUP_BADGE"), Kind::Text);
    addColumn(QStringLiteral("GROUP_OBJ"), Kind::Any);
    addColumn(QStringLiteral("GROUP_OBJ2"), Kind::Any);
    addColumn(QStringLiteral("GROUP_EXPANDED"), Kind::Boolean);
    setColumnCount();
}

MyDataStorePtr MyExpandableDatasore::getChildDatastore()
{
    auto children = std::make_shared<MyDataStore>();
    children->addColumn(QStringLiteral("CHILD_TITLE"), Kind::Text);
    children->addColumn(QStringLiteral("CHILD_SUBTITLE"), Kind::Text);
    children->addColumn(QStringLiteral("CHILD_OBJ"), Kind::Any);
    children->addColumn(QStringLiteral("CHILD_OBJ2"), Kind::Any);
    children->addColumn(QStringLiteral("CHILD_IMAGE"), Kind::Any);
    children->addColumn(QStringLiteral("CHILD_IMAGE2"), Kind::Any);
    children->addColumn(QStringLiteral("CHILD_BADGE"), Kind::Text);
    children->setColumnCount();
    return children;
}

int64_t MyExpandableDatasore::addGroup(const std::optional<QString> &title, const Value &source)
{
    const int64_t group = addRowWithNulls();
    setValueAt2(Value(title), group, GROUP_TITLE);
    setValueAt2(Value(getChildDatastore()), group, CHILDREN_DS);
    setValueAt2(source, group, GROUP_SOURCE);
    return group;
}

int64_t MyExpandableDatasore::addChild(int64_t group, const std::optional<QString> &title, const Value &object,
                                       const Value &image)
{
    const MyDataStorePtr children = getChildrenDS(group);
    const int64_t child = children->addRowWithNulls();
    children->setValueAt2(Value(title), child, CHILD_TITLE);
    children->setValueAt2(object, child, CHILD_OBJ);
    children->setValueAt2(image, child, CHILD_IMAGE);
    return child;
}

MyDataStorePtr MyExpandableDatasore::getChildrenDS(int64_t group) const
{
    auto children = getValueAt2(group, CHILDREN_DS).as<MyDataStore>();
    if (!children)
        throw MyStateError(QStringLiteral("MyExpandableDatasore: group %1 has no child table").arg(group));
    return children;
}

int64_t MyExpandableDatasore::getChildrenCount(int64_t group) const
{
    return isValidRowDS(group) ? getChildrenDS(group)->getRowCount() : 0;
}

std::optional<QString> MyExpandableDatasore::getGroupTitle(int64_t group) const
{
    return getStringValueAt2(group, GROUP_TITLE);
}

void MyExpandableDatasore::setGroupTitle(int64_t group, const std::optional<QString> &title)
{
    setValueAt2(Value(title), group, GROUP_TITLE);
}

bool MyExpandableDatasore::isGroupExpanded(int64_t group) const
{
    return isValidRowDS(group) && getBooleanValueAt2(group, GROUP_EXPANDED).value_or(false);
}

QString MyExpandableDatasore::getChildTitle(int64_t group, int64_t child) const
{
    const MyDataStorePtr children = getChildrenDS(group);
    if (const auto title = children->getStringValueAt2(child, CHILD_TITLE))
        return *title;
    const Value object = children->getValueAt2(child, CHILD_OBJ);
    return object.isNull() ? QString() : object.toString();
}

std::optional<QString> MyExpandableDatasore::getChildSubTitle(int64_t group, int64_t child) const
{
    return getChildrenDS(group)->getStringValueAt2(child, CHILD_SUBTITLE);
}

Value MyExpandableDatasore::getChildObj(int64_t group, int64_t child) const
{
    return getChildrenDS(group)->getValueAt2(child, CHILD_OBJ);
}
