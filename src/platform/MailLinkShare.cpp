#include "platform/MailLinkShare.h"

#include "platform/PlatformRegistry.h"
#include "platform/UrlLauncher.h"
#include "util/MyException.h"

#include <QUrl>

namespace {

QString encoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

} // namespace

QString MailLinkShare::mailLink(const QStringList &paths, const QString &subject, const QString &text)
{
    QString body = text;
    for (const QString &path : paths)
        body += QStringLiteral("\n\n") + path;
    return QStringLiteral("mailto:?subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(body);
}

void MailLinkShare::shareFiles(const QStringList &paths, const QString &subject, const QString &text)
{
    const QUrl url(mailLink(paths, subject, text), QUrl::StrictMode);
    if (!PlatformRegistry::urlLauncher().openUrl(url))
        throw MyException(QStringLiteral("No mail program could be opened to share the file"));
}
