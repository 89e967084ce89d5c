#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

class ImageSource;
class ImageView;
class WidgetState;

// The previews of the picture search: held in memory only, by web address, for as long as one
// picture search is open. Every request numbers the view it is for, so a late picture never
// lands in a view that has been given another one since.
class MyImageSearchDownload {
public:
    // The picture of the address in the view: from the cache at once, else the placeholder until
    // the queued download arrives. An error is reported.
    static void downloadAndFillImage(ImageView *view, const QString &webAddress, const ImageSource &placeholder,
                                     WidgetState *state);
    // Shows the bytes only while the view still waits for that request; then the page redraws
    // when a state is given.
    static void fillImage(ImageView *view, const QByteArray &bytes, int64_t request, WidgetState *state);
    // A new empty cache and queue; downloads still on their way are dropped when they arrive.
    static void clearCache();

    static QHash<QString, QByteArray> &downloadedUrlHashMap() { return s_cache; }
    // The bytes the cache holds.
    static int64_t cacheBytes();
    static int64_t requestCounter() { return s_requestCounter; }

private:
    inline static QHash<QString, QByteArray> s_cache;
    inline static int64_t s_requestCounter = 0;
};
