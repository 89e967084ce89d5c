#include "edit/MyCategoryEditDataStore.h"

using namespace Qt::StringLiterals;

MyCategoryEditDataStore::MyCategoryEditDataStore()
{
    using K = Kind;
    const std::pair<const char16_t *, K> columns[] = {
        {u"WORD_CODE", K::Integer},       {u"ORDER_NUM", K::Integer},        {u"WORD1", K::Text},
        {u"WORD2", K::Text},              {u"WORD1_SEARCH", K::Text},        {u"WORD2_SEARCH", K::Text},
        {u"SOURCE", K::Text},             {u"MODIFY_DATE", K::Text},         {u"ORIG_WORD_CODE", K::Text},
        {u"SUBCATEGORY_CODE", K::Text},   {u"IMAGE_TMPFILENAME", K::Text},   {u"IMAGE_TMPDATA", K::Any},
        {u"IMAGE_URL", K::Text},          {u"IMAGE_AUTHOR", K::Text},        {u"IMAGE_TMP_IS_EDITED", K::Boolean},
        {u"QUIZ_XML", K::Text},
    };
    for (const auto &[name, kind] : columns)
        addColumn(QString::fromUtf16(name), kind);
    setColumnCount();
}

std::optional<QByteArray> MyCategoryEditDataStore::bytes(int64_t row, Column column) const
{
    const Value cell = getValueAt2(row, column);
    if (cell.kind() != Value::Kind::Bytes)
        return std::nullopt;
    return cell.toBytes();
}
