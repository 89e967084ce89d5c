#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A picture chosen for an own list, word, quiz slot or start page. Until its owner is saved it is
// pending: a temporary file name with its bytes. The reference is the server address of a picture
// just picked, or the file name once the bytes were written.
struct MyImageSearchSelected {
    std::optional<QString> tmpFileName;
    std::optional<QByteArray> tmpData;
    std::optional<QString> imageUrl;
    std::optional<QString> author;
};
