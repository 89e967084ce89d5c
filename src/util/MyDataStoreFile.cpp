#include "util/MyDataStoreFile.h"

#include "util/MyDataStore.h"
#include "util/MyDataStoreFileHandle.h"
#include "util/MyDataStoreFileReadConvert.h"
#include "util/MyException.h"
#include "util/MyHashMap.h"
#include "util/MyUtil.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

int32_t bigEndian32(const uint8_t *p) { return qFromBigEndian<int32_t>(p); }

int64_t bigEndian64(const uint8_t *p) { return qFromBigEndian<int64_t>(p); }

[[noreturn]] void damaged(const QString &what)
{
    throw MyFormatError(QStringLiteral("Damaged table file: ") + what);
}

[[noreturn]] void endOfFile() { throw MyException(QStringLiteral("EOF")); }

// A failed read goes to the user (error box and log); the caller still learns that nothing came.
// A row of the table that cannot be decoded means a damaged file, which the error path tells by
// its module; a row the table does not have is the caller's fault.
template <typename Read> auto reportingFailure(const QString &path, bool rowExists, Read &&read)
{
    try {
        return read();
    } catch (const MyDamagedTableError &) {
        throw;
    } catch (const MyFileSystemError &) {
        MyUtil::msgError(std::current_exception());
        throw;
    } catch (const MyException &e) {
        if (!rowExists) {
            MyUtil::msgError(std::current_exception());
            throw;
        }
        const MyDamagedTableError damaged(e.message(), path);
        MyUtil::msgError(std::make_exception_ptr(damaged));
        throw damaged;
    } catch (const std::exception &) {
        MyUtil::msgError(std::current_exception());
        throw;
    }
}

// A settings field or the property count: any of the integer codes.
int64_t integerField(const MyVector<Value> &record, qsizetype field, const char *what)
{
    if (field >= record.size())
        throw MyRangeError(QStringLiteral("MyDataStoreFile: the %1 is missing from the header").arg(what));
    const Value &v = record.get(field);
    if (!v.isInt())
        throw MyStateError(QStringLiteral("MyDataStoreFile: the %1 is not an integer: %2").arg(what, v.toString()));
    return v.toInt();
}

} // namespace

struct MyDataStoreFile::Header {
    std::vector<MyDataStoreFile::RowPtr> records;
    int64_t size = 0;  // bytes of all header records after the signature
};

MyDataStoreFile::MyDataStoreFile(MyDataStoreBase &owner, std::shared_ptr<MyDataStoreFileGlobalVariables> state)
    : m_owner(owner), m_state(std::move(state))
{
}

MyDataStoreFile::~MyDataStoreFile() = default;

std::shared_ptr<MyDataStore> MyDataStoreFile::openTable(const QString &path, int64_t offset,
                                                        const MyDataStoreFileWriterVariables *first)
{
    auto table = std::make_shared<MyDataStore>();
    auto reader = std::make_shared<MyDataStoreFile>(*table, std::make_shared<MyDataStoreFileGlobalVariables>());
    reader->initPass();
    reader->loadMergedDb(first, path, offset);
    table->setDataStoreFile(reader);
    return table;
}

QList<std::shared_ptr<MyDataStore>> MyDataStoreFile::openAllTables(const QString &path)
{
    QList<std::shared_ptr<MyDataStore>> tables;
    int64_t offset = 0;
    do {
        tables.append(openTable(path, offset, tables.isEmpty() ? nullptr : of(*tables.first()).handleSet()));
        offset = of(*tables.last()).state()->nextTableOffset;
    } while (offset != -1);
    return tables;
}

MyDataStoreFile &MyDataStoreFile::of(const MyDataStoreBase &table)
{
    auto *reader = dynamic_cast<MyDataStoreFile *>(table.dataStoreFile().get());
    if (!reader)
        throw MyStateError(QStringLiteral("The table is not read from a table file"));
    return *reader;
}

void MyDataStoreFile::initPass()
{
    m_state->rowKey = ROW_KEY;
    m_state->pointerKey = POINTER_KEY;
}

