#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <type_traits>

// One read handle of a table file. Its bytes come from a read-only memory map of the whole file
// where the system gives one, else from positional reads. Closing drops the map with the handle,
// so a file that was released or replaced is never read through a stale map; a file cut short
// on disk while mapped fails its reads as a damaged file instead of ending the program.
class MyDataStoreFileHandle : public QFile {
public:
    // Opens the file read-only and maps it; a file that cannot be opened raises a file-system error.
    explicit MyDataStoreFileHandle(const QString &path);
    ~MyDataStoreFileHandle() override;

    void close() override;
    // Copies size bytes at position; "EOF" when they pass the end of the file.
    void readAt(int64_t position, uint8_t *into, int64_t size);
    // Runs reads, a series of readAt calls on the handles of this file, under one guard against
    // the file being cut short instead of one guard per copy. Reads may throw.
    template <typename Reads> void readAllAt(Reads &&reads)
    {
        guardReads([](void *context) { (*static_cast<std::remove_reference_t<Reads> *>(context))(); }, &reads);
    }
    bool isMapped() const { return m_map != nullptr; }

private:
    void guardReads(void (*reads)(void *), void *context);
    [[noreturn]] void cutShort() const;
    void readPositioned(int64_t position, uint8_t *into, int64_t size);

    uchar *m_map = nullptr;
    int64_t m_mapSize = 0;
};
