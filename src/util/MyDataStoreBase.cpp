#include "util/MyDataStoreBase.h"

#include "util/MyDataStoreReader.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilSort.h"

#include <QDebug>

#include <cmath>

namespace {

QString kindName(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::Text: return QStringLiteral("String");
    case Value::Kind::Int: return QStringLiteral("Integer");
    case Value::Kind::Real: return QStringLiteral("Double");
    case Value::Kind::Bool: return QStringLiteral("Boolean");
    default: return QStringLiteral("Object");
    }
}

[[noreturn]] void refuseConversion(const char *target, const Value &v)
{
    throw MyException(QStringLiteral("Cannot convert %1 to %2: %3")
                          .arg(kindName(v), QLatin1String(target), v.toString()));
}

int64_t truncateReal(double d)
{
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
        throw MyRangeError(QStringLiteral("Real out of integer range: %1").arg(Value::realToString(d)));
    return int64_t(d);
}

QString cellAddress(int64_t row, int64_t column)
{
    return QStringLiteral("MyDataStore.getValueAt(%1,%2)").arg(row).arg(column);
}

} // namespace

MyDataStoreBase::Kind MyDataStoreBase::kindOfTypeCode(int64_t typeCode)
{
    switch (typeCode) {
    case 1: return Kind::Integer;
    case 2: return Kind::Real;
    case 3: return Kind::Text;
    default: return Kind::Any;
    }
}

MyDataStoreBase::MyDataStoreBase() = default;
MyDataStoreBase::~MyDataStoreBase() = default;

// --- construction

void MyDataStoreBase::clearColumnAttributes()
{
    for (MyVector<Value> *list : {&colNameV, &colLabelV, &colAttr2V, &colKindV, &colAttr4V, &colTypeV, &colAttr6V,
                                  &colAttr7V, &colAttr8V, &colFlag9V, &colFlag10V, &colFlag11V})
        *list = MyVector<Value>();
}

void MyDataStoreBase::setColInfo(const MyVector<Value> &names, const MyVector<Value> &labels,
                                 const MyVector<Value> &kinds)
{
    colNameV = names;
    colLabelV = labels;
    colKindV = kinds;
    colFlag11V = MyVector<Value>();
    for (qsizetype i = 0; i < names.size(); ++i)
        colFlag11V.add(true);
}

void MyDataStoreBase::setColumnCount(int64_t count) { colCount = count == -1 ? colNameV.size() : count; }

void MyDataStoreBase::addColumn(const QString &name, Kind kind) { addColumn2(name, name, kind); }

void MyDataStoreBase::addColumn2(const QString &name, const QString &label, Kind kind)
{
    colNameV.add(name);
    colLabelV.add(label);
    colAttr2V.add(QString());
    colKindV.add(int(kind));
    colAttr4V.add(0);
    colTypeV.add(0);
    colAttr6V.add(QString());
    colAttr7V.add(0);
    colAttr8V.add(0);
    colFlag9V.add(false);
    colFlag10V.add(false);
    colFlag11V.add(false);
    for (const RowPtr &row : m_rows)
        row->add(Value());
    setColumnCount();
}

// --- the file-backed mode

void MyDataStoreBase::setDataStoreFile(std::shared_ptr<MyDataStoreReader> reader) { m_reader = std::move(reader); }

// --- reading

int64_t MyDataStoreBase::getRowCount() const { return m_reader ? m_reader->getRowCount() : m_rows.size(); }

int64_t MyDataStoreBase::getColumnCount() const { return colCount; }

QString MyDataStoreBase::getColumnLabel(int64_t column) const { return colLabelV.elementAt(column).toString(); }

int64_t MyDataStoreBase::getColumnNumber(const QString &name) const
{
    const auto &labels = colLabelV.elements();
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].isText() && labels[i].toText() == name)
            return int64_t(i);
    const QString lower = name.toLower();
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].toString().toLower() == lower)
            return int64_t(i);
    return -1;
}