bool MyDataStoreFile::loadMergedDb(const MyDataStoreFileWriterVariables *first, const QString &path, int64_t offset)
{
    m_state->dataFileName = path;
    m_state->pointerFileName = path;
    m_state->readOnly = true;
    m_rowTurn = KeyTurn<ROW_KEY.size()>(m_state->rowKey);
    m_pointerTurn = KeyTurn<POINTER_KEY.size()>(m_state->pointerKey);
    m_handles = std::make_unique<MyDataStoreFileWriterVariables>(*this, first);

    // The header comes through the file's own handle, so a table costs no further opening.
    if (!m_handles->rWriterDataFile || !m_handles->rWriterDataFile->isOpen())
        throw MyFileSystemError(QStringLiteral("The table file is closed: ") + path);
    MyDataStoreFileHandle &file = *m_handles->rWriterDataFile;
    const int64_t fileSize = file.sizeAtOpen();
    if (offset < 0 || offset > fileSize)
        damaged(QStringLiteral("table offset %1 outside the file of %2 bytes").arg(offset).arg(fileSize));
    Header header = readHeader(file, offset, fileSize);
    fillOwner(header);

    const MyVector<Value> &settings = *header.records[SETTINGS_RECORD - 1];
    const int64_t rowCount = integerField(settings, 6, "row count");
    const int64_t entrySize = integerField(settings, 7, "pointer entry size");
    const int64_t dataLength = integerField(settings, 8, "data-area length");
    const int64_t pointerLength = integerField(settings, 9, "pointer-area length");
    const int64_t dataStart = offset + SIGNATURE_SIZE + header.size;
    if (entrySize < MIN_POINTER_ENTRY_SIZE)
        damaged(QStringLiteral("pointer entry size %1 below %2").arg(entrySize).arg(MIN_POINTER_ENTRY_SIZE));
    if (dataLength < 0 || dataLength > fileSize - dataStart)
        damaged(QStringLiteral("data area of %1 bytes at %2 outside the file").arg(dataLength).arg(dataStart));
    const int64_t pointerStart = dataStart + dataLength;
    if (pointerLength < 0 || pointerLength > fileSize - pointerStart)
        damaged(QStringLiteral("pointer area of %1 bytes at %2 outside the file").arg(pointerLength).arg(pointerStart));
    if (rowCount < 0 || rowCount > pointerLength / entrySize)
        damaged(QStringLiteral("%1 rows do not fit a pointer area of %2 bytes").arg(rowCount).arg(pointerLength));

    m_state->rowCount = rowCount;
    m_state->pointerEntrySize = entrySize;
    m_state->dataLength = dataLength;
    m_state->dataStart = dataStart;
    m_state->pointerStart = pointerStart;
    const int64_t next = pointerStart + pointerLength;
    m_state->nextTableOffset = next >= fileSize ? -1 : next;
    // Every read is positional, so one handle serves the data and the pointer area.
    if (!first)
        m_handles->rWriterDataPointerFile = m_handles->rWriterDataFile;
    return true;
}

