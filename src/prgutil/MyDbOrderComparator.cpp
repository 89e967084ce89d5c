#include "prgutil/MyDbOrderComparator.h"

#include "db/MyDb.h"

#include <QDebug>

#include <exception>

namespace {

// A code that cannot be read counts as the empty text, so one bad file does not stop the sort.
QString codeOf(MyDb &db)
{
    try {
        return db.getDbModuleCode().value_or(QString());
    } catch (const std::exception &e) {
        qDebug() << "MyDbOrderComparator:" << e.what();
        return QString();
    }
}

} // namespace

int MyDbOrderComparator::compare(MyDb *a, MyDb *b)
{
    if (!a && !b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return 0;
    const int order = codeOf(*a).compare(codeOf(*b));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
