#include "learn/MyListsAssets.h"

#include <QtGlobal>

void registerListsAssets()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(lists);
        return true;
    }();
    (void)registered;
}
