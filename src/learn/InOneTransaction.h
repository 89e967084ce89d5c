#pragma once

#include "db/MySysDataDbSQL.h"

#include <sqlite3.h>

#include <functional>

// Runs changes that belong together in one transaction of their own, or inside the caller's
// transaction when one is open (the frame does not nest).
inline void inOneTransaction(MySysDataDbSQL &db, const std::function<void()> &work)
{
    if (sqlite3_get_autocommit(db.handle()))
        db.runInTransaction(work);
    else
        work();
}
