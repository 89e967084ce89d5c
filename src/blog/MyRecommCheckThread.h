#pragma once

#include <QCoro/QCoroTask>

// The start-up check of the recommendations: a refresh unless one was made today with this
// program version. Nobody asked for it, so a missing connection is passed over in silence.
class MyRecommCheckThread {
public:
    // Never throws; started by the start-up and not awaited.
    QCoro::Task<> start();
};
