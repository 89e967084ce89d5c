#include "downloadimage/PictureSearchAssets.h"

#include <QtGlobal>

void registerPictureSearchAssets()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(picturesearch);
        return true;
    }();
    (void)registered;
}
