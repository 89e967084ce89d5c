#include "edit/MyCategoryEditDataStore.h"

#include "util/MyException.h"

#include <QStringEncoder>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A waste below this is never worth a copy of the texts.
constexpr qsizetype compactAfterBytes = 1 << 20;

uint32_t lengthOf(qsizetype bytes)
{
    if (bytes > qsizetype(std::numeric_limits<uint32_t>::max()))
        throw MyRangeError(u"A text of a word list row is too long: %1 bytes"_s.arg(bytes));
    return uint32_t(bytes);
}

void appendUtf8(QByteArray &to, QStringView text)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype at = to.size();
    to.resize(at + encoder.requiredSpace(text.size()));
    char *end = encoder.appendToBuffer(to.data() + at, text);
    to.truncate(end - to.constData());
}

} // namespace

MyCategoryEditDataStore::MyCategoryEditDataStore() = default;
MyCategoryEditDataStore::~MyCategoryEditDataStore() = default;

int MyCategoryEditDataStore::slotOf(Column column)
{
    for (int slot = 0; slot < inlineCount; ++slot)
        if (inlineTexts[slot] == column)
            return slot;
    return -1;
}

MyCategoryEditDataStore::Row &MyCategoryEditDataStore::rowAt(int64_t row)
{
    return const_cast<Row &>(std::as_const(*this).rowAt(row));
}

const MyCategoryEditDataStore::Row &MyCategoryEditDataStore::rowAt(int64_t row) const
{
    if (row < 0 || row >= getRowCount())
        throw MyException(u"MyDataStore.getValueAt(%1)   getRowCount():%2"_s.arg(row).arg(getRowCount()));
    return m_rows[size_t(row)];
}

int64_t MyCategoryEditDataStore::addRowWithNulls()
{
    m_rows.emplace_back();
    return getRowCount() - 1;
}

void MyCategoryEditDataStore::addWordRow(QStringView word, QStringView meaning)
{
    Row &r = m_rows.emplace_back();
    r.at = m_texts.size();
    appendUtf8(m_texts, word);
    r.length[0] = lengthOf(m_texts.size() - r.at);
    appendUtf8(m_texts, meaning);
    r.length[1] = lengthOf(m_texts.size() - r.at - r.length[0]);
    r.flags = 0b11;
}

void MyCategoryEditDataStore::removeRow(int64_t row)
{
    forget(rowAt(row));
    m_rows.erase(m_rows.begin() + row);
    compactWhenWasteful();
}

void MyCategoryEditDataStore::takeRows(MyCategoryEditDataStore &other)
{
    if (&other == this)
        return;
    qsizetype shift = 0;
    if (m_texts.isEmpty()) {
        m_texts = std::move(other.m_texts);
    } else {
        shift = m_texts.size();
        m_texts += other.m_texts;
    }
    m_wasted += other.m_wasted;
    // Row by row, so the other table's storage goes while this one's grows.
    while (!other.m_rows.empty()) {
        Row &r = m_rows.emplace_back(std::move(other.m_rows.front()));
        r.at += shift;
        other.m_rows.pop_front();
    }
    other.m_texts = QByteArray();
    other.m_wasted = 0;
}

std::optional<QString> MyCategoryEditDataStore::inlineText(const Row &r, int slot) const
{
    if (slot == 3 && (r.flags & OrigIsCode))
        slot = 2;
    if (!(r.flags & (1 << slot)))
        return std::nullopt;
    qsizetype at = r.at;
    for (int i = 0; i < slot; ++i)
        at += r.length[i];
    return QString::fromUtf8(QByteArrayView(m_texts.constData() + at, r.length[slot]));
}

Value MyCategoryEditDataStore::value(int64_t row, Column column) const
{
    const Row &r = rowAt(row);
    if (column < 0 || column >= columnCount)
        throw MyException(u"MyDataStore.getValueAt(%1,%2)"_s.arg(row).arg(column));
    if (r.other && !(*r.other)[size_t(column)].isNull())
        return (*r.other)[size_t(column)];
    if (const int slot = slotOf(column); slot >= 0)
        return Value(inlineText(r, slot));
    if (column == ORDER_NUM && (r.flags & HasOrderNum))
        return Value(int64_t(r.orderNum));
    return Value();
}

std::optional<QString> MyCategoryEditDataStore::text(int64_t row, Column column) const
{
    const Value cell = value(row, column);
    if (cell.isNull())
        return std::nullopt;
    return cell.toString();
}