MyDataStoreFile::Header MyDataStoreFile::readHeader(MyDataStoreFileHandle &file, int64_t offset, int64_t fileSize)
{
    std::array<uint8_t, SIGNATURE_SIZE> signature{};
    file.readAt(offset, signature.data(), SIGNATURE_SIZE);
    const std::array<uint8_t, SIGNATURE_SIZE> expected = {SIGNATURE_0, SIGNATURE_1, SIGNATURE_2};
    for (int i = 0; i < SIGNATURE_SIZE; ++i)
        if (signature[size_t(i)] != expected[size_t(i)])
            throw MyException(QStringLiteral("Unsupported file format. b[%1]:").arg(i) + QChar(signature[size_t(i)]));

    Header header;
    int64_t position = offset + SIGNATURE_SIZE;
    int64_t last = PROPERTY_COUNT_RECORD;
    for (int64_t record = 1; record <= last; ++record) {
        const int32_t length = readRowLength(file, position);
        if (length < 0)
            damaged(QStringLiteral("header record %1 has the length %2").arg(record).arg(length));
        if (length > fileSize - position - RECORD_LENGTH_SIZE)
            endOfFile();
        m_buffer.resize(size_t(length));
        file.readAt(position + RECORD_LENGTH_SIZE, m_buffer.data(), length);
        MyDataStoreFileReadConvert convert(*m_state);
        convert.step1(m_buffer.data(), length);
        header.records.push_back(convert.result);
        position += RECORD_LENGTH_SIZE + length;
        if (record == PROPERTY_COUNT_RECORD) {
            const int64_t properties = integerField(*convert.result, 0, "property count");
            // Each further record takes at least its length field, which bounds the loop by the file.
            if (properties > 0)
                last = PROPERTY_COUNT_RECORD + properties;
        }
    }
    header.size = position - offset - SIGNATURE_SIZE;
    return header;
}

void MyDataStoreFile::fillOwner(Header &header)
{
    const MyVector<Value> &settings = *header.records[SETTINGS_RECORD - 1];
    const int64_t columnCount = integerField(settings, 0, "column count");
    for (qsizetype field = 1; field <= 5; ++field) {
        if (field >= settings.size())
            throw MyRangeError(QStringLiteral("MyDataStoreFile: the settings record is short"));
        const Value &v = settings.get(field);
        if (!v.isNull() && !v.isText())
            throw MyStateError(QStringLiteral("MyDataStoreFile: settings field %1 is not a text").arg(field + 1));
    }
    MyVector<Value> *const lists[ATTRIBUTE_RECORDS] = {
        &m_owner.colNameV,  &m_owner.colLabelV, &m_owner.colAttr2V, &m_owner.colKindV,
        &m_owner.colAttr4V, &m_owner.colTypeV,  &m_owner.colAttr6V, &m_owner.colAttr7V,
        &m_owner.colAttr8V, &m_owner.colFlag9V, &m_owner.colFlag10V, &m_owner.colFlag11V};
    for (size_t i = 0; i < ATTRIBUTE_RECORDS; ++i)
        *lists[i] = std::move(*header.records[i]);
    m_owner.setColumnCount(columnCount);
    m_owner.properties.clear();
    for (size_t r = PROPERTY_COUNT_RECORD; r < header.records.size(); ++r) {
        const MyVector<Value> &property = *header.records[r];
        if (property.size() < 2)
            throw MyRangeError(QStringLiteral("MyDataStoreFile: property record %1 is short").arg(r + 1));
        if (!property.get(0).isText())
            throw MyStateError(QStringLiteral("MyDataStoreFile: a property key is not a text"));
        m_owner.properties.put(property.get(0).toText(), property.get(1));
    }
}

int32_t MyDataStoreFile::readRowLength(MyDataStoreFileHandle &handle, int64_t position)
{
    std::array<uint8_t, RECORD_LENGTH_SIZE> b{};
    handle.readAt(position, b.data(), RECORD_LENGTH_SIZE);
    return bigEndian32(b.data());
}

Q_ALWAYS_INLINE std::pair<MyDataStoreFileHandle *, MyDataStoreFileHandle *> MyDataStoreFile::openHandles() const
{
    if (!m_handles || !m_handles->rWriterDataFile || !m_handles->rWriterDataPointerFile)
        throw MyFileSystemError(QStringLiteral("The table file is closed: ") + m_state->dataFileName);
    return {m_handles->rWriterDataFile.get(), m_handles->rWriterDataPointerFile.get()};
}

MyDataStoreFile::RowPtr MyDataStoreFile::getRow(int64_t index)
{
    if (isCached(index))
        return m_handles->cachedRow;
    RowPtr row = reportingFailure(m_state->dataFileName, index >= 0 && index < m_state->rowCount, [&] {
        const auto [data, pointer] = openHandles();
        return readRow(*data, *pointer, index);
    });
    addCache(index, row);
    return row;
}

