#pragma once

// Word pictures on disk. For now only the start-up trim of the picture cache.
class MyImageDownload {
public:
    // Once the cache folder holds 300 entries or more, deletes the oldest module-word pictures
    // ("IMG_" + digits + ".png") so that 200 of them stay: a picture counts as old by the last
    // time its word was shown, else by its file's change time. Other entries are never deleted.
    static void deleteUnnecessaryImageCache();

    static constexpr int cacheTrimThreshold = 300;
    static constexpr int cacheKeptPictures = 200;
};
