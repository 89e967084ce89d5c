#pragma once

#include <QString>

#include <cstdint>

// The owner of a long piece of work on the event loop (a download, an import, a save): the work
// tells it how far it is and asks it whether to go on. Stopping is cooperative: the work ends at
// its next step. An owner hears only the kind of progress its work reports.
class MyStopInterface {
public:
    virtual ~MyStopInterface() = default;

    virtual bool isStoppedProcess() = 0;
    // done of total, in the work's own units.
    virtual void setProgress(int64_t done, int64_t total)
    {
        (void)done;
        (void)total;
    }
    // A step of a server download as three texts: its kind ("importXML", "refreshDb" ...), its
    // state and a detail.
    virtual void displayMessage(const QString &kind, const QString &state, const QString &detail)
    {
        (void)kind;
        (void)state;
        (void)detail;
    }
};