MyDataStoreFile::RowPtr MyDataStoreFile::readRowUntold(int64_t index)
{
    if (index < 0 || index >= m_state->rowCount)
        throw MyException(QStringLiteral("No such row"));
    const auto [data, pointer] = openHandles();
    return readRow(*data, *pointer, index);
}

std::optional<int> MyDataStoreFile::compareStoredKeys(int64_t index, const std::vector<int64_t> &columns,
                                                      const std::vector<Value> &keys)
{
    if (isCached(index))
        return std::nullopt;
    return reportingFailure(m_state->dataFileName, index >= 0 && index < m_state->rowCount,
                            [&] { return compareOnFile(index, columns, keys); });
}

std::optional<int> MyDataStoreFile::compareOnFile(int64_t index, const std::vector<int64_t> &columns,
                                                  const std::vector<Value> &keys)
{
    const auto [data, pointer] = openHandles();
    const int32_t length = loadRecord(*data, *pointer, index);
    const uint8_t *body = m_buffer.data() + RECORD_LENGTH_SIZE;
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::optional<int> order =
            MyDataStoreFileReadConvert::compareField(*m_state, body, length, columns[k], keys[k]);
        if (!order || *order != 0)
            return order;
    }
    return 0;
}

int32_t MyDataStoreFile::loadRecord(MyDataStoreFileHandle &data, MyDataStoreFileHandle &pointer, int64_t index)
{
    int32_t length = 0;
    // The pointer entry and the record come under one guard against a file cut short.
    data.readAllAt([&] { length = loadRecordGuarded(data, pointer, index); });
    ++m_rowReads;
    return length;
}

Q_ALWAYS_INLINE int32_t MyDataStoreFile::loadRecordGuarded(MyDataStoreFileHandle &data, MyDataStoreFileHandle &pointer,
                                           int64_t index)
{
    const int64_t offset = getDataRowPos(pointer, index);
    if (offset < 0 || offset > m_state->dataLength - RECORD_LENGTH_SIZE)
        damaged(QStringLiteral("row %1 points to %2, outside the data area of %3 bytes")
                    .arg(index)
                    .arg(offset)
                    .arg(m_state->dataLength));
    // Through the system, the length and a short body come in one read and a longer body needs a
    // second; a map gives the bytes in place, so it reads only the length first.
    const int64_t available = m_state->dataLength - offset;
    const int64_t at = m_state->dataStart + offset;
    const int64_t first = std::min<int64_t>(available, RECORD_LENGTH_SIZE + (data.isMapped() ? 0 : SHORT_BODY));
    growBuffer(first);
    const uint8_t *record = data.bytesAt(at, first, m_buffer.data());
    const int32_t length = bigEndian32(record);
    if (length < 0 || length > available - RECORD_LENGTH_SIZE)
        damaged(QStringLiteral("row %1 has the length %2 at %3").arg(index).arg(length).arg(offset));
    const int64_t total = RECORD_LENGTH_SIZE + int64_t(length);
    if (total > first) {
        growBuffer(total);
        record = data.bytesAt(at, total, m_buffer.data());
    }
    // Copied out of a map and unscrambled in one pass, or unscrambled where it was read.
    scrambleInto(m_buffer.data() + RECORD_LENGTH_SIZE, record + RECORD_LENGTH_SIZE, size_t(length), m_rowTurn);
    return length;
}

Q_ALWAYS_INLINE void MyDataStoreFile::growBuffer(int64_t size)
{
    // The buffer only grows: a resize that shrank it would clear the bytes again when it grew.
    if (m_buffer.size() < size_t(size))
        m_buffer.resize(size_t(size));
}

MyDataStoreFile::RowPtr MyDataStoreFile::readRow(MyDataStoreFileHandle &data, MyDataStoreFileHandle &pointer,
                                                 int64_t index)
{
    const int32_t length = loadRecord(data, pointer, index);
    // A scan drops each row before it reads the next: the cached row is then held by the cache
    // alone and is refilled in place.
    if (!m_handles || m_handles->cachedRow.use_count() != 1)
        return decodeRow(MyDataStoreFileReadConvert(*m_state), length);
    m_handles->cachedRowIndex = -1;
    return decodeRow(MyDataStoreFileReadConvert(*m_state, std::move(m_handles->cachedRow)), length);
}

