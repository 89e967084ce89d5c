#pragma once

#include "util/MyDataStoreFileFormat.h"
#include "util/MyDataStoreFileGlobalVariables.h"
#include "util/MyDataStoreFileWriterVariables.h"
#include "util/MyDataStoreReader.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class MyDataStoreFileReadConvert;

class MyDataStore;
class MyDataStoreBase;
class MyDataStoreFileHandle;

// Reads one table of a table file on behalf of a row table: the header at opening, then single
// rows on demand through a one-row cache. Every length, count and offset read from the file is
// checked against the file before use, so a damaged file fails as one and never allocates more
// than the file holds. File-backed tables are read-only.
class MyDataStoreFile : public MyDataStoreReader, public MyDataStoreFileFormat {
public:
    struct PointerEntry {
        int64_t offset = 0;
        bool flag = false;
    };

    MyDataStoreFile(MyDataStoreBase &owner, std::shared_ptr<MyDataStoreFileGlobalVariables> state);
    ~MyDataStoreFile() override;
    MyDataStoreFile(const MyDataStoreFile &) = delete;
    MyDataStoreFile &operator=(const MyDataStoreFile &) = delete;

    // A fresh row table with a fresh reader attached, opened at offset (the calling order of the
    // format: keys first, then the table, with the handle set of the file's first table).
    static std::shared_ptr<MyDataStore> openTable(const QString &path, int64_t offset,
                                                  const MyDataStoreFileWriterVariables *first);
    // Every table of the file, the first one at offset 0 and each next one where the last ended.
    static QList<std::shared_ptr<MyDataStore>> openAllTables(const QString &path);
    // The reader attached to a table that openTable made.
    static MyDataStoreFile &of(const MyDataStoreBase &table);

    void initPass();
    // Opens the table at offset; first is the handle set of the file's first table, or null.
    bool loadMergedDb(const MyDataStoreFileWriterVariables *first, const QString &path, int64_t offset);

    int64_t getRowCount() const override { return m_state->rowCount; }
    int64_t pointerV_size() const { return m_state->rowCount; }
    // The cached row itself: a change to it shows until another row is read. A failure is
    // reported (error box and log) and raised again.
    RowPtr getRow(int64_t index) override;
    // A fresh row past the cache, a failure raised and not told: for a reader opened apart for
    // another thread, which must not touch the user's screen.
    RowPtr readRowUntold(int64_t index);
    // Compares on the record's bytes; a text key against a stored text builds no text. Counts as
    // a row read. None for the cached row and for a row without a key column (its read fails).
    std::optional<int> compareStoredKeys(int64_t index, const std::vector<int64_t> &columns,
                                         const std::vector<Value> &keys) override;
    RowPtr readRow(MyDataStoreFileHandle &data, MyDataStoreFileHandle &pointer, int64_t index);
    RowPtr decodeRow(MyDataStoreFileReadConvert &&convert, int32_t length);
    void addCache(int64_t index, RowPtr row);

    // A 4-byte big-endian length at the position.
    static int32_t readRowLength(MyDataStoreFileHandle &handle, int64_t position);
    int64_t getDataRowPos(MyDataStoreFileHandle &pointer, int64_t index);
    PointerEntry pointerV_elementAt(MyDataStoreFileHandle &pointer, int64_t index);
    PointerEntry readDataPointer(MyDataStoreFileHandle &pointer, int64_t index);

    void close();
    // The table reads as empty until its file is opened again; the file is untouched.
    bool removeAllRows() override;
    // The file never changes, so single rows can neither be dropped nor exchanged.
    [[noreturn]] void removeRow(int64_t index) override;
    [[noreturn]] void swapRow(int64_t a, int64_t b) override;
    [[noreturn]] void addRow(const RowPtr &row);
    [[noreturn]] void insertRow(const RowPtr &row, int64_t index);
    [[noreturn]] void setRow(const RowPtr &row, int64_t index);

    // Payload converters of the record decoder.
    static bool getBooleanFromBytes(const uint8_t *bytes);
    static QList<int64_t> getShortArrayFromBytes(const uint8_t *bytes, qsizetype length);
    static QList<int64_t> getIntArrayFromBytes(const uint8_t *bytes, qsizetype length);
    static QStringList getStringArrayFromBytes(const MyDataStoreFileGlobalVariables &state, const uint8_t *bytes,
                                               qsizetype length);

    MyDataStoreBase &owner() const { return m_owner; }
    const std::shared_ptr<MyDataStoreFileGlobalVariables> &state() const { return m_state; }
    MyDataStoreFileWriterVariables *handleSet() const { return m_handles.get(); }
    // How many row records were read from the file (cache hits excluded).
    int64_t rowReads() const { return m_rowReads; }

private:
    struct Header;
    Header readHeader(MyDataStoreFileHandle &file, int64_t offset, int64_t fileSize);
    void fillOwner(Header &header);
    [[noreturn]] static void refuseWrite();
    bool isCached(int64_t index) const
    {
        return m_handles && index == m_handles->cachedRowIndex && m_handles->cachedRow;
    }
    // The data and the pointer handle; the closed-file error once the file was closed.
    std::pair<MyDataStoreFileHandle *, MyDataStoreFileHandle *> openHandles() const;
    // Copies row index's record (length, then the unscrambled body) to m_buffer; returns the body length.
    int32_t loadRecord(MyDataStoreFileHandle &data, MyDataStoreFileHandle &pointer, int64_t index);
    int32_t loadRecordGuarded(MyDataStoreFileHandle &data, MyDataStoreFileHandle &pointer, int64_t index);
    void growBuffer(int64_t size);
    std::optional<int> compareOnFile(int64_t index, const std::vector<int64_t> &columns,
                                     const std::vector<Value> &keys);

    MyDataStoreBase &m_owner;
    std::shared_ptr<MyDataStoreFileGlobalVariables> m_state;
    std::unique_ptr<MyDataStoreFileWriterVariables> m_handles;
    std::vector<uint8_t> m_buffer;
    // The state's keys laid out for scrambling, set at opening.
    KeyTurn<ROW_KEY.size()> m_rowTurn{ROW_KEY};
    KeyTurn<POINTER_KEY.size()> m_pointerTurn{POINTER_KEY};
    int64_t m_rowReads = 0;
    // Most row bodies are shorter, so one read through the system brings the length and the body.
    static constexpr int64_t SHORT_BODY = 252;
};
