#pragma once

#include "platform/Share.h"

// The desktop has no common file-sharing service: a mail link carries the subject and the text,
// and the text names the files so the user can attach them.
class MailLinkShare : public Share {
public:
    void shareFiles(const QStringList &paths, const QString &subject, const QString &text) override;
    static QString mailLink(const QStringList &paths, const QString &subject, const QString &text);
};
