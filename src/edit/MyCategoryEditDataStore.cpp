#include "edit/MyCategoryEditDataStore.h"

#include "util/MyException.h"

#include <QStringEncoder>

#include <algorithm>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A waste below this is never worth a copy of the texts.
constexpr qsizetype compactAfterBytes = 1 << 20;
// Below the allocator's threshold for mapped memory, so blocks come from the heap.
constexpr qsizetype blockBytes = 1 << 16;

uint64_t positionOf(size_t block, qsizetype offset) { return uint64_t(block) << 32 | uint64_t(offset); }
size_t blockOf(uint64_t at) { return size_t(at >> 32); }
qsizetype offsetOf(uint64_t at) { return qsizetype(at & 0xffffffffu); }

uint32_t lengthOf(qsizetype bytes)
{
    if (bytes > qsizetype(std::numeric_limits<uint32_t>::max()))
        throw MyRangeError(u"A text of a word list row is too long: %1 bytes"_s.arg(bytes));
    return uint32_t(bytes);
}

// Appends to a block that has room for the text's longest form.
void appendUtf8(QByteArray &to, QStringView text)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype at = to.size();
    to.resize(at + encoder.requiredSpace(text.size()));
    char *end = encoder.appendToBuffer(to.data() + at, text);
    to.truncate(end - to.constData());
}

QByteArray codeOfTexts(const QByteArray &word, const QByteArray &meaning) { return "W==" + word + "==" + meaning; }

qsizetype utf8Room(QStringView text)
{
    return QStringEncoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless).requiredSpace(text.size());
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

qsizetype MyCategoryEditDataStore::totalLength(const Row &r)
{
    qsizetype length = 0;
    for (const uint32_t l : r.length)
        length += l;
    return length;
}

const char *MyCategoryEditDataStore::textsOf(const Row &r) const
{
    if (totalLength(r) == 0)
        return nullptr;
    return m_blocks[blockOf(r.at)].constData() + offsetOf(r.at);
}

QByteArray &MyCategoryEditDataStore::blockWithRoom(qsizetype bytes)
{
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < bytes)
        m_blocks.emplace_back().reserve(std::max(blockBytes, bytes));
    return m_blocks.back();
}

uint64_t MyCategoryEditDataStore::endOfLastBlock() const
{
    return m_blocks.empty() ? 0 : positionOf(m_blocks.size() - 1, m_blocks.back().size());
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
    QByteArray &block = blockWithRoom(utf8Room(word) + utf8Room(meaning));
    Row &r = m_rows.emplace_back();
    r.at = endOfLastBlock();
    const qsizetype start = block.size();
    appendUtf8(block, word);
    r.length[0] = lengthOf(block.size() - start);
    appendUtf8(block, meaning);
    r.length[1] = lengthOf(block.size() - start - r.length[0]);
    r.flags = 0b11;
    m_bytes += block.size() - start;
}

void MyCategoryEditDataStore::removeRow(int64_t row)
{
    forget(rowAt(row));
    m_rows.erase(m_rows.begin() + row);
    compactWhenWasteful();
}

void MyCategoryEditDataStore::sortByOrderNum()
{
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) {
        const bool aHas = a.flags & HasOrderNum;
        const bool bHas = b.flags & HasOrderNum;
        return aHas != bHas ? bHas : aHas && a.orderNum < b.orderNum;
    });
}

