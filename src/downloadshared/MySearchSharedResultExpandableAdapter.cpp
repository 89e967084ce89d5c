#include "downloadshared/MySearchSharedResultExpandableAdapter.h"

#include "downloadshared/MySearchSharedHeaderLayout.h"
#include "downloadshared/MySearchSharedItemLayout.h"
#include "learn/MyLearnUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

QString groupTitle(const std::optional<QString> &folderName, int64_t rows)
{
    const QString count = u'(' + QString::number(rows) + u')';
    if (MyUtilString::isEmptyText(folderName))
        return count;
    return MyLearnUtil::getModuleName(folderName, true) + u' ' + count;
}

} // namespace

MySearchSharedResultExpandableAdapter::MySearchSharedResultExpandableAdapter() { myInit(); }

MySearchSharedResultExpandableAdapter::~MySearchSharedResultExpandableAdapter() = default;

void MySearchSharedResultExpandableAdapter::myInit()
{
    table = std::make_shared<MySearchSharedDataStore>();
    removeAll();
}

void MySearchSharedResultExpandableAdapter::splitIntoOneGroup(const QString &title)
{
    removeAll();
    const int64_t group = addGroup(title);
    for (int64_t row = 0; row < table->getRowCount(); ++row)
        addChild(group, std::nullopt, Value(row), Value());
    setGroupExpanded(group, true);
}

void MySearchSharedResultExpandableAdapter::splitIntoFolderGroups()
{
    removeAll();
    int64_t group = -1;
    std::optional<QString> folderName;
    const auto close = [&] {
        if (group >= 0)
            setGroupTitle(group, groupTitle(folderName, getChildrenCount(group)));
    };
    for (int64_t row = 0; row < table->getRowCount(); ++row) {
        const auto rowFolder = table->text(row, MySearchSharedDataStore::FOLDER_NAME);
        const bool named = !MyUtilString::isEmptyText(rowFolder);
        if (group < 0 || (named && rowFolder != folderName)) {
            close();
            group = addGroup(QString());
            setGroupExpanded(group, false);
            if (named)
                folderName = rowFolder;
        }
        addChild(group, std::nullopt, Value(row), Value());
    }
    close();
}

void MySearchSharedResultExpandableAdapter::appendPage(const MySearchSharedDataStore &page)
{
    if (getGroupCount() == 0)
        addGroup(QString());
    const int64_t group = getGroupCount() - 1;
    for (const MyDataStore::RowPtr &row : page.rows())
        addChild(group, std::nullopt, Value(table->addRow(row)), Value());
}

Twin MySearchSharedResultExpandableAdapter::getGroupView(int64_t group, WidgetState *state)
{
    auto header = m_headers.find(group);
    if (!header || header->state != state)
        header = std::make_shared<MySearchSharedHeaderLayout>(state);
    header->myValueInit(group < getGroupCount() ? getGroupTitle(group) : std::nullopt);
    return m_headers.show(group, header, header->build());
}

Twin MySearchSharedResultExpandableAdapter::getChildView(int64_t group, int64_t child, WidgetState *state)
{
    auto row = m_rows.find({group, child});
    const bool inRange = group < getGroupCount() && child < getChildrenCount(group);
    const int64_t index = inRange ? getChildObj(group, child).toInt() : -1;
    // A place past the table shows the layout's placeholders, which only a new row has.
    if (!row || row->state != state || index < 0 || index >= table->getRowCount())
        row = std::make_shared<MySearchSharedItemLayout>(state);
    row->myValueInit(table, index);
    return m_rows.show({group, child}, row, row->build());
}
