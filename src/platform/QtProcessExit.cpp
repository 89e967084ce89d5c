#include "platform/QtProcessExit.h"

#include <QCoreApplication>

void QtProcessExit::exit(int code) { QCoreApplication::exit(code); }
