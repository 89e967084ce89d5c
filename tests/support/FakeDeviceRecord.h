#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class VirtualScheduler;

// What a family of fake devices did, in order, on virtual time; shared by the fake player and
// the fake speech engine.
struct FakeDeviceRecord {
    bool createFails = false;
    int created = 0;
    // "<prefix><n> <event>" per event, in order.
    QStringList log;
    // Times (virtual ms) of the events, aligned with log.
    QList<int64_t> times;
    VirtualScheduler *scheduler = nullptr;

protected:
    void record(QChar prefix, int id, const QString &event);
};
