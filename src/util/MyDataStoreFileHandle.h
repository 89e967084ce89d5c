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
    // The size bytes at position without a copy where the file is mapped, else read into scratch
    // (which then must hold size bytes); "EOF" when they pass the end of the file. Mapped bytes
    // may only be touched inside readAllAt, whose guard covers them.
    const uint8_t *bytesAt(int64_t position, int64_t size, uint8_t *scratch)
    {
        // Inline: a row read takes three pieces of the map.
        if (m_map && size > 0 && guarded() && position >= 0 && position <= m_mapSize && size <= m_mapSize - position)
            return m_map + position;
        return bytesOtherwise(position, size, scratch);
    }
    // Runs reads, a series of readAt and bytesAt calls on the handles of this file, under one
    // guard against the file being cut short instead of one guard per copy. Reads may throw.
    template <typename Reads> void readAllAt(Reads &&reads)
    {
        // Positional reads need no guard, and an outer guard already covers these reads.
        if (!m_map || guarded()) {
            reads();
            return;
        }
        guardReads([](void *context) { (*static_cast<std::remove_reference_t<Reads> *>(context))(); }, &reads);
    }
    bool isMapped() const { return m_map != nullptr; }

    // True when mapped bytes may be touched: inside readAllAt of a mapped handle on this thread,
    // or always where the system raises no signal for a mapped file that was cut short.
    static bool guarded()
    {
#ifdef Q_OS_UNIX
        return t_guard != nullptr;
#else
        return true;
#endif
    }
    // The jump target of the guard that covers this thread's reads, or null.
    static inline thread_local void *t_guard = nullptr;

private:
    const uint8_t *bytesOtherwise(int64_t position, int64_t size, uint8_t *scratch);
    void guardReads(void (*reads)(void *), void *context);
    [[noreturn]] void cutShort() const;
    void readPositioned(int64_t position, uint8_t *into, int64_t size);

    uchar *m_map = nullptr;
    int64_t m_mapSize = 0;
};