MyDataStoreBase::RowPtr MyDataStoreBase::getFullRow(int64_t row) const
{
    return m_reader ? m_reader->getRow(row) : m_rows.elementAt(row);
}

bool MyDataStoreBase::isValidRowDS(int64_t row) const { return row >= 0 && row < getRowCount(); }

Value MyDataStoreBase::getProperty(const QString &key) const { return properties.get(key); }

Value MyDataStoreBase::getValueAt(int64_t row, int64_t column) const
{
    if (column < 0)
        throw MyException(cellAddress(row, column) + QStringLiteral("  (%1)").arg(column));
    return getValueAt2(row, column);
}

Value MyDataStoreBase::getValueAt(int64_t row, const QString &column) const
{
    return getValueAt(row, getColumnNumber(column));
}

void MyDataStoreBase::throwRowOutOfRange(int64_t row, int64_t column) const
{
    throw MyException(cellAddress(row, column) + QStringLiteral("   getRowCount():%1").arg(getRowCount()));
}

Value MyDataStoreBase::getValueAt2(int64_t row, int64_t column) const
{
    if (!isValidRowDS(row))
        throwRowOutOfRange(row, column);
    const RowPtr cells = getFullRow(row);
    if (column < 0 || column >= cells->size())
        throw MyException(cellAddress(row, column) + QStringLiteral("   v.size():%1").arg(cells->size()));
    return cells->elements()[size_t(column)];
}

std::optional<QString> MyDataStoreBase::getStringValueAt(int64_t row, int64_t column) const
{
    return convertToString(getValueAt(row, column));
}
std::optional<QString> MyDataStoreBase::getStringValueAt(int64_t row, const QString &column) const
{
    return convertToString(getValueAt(row, column));
}
std::optional<QString> MyDataStoreBase::getStringValueAt2(int64_t row, int64_t column) const
{
    return convertToString(getValueAt2(row, column));
}

std::optional<int64_t> MyDataStoreBase::getIntegerValueAt(int64_t row, int64_t column) const
{
    return convertToInteger(getValueAt(row, column));
}
std::optional<int64_t> MyDataStoreBase::getIntegerValueAt(int64_t row, const QString &column) const
{
    return convertToInteger(getValueAt(row, column));
}
std::optional<int64_t> MyDataStoreBase::getIntegerValueAt2(int64_t row, int64_t column) const
{
    return convertToInteger(getValueAt2(row, column));
}

std::optional<int64_t> MyDataStoreBase::getLongValueAt(int64_t row, int64_t column) const
{
    return convertToLong(getValueAt(row, column));
}
std::optional<int64_t> MyDataStoreBase::getLongValueAt(int64_t row, const QString &column) const
{
    return convertToLong(getValueAt(row, column));
}
std::optional<int64_t> MyDataStoreBase::getLongValueAt2(int64_t row, int64_t column) const
{
    return convertToLong(getValueAt2(row, column));
}

std::optional<bool> MyDataStoreBase::getBooleanValueAt2(int64_t row, int64_t column) const
{
    return convertToBoolean(getValueAt2(row, column));
}

// --- conversions

std::optional<int64_t> MyDataStoreBase::convertToInteger(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::None: return std::nullopt;
    case Value::Kind::Int: return v.toInt();
    case Value::Kind::Real: return truncateReal(v.toReal());
    case Value::Kind::Bool: return v.toBool() ? 1 : 0;
    case Value::Kind::Text:
        if (v.toText() == u"true")
            return 1;
        if (v.toText() == u"false")
            return 0;
        return MyUtilConvert::stringToInt(v);
    default: refuseConversion("integer", v);
    }
}

// Integers are 64-bit throughout, so the two conversions are one.
std::optional<int64_t> MyDataStoreBase::convertToLong(const Value &v) { return convertToInteger(v); }

