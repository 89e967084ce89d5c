#pragma once

#include "util/MyObject.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The receiver of a picture chosen in the picture search: the pending file name ("Pixa-" + id +
// "." + extension), the bytes, the picture's web address and the author credit, once.
class MyImageSearchSelectDialogInterface : public MyObject {
public:
    using Text = std::optional<QString>;

    virtual void resultOfMyImageSearchSelectDialogInterface(const Text &tmpFileName,
                                                            const std::optional<QByteArray> &tmpData,
                                                            const Text &imageUrl, const Text &author) = 0;
    QString toString() const override { return QStringLiteral("MyImageSearchSelectDialogInterface"); }
};
