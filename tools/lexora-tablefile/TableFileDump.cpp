#include "TableFileDump.h"

#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"

#include <QStringList>

#include <algorithm>

namespace {

QString quoted(const QString &text)
{
    return u'"' + QString(text).replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
}

// Texts in quotes, so that a null cell and the text "null" read apart; bytes in hexadecimal.
QString describe(const Value &v)
{
    if (v.isText())
        return quoted(v.toText());
    if (v.kind() == Value::Kind::Bytes)
        return QStringLiteral("bytes:") + QString::fromLatin1(v.toBytes().toHex());
    if (v.kind() == Value::Kind::TextList) {
        QStringList texts;
        for (const QString &t : v.toTextList())
            texts.append(quoted(t));
        return QStringLiteral("list:(") + texts.join(u' ') + u')';
    }
    if (v.isDate())
        return QStringLiteral("date:") + QString::number(v.toDate().millisecondsSinceEpoch());
    return v.toString();
}

QString describe(const MyVector<Value> &list)
{
    QStringList parts;
    for (const Value &v : list)
        parts.append(describe(v));
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

void dumpTable(MyDataStore &table, int number, QTextStream &out)
{
    MyDataStoreFile &reader = MyDataStoreFile::of(table);
    const auto &state = *reader.state();
    out << "table " << number << " at data offset " << state.dataStart << ": " << table.getColumnCount()
        << " columns, " << table.getRowCount() << " rows, pointer entries of " << state.pointerEntrySize
        << " bytes\n";
    const MyVector<Value> *const lists[] = {&table.colNameV,  &table.colLabelV, &table.colAttr2V, &table.colKindV,
                                            &table.colAttr4V, &table.colTypeV,  &table.colAttr6V, &table.colAttr7V,
                                            &table.colAttr8V, &table.colFlag9V, &table.colFlag10V, &table.colFlag11V};
    for (int k = 0; k < 12; ++k)
        out << "  attribute " << k + 1 << ": " << describe(*lists[k]) << '\n';
    QStringList keys;
    for (const auto &[key, value] : table.properties)
        keys.append(key);
    std::sort(keys.begin(), keys.end());
    for (const QString &key : keys)
        out << "  property " << key << " = " << describe(table.properties.get(key)) << '\n';
    // Straight through the reader: a tool has no error box to show a damaged row in.
    MyDataStoreFileWriterVariables &handles = *reader.handleSet();
    for (int64_t row = 0; row < table.getRowCount(); ++row)
        out << "  row " << row << ": "
            << describe(*reader.readRow(*handles.rWriterDataFile, *handles.rWriterDataPointerFile, row)) << '\n';
}

} // namespace

int TableFileDump::dump(const QString &path, QTextStream &out)
{
    const auto tables = MyDataStoreFile::openAllTables(path);
    for (qsizetype i = 0; i < tables.size(); ++i)
        dumpTable(*tables.at(i), int(i + 1), out);
    return 0;
}
