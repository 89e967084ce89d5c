#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <cstdint>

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
        if (m_map && size > 0 && guarded() && position >= 0 && position <= m_sizeAtOpen
            && size <= m_sizeAtOpen - position)
            return m_map + position;
        return bytesOtherwise(position, size, scratch);
    }
    // Runs reads, a series of readAt and bytesAt calls on the handles of this file, under one
    // guard against the file being cut short. Reads may throw; once a read met a page the file no
    // longer has, this and every later read of the handle fails as a damaged file.
    template <typename Reads> void readAllAt(Reads &&reads)
    {
        // Positional reads need no guard, and an outer guard already covers these reads.
        if (!m_map || guarded()) {
            reads();
            return;
        }
        Guard guard{this, t_guard};
        enterGuard(guard);
        try {
            reads();
        } catch (...) {
            leaveGuard(guard);
            throw;
        }
        leaveGuard(guard);
    }
    bool isMapped() const { return m_map != nullptr; }
    // The file's size when it was opened, which the map covers: the tables check their areas
    // against it instead of asking the system again.
    int64_t sizeAtOpen() const { return m_sizeAtOpen; }

    // True when mapped bytes of this handle may be touched: inside its readAllAt on this thread,
    // or always where the system raises no signal for a mapped file that was cut short.
    bool guarded() const
    {
#ifdef Q_OS_UNIX
        for (const Guard *g = t_guard; g; g = g->outer)
            if (g->handle == this)
                return true;
        return false;
#else
        return true;
#endif
    }
    // For the bus-error handler: when address lies in the map of a handle that guards this
    // thread's reads, marks that handle cut short and puts a page of zeros where the file's page
    // was, so the faulting read can go on to its end; false for any other address.
    static bool coverCutPage(const void *address);

private:
    // The handles whose reads this thread runs, innermost first.
    struct Guard {
        MyDataStoreFileHandle *handle;
        const Guard *outer;
    };
    static inline thread_local const Guard *t_guard = nullptr;

    void enterGuard(const Guard &guard)
    {
        if (m_cut.load(std::memory_order_acquire))
            cutShort();
        t_guard = &guard;
        // The handler must see the guard before any mapped byte is touched, and until the last.
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    void leaveGuard(const Guard &guard)
    {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        t_guard = guard.outer;
        if (m_cut.load(std::memory_order_acquire))
            cutShort();
    }
    const uint8_t *bytesOtherwise(int64_t position, int64_t size, uint8_t *scratch);
    [[noreturn]] void cutShort() const;
    void readPositioned(int64_t position, uint8_t *into, int64_t size);

    uchar *m_map = nullptr;
    int64_t m_sizeAtOpen = 0;
    // Set by the bus-error handler, possibly on another thread than the one that reads next.
    std::atomic<bool> m_cut = false;
};
