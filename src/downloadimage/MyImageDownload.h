#pragma once

#include "util/Value.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>

class ImageSource;
class ImageView;
class MyWordData;
class WidgetState;

// Word pictures on disk and their display. A picture reference names a module word's picture
// ("IMG_" + code + ".png", in the picture cache, fetched from "online_IMG/"), a picture of the
// picture search ("Pixa-...", in the user picture folder, from "syncimages/"), a web address, or a
// file of the user picture folder; "@@" in front marks one waiting for its upload. Views show a
// picture on disk at once and a placeholder while it is fetched.
class MyImageDownload {
public:
    using Text = std::optional<QString>;

    // The picture's file; with sync, in the folder of pictures waiting for their upload. Null for
    // a reference that is no plain file name (references come from shared lists, synchronised
    // rows and game texts).
    static Text getImageFileName(const Text &reference, bool sync = false);
    // Where the picture is fetched from; the reference itself for a web address or a file name.
    static Text getImageWebUrl(const Text &reference);
    // The file of the picture: the one waiting for upload first, then the other; null for none.
    static Text findImageFile(const Text &reference);

    // Bytes are shown at once; a reference through downloadAndFillImage with the empty icon.
    static void displayImage(const Value &picture, ImageView *view, WidgetState *state);
    static void displayImageFromWorddata(const MyWordData &word, qsizetype index, ImageView *view,
                                         WidgetState *state);
    // A new numbered request for the view: the picture on disk at once, else the placeholder
    // while the request waits in the download queue. An error is reported.
    static void downloadAndFillImage(ImageView *view, const Text &reference, const ImageSource &placeholder,
                                     int width, int height, WidgetState *state);
    // Shows the picture when the view still waits for that request, then asks the page to rebuild.
    static void fillImage(ImageView *view, const Text &reference, int64_t request, int width, int height,
                          WidgetState *state);
    // The bytes of the picture's file; null when there is none or it cannot be read.
    static std::optional<QByteArray> getScaledImage(const Text &reference, int width, int height);
    // Saves fetched bytes as the picture's file (a big picture shrunk first). Bytes that are no
    // picture (an error page) are refused with an error and nothing is written.
    static void saveImage(const Text &reference, const std::optional<QByteArray> &bytes);

    // Once the cache folder holds 300 entries or more, deletes the oldest module-word pictures
    // ("IMG_" + digits + ".png") so that 200 of them stay: a picture counts as old by the last
    // time its word was shown, else by its file's change time. Other entries are never deleted.
    // The folder is read and sorted on a worker thread, the shown times read on the UI thread
    // (the database belongs to it), and the files deleted in steps of 500 on the event loop, so a
    // large cache never holds the start up.
    static void deleteUnnecessaryImageCache();
    // The trim itself, ending when the last file is deleted.
    static QCoro::Task<> trimCache();

    static constexpr int cacheTrimThreshold = 300;
    static constexpr int cacheKeptPictures = 200;

    // Numbers the picture requests; it only grows.
    inline static int64_t requestCounter = 0;
};
