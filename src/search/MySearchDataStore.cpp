#include "search/MySearchDataStore.h"

#include "db/MyWordData.h"
#include "prgutil/MyDbUtil.h"

MySearchDataStore::MySearchDataStore()
{
    addColumn(QStringLiteral("MODULECODE"), Kind::Text);
    addColumn(QStringLiteral("INDEX"), Kind::Integer);
    addColumn(QStringLiteral("WORD_CODE"), Kind::Text);
    addColumn(QStringLiteral("IS_EXAMPLE"), Kind::Text);
}

MySearchDataStore::RowPtr MySearchDataStore::makeRow(const std::optional<QString> &moduleCode, int64_t index,
                                                     const std::optional<QString> &wordCode, bool isExample)
{
    const auto text = [](const std::optional<QString> &t) { return t ? Value(*t) : Value(); };
    return std::make_shared<Row>(Row{text(moduleCode), Value(index), text(wordCode), Value(isExample)});
}

std::shared_ptr<MyWordData> MySearchDataStore::getWordData(int64_t row) const
{
    const std::optional<QString> moduleCode = getStringValueAt2(row, MODULECODE);
    // Made without a code first, so that the code is looked up in the row's own module only.
    auto word = std::make_shared<MyWordData>(std::nullopt);
    word->wordCode = getStringValueAt2(row, WORD_CODE);
    if (moduleCode != CUSTOM)
        word->wordDb = MyDbUtil::getWordDb(moduleCode);
    const int64_t index = getLongValueAt2(row, INDEX).value_or(BY_WORD_CODE);
    word->rowId = index == BY_WORD_CODE ? -1 : index;
    word->myInit();
    return word;
}
