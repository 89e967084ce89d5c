#pragma once

#include <QString>
#include <QStringList>

// Hands files with a subject and a text to another program of the desktop.
class Share {
public:
    virtual ~Share() = default;
    // Fails with an exception when nothing could take them.
    virtual void shareFiles(const QStringList &paths, const QString &subject, const QString &text) = 0;
};
