#include "util/MyDataStoreFileHandle.h"

#include "util/MyException.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

[[noreturn]] void endOfFile() { throw MyException(QStringLiteral("EOF")); }

#ifdef Q_OS_UNIX
// A page of a mapped file that was cut short on disk raises SIGBUS when touched. Reads out of a
// map run under a guard: the signal handler puts a page of zeros in place of the missing one and
// marks the handle, whose guard then fails the reads as a damaged file. Nothing jumps, so a guard
// costs a few stores instead of saving the registers. A signal outside a guarded read goes to the
// handler that was there before.
struct sigaction s_previousBusHandler {};
uintptr_t s_pageSize = 4096;

void onBusError(int signal, siginfo_t *info, void *context)
{
    if (MyDataStoreFileHandle::coverCutPage(info->si_addr))
        return;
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
        s_pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &s_previousBusHandler) == 0;
    }();
    (void)installed;
}
#else
void installBusErrorGuard() {}
#endif

} // namespace

MyDataStoreFileHandle::MyDataStoreFileHandle(const QString &path) : QFile(path)
{
    if (!open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw MyFileSystemError(QStringLiteral("Cannot open the file ") + path + QStringLiteral(": ") + errorString());
    m_sizeAtOpen = size();
    if (m_sizeAtOpen <= 0)
        return;
    installBusErrorGuard();
    // Without a map (no address space, a file system that cannot map) the positional reads serve.
    m_map = map(0, m_sizeAtOpen);
}

MyDataStoreFileHandle::~MyDataStoreFileHandle() { MyDataStoreFileHandle::close(); }

void MyDataStoreFileHandle::close()
{
    if (m_map)
        unmap(m_map);
    m_map = nullptr;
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
    if (position < 0 || size < 0 || position > m_sizeAtOpen || size > m_sizeAtOpen - position)
        endOfFile();
    return m_map + position;
}

bool MyDataStoreFileHandle::coverCutPage(const void *address)
{
#ifdef Q_OS_UNIX
    const auto at = reinterpret_cast<uintptr_t>(address);
    for (const Guard *g = t_guard; g; g = g->outer) {
        MyDataStoreFileHandle *handle = g->handle;
        const auto start = reinterpret_cast<uintptr_t>(handle->m_map);
        if (!handle->m_map || at < start || at - start >= uintptr_t(handle->m_sizeAtOpen))
            continue;
        // Marked first: a read on another thread that finds the zeros then also finds the mark.
        handle->m_cut.store(true, std::memory_order_release);
        void *page = reinterpret_cast<void *>(at - at % s_pageSize);
        // A bare system call, safe in a handler; should it fail, the program ends as it would have.
        return mmap(page, s_pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED;
    }
#else
    (void)address;
#endif
    return false;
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
