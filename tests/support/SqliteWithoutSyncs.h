#pragma once

// Makes SQLite's default file layer one that leaves out the syncs to disk. The test databases
// live in a throw-away folder that no power cut can matter to, and on a disk that a parallel
// build keeps busy each sync waits for every write before it; the programs then spend most of
// their time waiting. What a test reads back is unchanged: the data still goes to the files.
void installSqliteWithoutSyncs();