std::optional<QByteArray> MyCategoryEditDataStore::bytes(int64_t row, Column column) const
{
    const Value cell = value(row, column);
    if (cell.kind() != Value::Kind::Bytes)
        return std::nullopt;
    return cell.toBytes();
}

void MyCategoryEditDataStore::set(int64_t row, Column column, const Value &value)
{
    Row &r = rowAt(row);
    if (column < 0 || column >= columnCount)
        throw MyException(u"MyDataStore.setValueAt(%1,%2)"_s.arg(row).arg(column));
    const int slot = slotOf(column);
    if (slot >= 0 && (value.isNull() || value.isText())) {
        setOther(r, column, Value());
        setInlineText(r, slot, value.isNull() ? std::nullopt : std::optional<QString>(value.toText()));
    } else if (slot >= 0) {
        setInlineText(r, slot, std::nullopt);
        setOther(r, column, value);
    } else if (column == ORDER_NUM) {
        setOrderNum(r, value);
    } else {
        setOther(r, column, value);
    }
}

QByteArray MyCategoryEditDataStore::storedText(const Row &r, int slot) const
{
    qsizetype at = r.at;
    for (int i = 0; i < slot; ++i)
        at += r.length[i];
    return QByteArray(m_texts.constData() + at, r.length[slot]);
}

void MyCategoryEditDataStore::setInlineText(Row &r, int slot, const std::optional<QString> &text)
{
    if (inlineText(r, slot) == text)
        return;
    std::array<std::optional<QByteArray>, inlineCount> texts;
    for (int i = 0; i < inlineCount; ++i)
        if (r.flags & (1 << i))
            texts[i] = storedText(r, i);
    bool origIsCode = r.flags & OrigIsCode;
    // A new word code leaves the original one as it was.
    if (slot == 2 && origIsCode) {
        texts[3] = texts[2];
        origIsCode = false;
    }
    if (slot == 3)
        origIsCode = text && texts[2] && text->toUtf8() == *texts[2];
    texts[size_t(slot)] = text && !(slot == 3 && origIsCode) ? std::optional<QByteArray>(text->toUtf8()) : std::nullopt;
    rewriteTexts(r, texts);
    r.flags = origIsCode ? (r.flags | OrigIsCode) : (r.flags & ~OrigIsCode);
}

void MyCategoryEditDataStore::rewriteTexts(Row &r, const std::array<std::optional<QByteArray>, inlineCount> &texts)
{
    qsizetype old = 0;
    for (const uint32_t length : r.length)
        old += length;
    // The row written last can be written again in its own place.
    if (r.at + old == m_texts.size())
        m_texts.truncate(r.at);
    else
        m_wasted += old;
    r.at = m_texts.size();
    r.flags &= ~0b1111;
    for (int i = 0; i < inlineCount; ++i) {
        r.length[i] = texts[i] ? lengthOf(texts[i]->size()) : 0;
        if (texts[i]) {
            m_texts += *texts[i];
            r.flags |= 1 << i;
        }
    }
    compactWhenWasteful();
}

void MyCategoryEditDataStore::setOrderNum(Row &r, const Value &value)
{
    const bool fits = value.isInt() && value.toInt() >= std::numeric_limits<int32_t>::min()
                      && value.toInt() <= std::numeric_limits<int32_t>::max();
    r.flags &= ~HasOrderNum;
    if (fits) {
        r.orderNum = int32_t(value.toInt());
        r.flags |= HasOrderNum;
    }
    setOther(r, ORDER_NUM, fits ? Value() : value);
}

void MyCategoryEditDataStore::setOther(Row &r, Column column, const Value &value)
{
    if (!r.other && value.isNull())
        return;
    if (!r.other)
        r.other = std::make_unique<OtherCells>();
    (*r.other)[size_t(column)] = value;
}

void MyCategoryEditDataStore::forget(const Row &r)
{
    for (const uint32_t length : r.length)
        m_wasted += length;
}

void MyCategoryEditDataStore::compactWhenWasteful()
{
    if (m_wasted < compactAfterBytes || m_wasted * 2 < m_texts.size())
        return;
    QByteArray texts;
    texts.reserve(m_texts.size() - m_wasted);
    for (Row &r : m_rows) {
        const qsizetype at = texts.size();
        qsizetype length = 0;
        for (const uint32_t l : r.length)
            length += l;
        texts.append(m_texts.constData() + r.at, length);
        r.at = at;
    }
    m_texts = std::move(texts);
    m_wasted = 0;
}