std::optional<double> MyDataStoreBase::convertToDouble(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::None: return std::nullopt;
    case Value::Kind::Int:
    case Value::Kind::Real: return v.toReal();
    case Value::Kind::Text: return MyUtilConvert::stringToDouble(v);
    default: refuseConversion("real", v);
    }
}

std::optional<bool> MyDataStoreBase::convertToBoolean(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::None: return std::nullopt;
    case Value::Kind::Bool: return v.toBool();
    case Value::Kind::Int: return v.toInt() != 0;
    case Value::Kind::Real: return v.toReal() != 0.0;
    case Value::Kind::Text: {
        const QString t = v.toText().trimmed().toLower();
        if (t == u"true" || t == u"t" || t == u"yes" || t == u"y" || t == u"1")
            return true;
        if (!(t == u"false" || t == u"f" || t == u"no" || t == u"n" || t == u"0"))
            qDebug().noquote() << QStringLiteral("convertToBoolean:") + t + QStringLiteral(":  class:") + kindName(v);
        return false;
    }
    default: refuseConversion("boolean", v);
    }
}

std::optional<QString> MyDataStoreBase::convertToString(const Value &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

// --- editing

void MyDataStoreBase::refuseWhenFileBacked(const char *operation) const
{
    if (m_reader)
        throw MyStateError(QStringLiteral("MyDataStore.%1: a table read from a file is read-only")
                               .arg(QLatin1String(operation)));
}

void MyDataStoreBase::setValueAt(const Value &value, int64_t row, int64_t column)
{
    if (column < 0) {
        MyUtil::msgError2(QString(), MyUtil::fordit2(QStringLiteral("This field does not exist"))
                                         + QStringLiteral(": %1").arg(column));
        throwRowOutOfRange(row, column);
    }
    setValueAt2(value, row, column);
}

void MyDataStoreBase::setValueAt(const Value &value, int64_t row, const QString &column)
{
    setValueAt(value, row, getColumnNumber(column));
}

void MyDataStoreBase::setValueAt2(const Value &value, int64_t row, int64_t column)
{
    refuseWhenFileBacked("setValueAt");
    m_rows.elementAt(row)->setElementAt(value, column);
}

int64_t MyDataStoreBase::addRow(RowPtr row)
{
    refuseWhenFileBacked("addRow");
    if (!row)
        throw MyStateError(QStringLiteral("MyDataStore.addRow: no row"));
    m_rows.add(std::move(row));
    return m_rows.size() - 1;
}

MyDataStoreBase::RowPtr MyDataStoreBase::getNewRowWithNulls() const
{
    auto row = std::make_shared<Row>();
    row->elements().resize(size_t(colLabelV.size()));
    return row;
}

int64_t MyDataStoreBase::addRowWithNulls() { return addRow(getNewRowWithNulls()); }

void MyDataStoreBase::removeRow(int64_t row)
{
    if (m_reader)
        m_reader->removeRow(row);
    else
        m_rows.removeAt(row);
}

void MyDataStoreBase::removeAllRows()
{
    if (m_reader)
        m_reader->removeAllRows();
    else
        m_rows.removeAllElements();
}

// --- sorting

void MyDataStoreBase::sort2(int64_t column) { sortNumColV(MyVector<Value>{column}); }

void MyDataStoreBase::sortNumColV(const MyVector<Value> &columns) { sort3(columns, -1); }

int64_t MyDataStoreBase::sort3(const MyVector<Value> &columns, int64_t row)
{
    if (m_reader)
        return MyUtilSort::sortFileTwoDimension2(*m_reader, columns, row);
    return MyUtilSort::sortVectorTwoDimension2(m_rows, columns, row);
}

QString MyDataStoreBase::toString() const
{
    return QStringLiteral("MyDataStore(%1 columns, %2 rows)").arg(getColumnCount()).arg(getRowCount());
}