Q_ALWAYS_INLINE MyDataStoreFile::RowPtr MyDataStoreFile::decodeRow(MyDataStoreFileReadConvert &&convert, int32_t length)
{
    // Each field takes at least a byte, which bounds the hint of a damaged header. A recycled row
    // has its room already.
    std::vector<Value> &fields = convert.result->elements();
    if (fields.empty())
        fields.reserve(size_t(std::clamp<int64_t>(m_owner.getColumnCount(), 0, length)));
    convert.decode(m_buffer.data() + RECORD_LENGTH_SIZE, length);
    return std::move(convert.result);
}

Q_ALWAYS_INLINE void MyDataStoreFile::addCache(int64_t index, MyDataStoreFile::RowPtr row)
{
    m_handles->cachedRowIndex = index;
    m_handles->cachedRow = std::move(row);
}

Q_ALWAYS_INLINE int64_t MyDataStoreFile::getDataRowPos(MyDataStoreFileHandle &pointer, int64_t index)
{
    return pointerV_elementAt(pointer, index).offset;
}

Q_ALWAYS_INLINE MyDataStoreFile::PointerEntry MyDataStoreFile::pointerV_elementAt(MyDataStoreFileHandle &pointer, int64_t index)
{
    if (index < 0 || index >= m_state->rowCount)
        throw MyRangeError(QStringLiteral("MyDataStoreFile.getPointer(%1)   vPointer.size():%2")
                               .arg(index)
                               .arg(m_state->rowCount));
    return readDataPointer(pointer, index);
}

Q_ALWAYS_INLINE MyDataStoreFile::PointerEntry MyDataStoreFile::readDataPointer(MyDataStoreFileHandle &pointer, int64_t index)
{
    std::array<uint8_t, MIN_POINTER_ENTRY_SIZE> entry{};
    try {
        // Inside the guard of a row read this adds no guard of its own.
        pointer.readAllAt([&] {
            // Bytes past the flag are ignored; unscrambling only the part read keeps key positions.
            const uint8_t *stored = pointer.bytesAt(m_state->pointerStart + index * m_state->pointerEntrySize,
                                                    MIN_POINTER_ENTRY_SIZE, entry.data());
            scrambleInto(entry.data(), stored, entry.size(), m_pointerTurn);
        });
    } catch (const MyFileSystemError &) {
        MyUtil::errorLog(std::current_exception());
        throw;
    }
    return {bigEndian64(entry.data()), entry[8] != 0};
}

void MyDataStoreFile::close()
{
    // Closing a set unregisters it, so take a copy of the list first.
    const std::vector<MyDataStoreFileWriterVariables *> sets = m_state->handleSets;
    for (MyDataStoreFileWriterVariables *set : sets)
        set->close();
}

bool MyDataStoreFile::removeAllRows()
{
    m_state->rowCount = 0;
    if (m_handles) {
        m_handles->cachedRowIndex = -1;
        m_handles->cachedRow.reset();
    }
    return true;
}

void MyDataStoreFile::removeRow(int64_t) { refuseWrite(); }
void MyDataStoreFile::swapRow(int64_t, int64_t) { refuseWrite(); }

void MyDataStoreFile::addRow(const MyDataStoreFile::RowPtr &) { refuseWrite(); }
void MyDataStoreFile::insertRow(const MyDataStoreFile::RowPtr &, int64_t) { refuseWrite(); }
void MyDataStoreFile::setRow(const MyDataStoreFile::RowPtr &, int64_t) { refuseWrite(); }



void MyDataStoreFile::refuseWrite()
{
    throw MyStateError(QStringLiteral("MyDataStoreFile: a table read from a file cannot be changed"));
}
