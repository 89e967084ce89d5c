#pragma once

#include "util/MyObject.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The receiver of a picture chosen in the picture search, called once per confirmed choice after
// the preview and the search have closed. It is held in a Value as the route argument
// "imageSelectRunnable". The file name is "Pixa-" + the picture's id + "." + its extension; the
// bytes are the picture as downloaded; the author is null when the server gave none.
class MyImageSearchSelectDialogInterface : public MyObject {
public:
    using Text = std::optional<QString>;

    virtual void resultOfMyImageSearchSelectDialogInterface(const QString &fileName, const QByteArray &bytes,
                                                            const QString &webAddress, const Text &author) = 0;
    QString toString() const override { return QStringLiteral("MyImageSearchSelectDialogInterface"); }
};
