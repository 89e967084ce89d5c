#include "support/SqliteWithoutSyncs.h"

#include <sqlite3.h>

#include <map>
#include <mutex>

namespace {

sqlite3_vfs *base = nullptr;
sqlite3_vfs withoutSyncs;
std::mutex methodsLock;
// The base layer's file methods with the sync left out, one copy per kind of file it opens.
std::map<const sqlite3_io_methods *, sqlite3_io_methods> methodsWithoutSync;

int skipSync(sqlite3_file *, int) { return SQLITE_OK; }

int openFile(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    const int rc = base->xOpen(base, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods) {
        const std::lock_guard lock(methodsLock);
        const auto [entry, added] = methodsWithoutSync.try_emplace(file->pMethods, *file->pMethods);
        if (added)
            entry->second.xSync = skipSync;
        file->pMethods = &entry->second;
    }
    return rc;
}

// The journal goes without syncing its folder.
int deleteFile(sqlite3_vfs *, const char *name, int) { return base->xDelete(base, name, 0); }

} // namespace

void installSqliteWithoutSyncs()
{
    if (base)
        return;
    base = sqlite3_vfs_find(nullptr);
    withoutSyncs = *base;
    withoutSyncs.zName = "lexora-tests-without-syncs";
    withoutSyncs.xOpen = openFile;
    withoutSyncs.xDelete = deleteFile;
    sqlite3_vfs_register(&withoutSyncs, 1);
}
