#include "util/MyDataStoreFileHandle.h"

#include "util/MyException.h"

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

[[noreturn]] void endOfFile() { throw MyException(QStringLiteral("EOF")); }

#ifdef Q_OS_UNIX
// A page of a mapped file that was cut short on disk raises SIGBUS when touched. Copies out of a
// map run under a guard: the signal handler jumps back out of the copy, which then fails as a
// damaged file. A signal outside a guarded copy goes to the handler that was there before.
struct sigaction s_previousBusHandler {};

void onBusError(int signal, siginfo_t *info, void *context)
{
    if (auto *guard = static_cast<sigjmp_buf *>(MyDataStoreFileHandle::t_guard)) {
        MyDataStoreFileHandle::t_guard = nullptr;
        siglongjmp(*guard, 1);
    }
    if ((s_previousBusHandler.sa_flags & SA_SIGINFO) && s_previousBusHandler.sa_sigaction) {
        s_previousBusHandler.sa_sigaction(signal, info, context);
        return;
    }
    if (s_previousBusHandler.sa_handler != SIG_DFL && s_previousBusHandler.sa_handler != SIG_IGN) {
        s_previousBusHandler.sa_handler(signal);
        return;
    }
    // Returning repeats the faulting access, which now ends the program as it would have.
    std::signal(signal, SIG_DFL);
}

void installBusErrorGuard()
{
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        // No mask change, so the jump out of the handler needs no mask restore.
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &s_previousBusHandler) == 0;
    }();
    (void)installed;
}

// Runs reads under one guard; false when a copy inside hit a page the file no longer has. The
// jump out of a copy passes only frames without destructors (readAt, and the reader's record and
// pointer-entry loading, up to their copies), and a throw out of reads takes the guard down with it.
bool runGuarded(void (*reads)(void *), void *context)
{
    sigjmp_buf guard;
    if (sigsetjmp(guard, 0) != 0)
        return false;
    MyDataStoreFileHandle::t_guard = &guard;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    try {
        reads(context);
    } catch (...) {
        MyDataStoreFileHandle::t_guard = nullptr;
        throw;
    }
    std::atomic_signal_fence(std::memory_order_seq_cst);
    MyDataStoreFileHandle::t_guard = nullptr;
    return true;
}
#else
void installBusErrorGuard() {}
bool runGuarded(void (*reads)(void *), void *context)
{
    reads(context);
    return true;
}
#endif

} // namespace

MyDataStoreFileHandle::MyDataStoreFileHandle(const QString &path) : QFile(path)
{
    if (!open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw MyFileSystemError(QStringLiteral("Cannot open the file ") + path + QStringLiteral(": ") + errorString());
    const int64_t fileSize = size();
    if (fileSize <= 0)
        return;
    installBusErrorGuard();
    // Without a map (no address space, a file system that cannot map) the positional reads serve.
    m_map = map(0, fileSize);
    if (m_map)
        m_mapSize = fileSize;
}

MyDataStoreFileHandle::~MyDataStoreFileHandle() { MyDataStoreFileHandle::close(); }

void MyDataStoreFileHandle::close()
{
    if (m_map)
        unmap(m_map);
    m_map = nullptr;
    m_mapSize = 0;
    QFile::close();
}

void MyDataStoreFileHandle::readAt(int64_t position, uint8_t *into, int64_t size)
{
    if (m_map && !guarded())
        return readAllAt([&] { readAt(position, into, size); });
    const uint8_t *from = bytesAt(position, size, into);
    if (from != into)
        std::memcpy(into, from, size_t(size));
}

const uint8_t *MyDataStoreFileHandle::bytesOtherwise(int64_t position, int64_t size, uint8_t *scratch)
{
    // Only an open handle has a map.
    if (!m_map) {
        if (!isOpen())
            throw MyFileSystemError(QStringLiteral("Cannot read the closed file ") + fileName());
        // An empty record has nothing to copy, and its buffer may have no storage at all.
        if (size != 0)
            readPositioned(position, scratch, size);
        return scratch;
    }
    if (!guarded())
        throw MyStateError(QStringLiteral("Mapped bytes of ") + fileName() + QStringLiteral(" read without a guard"));
    if (size == 0)
        return scratch;
    if (position < 0 || size < 0 || position > m_mapSize || size > m_mapSize - position)
        endOfFile();
    return m_map + position;
}

void MyDataStoreFileHandle::guardReads(void (*reads)(void *), void *context)
{
    if (!runGuarded(reads, context))
        cutShort();
}

void MyDataStoreFileHandle::cutShort() const
{
    throw MyFormatError(QStringLiteral("Damaged table file: ") + fileName() +
                        QStringLiteral(" was cut short while it was open"));
}

// Reads at an absolute position without moving the handle, so tables sharing it never disturb
// each other.
void MyDataStoreFileHandle::readPositioned(int64_t position, uint8_t *into, int64_t size)
{
#ifdef Q_OS_UNIX
    for (int64_t done = 0; done < size;) {
        const ssize_t got = ::pread(handle(), into + done, size_t(size - done), off_t(position + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw MyFileSystemError(QStringLiteral("Cannot read the file ") + fileName() + QStringLiteral(": ") +
                                    QString::fromLocal8Bit(std::strerror(errno)));
        if (got == 0)
            endOfFile();
        done += got;
    }
#else
    if (!seek(position))
        throw MyFileSystemError(QStringLiteral("Cannot read the file ") + fileName());
    const int64_t got = read(reinterpret_cast<char *>(into), size);
    if (got < 0)
        throw MyFileSystemError(QStringLiteral("Cannot read the file ") + fileName() + QStringLiteral(": ") +
                                errorString());
    if (got < size)
        endOfFile();
#endif
}
