#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The pictures of formatted texts, fetched once per address and kept in a bounded cache. Only web
// addresses are fetched: a picture in a text from outside never reads a local file. A picture that
// fails to load stays empty for the rest of the run; the text around it is shown all the same.
class MyWebPictures {
public:
    // The loaded picture, or none while it is not there (not asked for, loading, or failed).
    static std::optional<QImage> find(const QString &source);
    // Starts loading source unless it is loaded or loading; whenLoaded runs once it has arrived,
    // unless receiver is gone by then. Sources that are no web address are ignored.
    static void request(const QString &source, QObject *receiver, std::function<void()> whenLoaded);
    // Empties the cache (tests).
    static void clear();
};
