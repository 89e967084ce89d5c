#include "learn/MyLearnStartAssets.h"

#include "uiutilandroid/ImageSource.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void initLearnStartResources() { Q_INIT_RESOURCE(learnstart); }

void MyLearnStartAssets::registerAssets()
{
    static const bool registered = [] {
        ImageSource::registerAssets();
        initLearnStartResources();
        return true;
    }();
    (void)registered;
}
