#pragma once

#include <QString>

// What a long download or import tells the page that drives it, and asks of it: progress as
// three texts (kind, state, detail) and whether the user stopped.
class MyStopInterface {
public:
    virtual ~MyStopInterface() = default;
    virtual void displayMessage(const QString &kind, const QString &state, const QString &detail) = 0;
    virtual bool isStoppedProcess() = 0;
};