void MyCategoryEditDataStore::takeRows(MyCategoryEditDataStore &other)
{
    if (&other == this)
        return;
    const uint64_t shift = positionOf(m_blocks.size(), 0);
    for (QByteArray &block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    m_wasted += other.m_wasted;
    m_bytes += other.m_bytes;
    // Row by row, so the other table's storage goes while this one's grows.
    while (!other.m_rows.empty()) {
        Row &r = m_rows.emplace_back(std::move(other.m_rows.front()));
        r.at += shift;
        other.m_rows.pop_front();
    }
    other.m_blocks.clear();
    other.m_wasted = 0;
    other.m_bytes = 0;
}

std::optional<QString> MyCategoryEditDataStore::inlineText(const Row &r, int slot) const
{
    if (slot == 3 && (r.flags & OrigIsCode))
        slot = 2;
    if (slot == 2 && (r.flags & CodeOfTexts))
        return QString::fromUtf8(codeOfTexts(storedText(r, 0), storedText(r, 1)));
    if (!(r.flags & (1 << slot)))
        return std::nullopt;
    qsizetype at = 0;
    for (int i = 0; i < slot; ++i)
        at += r.length[i];
    return QString::fromUtf8(QByteArrayView(textsOf(r) + at, r.length[slot]));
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
    qsizetype at = 0;
    for (int i = 0; i < slot; ++i)
        at += r.length[i];
    return QByteArray(textsOf(r) + at, r.length[slot]);
}

MyCategoryEditDataStore::Texts MyCategoryEditDataStore::storedTexts(const Row &r) const
{
    Texts texts;
    for (int i = 0; i < inlineCount; ++i)
        if (r.flags & (1 << i))
            texts[size_t(i)] = storedText(r, i);
    return texts;
}

MyCategoryEditDataStore::Texts MyCategoryEditDataStore::readTexts(const Row &r) const
{
    Texts texts = storedTexts(r);
    if (r.flags & CodeOfTexts)
        texts[2] = codeOfTexts(*texts[0], *texts[1]);
    if (r.flags & OrigIsCode)
        texts[3] = texts[2];
    return texts;
}

void MyCategoryEditDataStore::storeTexts(Row &r, Texts texts)
{
    uint8_t flags = r.flags & ~(OrigIsCode | CodeOfTexts);
    if (texts[3] && texts[3] == texts[2]) {
        texts[3].reset();
        flags |= OrigIsCode;
    }
    if (texts[2] && texts[0] && texts[1] && *texts[2] == codeOfTexts(*texts[0], *texts[1])) {
        texts[2].reset();
        flags |= CodeOfTexts;
    }
    // The original code becoming the code, as every save makes it, changes no text.
    if (texts != storedTexts(r))
        rewriteTexts(r, texts);
    r.flags = uint8_t((r.flags & 0b1111) | (flags & ~0b1111));
}

void MyCategoryEditDataStore::setInlineText(Row &r, int slot, const std::optional<QString> &text)
{
    if (inlineText(r, slot) == text)
        return;
    // A new word code leaves the original one as it was.
    Texts texts = readTexts(r);
    texts[size_t(slot)] = text ? std::optional<QByteArray>(text->toUtf8()) : std::nullopt;
    storeTexts(r, std::move(texts));
}

void MyCategoryEditDataStore::rewriteTexts(Row &r, const Texts &texts)
{
    const qsizetype old = totalLength(r);
    // The row written last can be written again in its own place.
    if (old > 0 && r.at + uint64_t(old) == endOfLastBlock()) {
        m_blocks.back().truncate(offsetOf(r.at));
        m_bytes -= old;
    } else {
        m_wasted += old;
    }
    qsizetype length = 0;
    for (const auto &text : texts)
        length += text ? text->size() : 0;
    m_bytes += length;
    QByteArray &block = blockWithRoom(length);
    r.at = endOfLastBlock();
    r.flags &= ~0b1111;
    for (int i = 0; i < inlineCount; ++i) {
        r.length[i] = texts[i] ? lengthOf(texts[i]->size()) : 0;
        if (texts[i]) {
            block += *texts[i];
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

void MyCategoryEditDataStore::forget(const Row &r) { m_wasted += totalLength(r); }

void MyCategoryEditDataStore::compactWhenWasteful()
{
    if (m_wasted < compactAfterBytes || m_wasted * 2 < m_bytes)
        return;
    std::vector<QByteArray> blocks;
    std::swap(blocks, m_blocks);
    for (Row &r : m_rows) {
        const qsizetype length = totalLength(r);
        if (length == 0)
            continue;
        const char *texts = blocks[blockOf(r.at)].constData() + offsetOf(r.at);
        QByteArray &block = blockWithRoom(length);
        r.at = endOfLastBlock();
        block.append(texts, length);
    }
    m_bytes -= m_wasted;
    m_wasted = 0;
}
