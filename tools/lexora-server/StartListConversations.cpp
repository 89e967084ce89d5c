#include "lexora-server/StartListConversations.h"

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInRoutes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QStringList partNames(const QString &folder)
{
    return QDir(folder).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
}

} // namespace

void StartListConversations::addRoutes(StandInRoutes &routes)
{
    routes.add({QString::fromLatin1(m_paths.startList)}, [this](const StandInRequest &) { return startList(); });
    routes.add({QString::fromLatin1(m_paths.parts)}, [this](const StandInRequest &request) { return part(request); });
}

QString StartListConversations::folder() const
{
    return QDir(m_server.dataDir()).filePath(QString::fromLatin1(m_paths.folder));
}

StandInServer::Reply StartListConversations::startList() const
{
    const QString tag = QString::fromLatin1(m_paths.partTag);
    QString out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<source>\n"_s;
    const auto add = [&](const QString &name, const QDateTime &date) {
        const QString url = m_server.siteUrl() + QString::fromLatin1(m_paths.parts)
                            + QString::fromUtf8(QUrl::toPercentEncoding(name));
        out += u"  <"_s + tag + u" url=\""_s + url.toHtmlEscaped() + u"\" date=\""_s
               + date.toString(u"yyyy-MM-dd HH:mm:ss"_s) + u"\" />\n"_s;
    };
    const QStringList names = partNames(folder());
    for (const QString &name : names)
        add(name, QFileInfo(QDir(folder()).filePath(name)).lastModified());
    if (names.isEmpty())
        if (const auto made = madePart())
            add(made->name, made->date);
    return StandInServer::ok(out + u"</source>\n"_s);
}

StandInServer::Reply StartListConversations::part(const StandInRequest &request) const
{
    const QString name =
        QUrl::fromPercentEncoding(request.path().mid(qsizetype(qstrlen(m_paths.parts))).toUtf8());
    const QStringList names = partNames(folder());
    if (names.isEmpty())
        if (const auto made = madePart(); made && made->name == name)
            return StandInServer::ok(made->text);
    // Only a file the start list names is served, never a path built from the request.
    if (!names.contains(name))
        return StandInServer::Reply::withStatus(404, "no such part");
    QFile file(QDir(folder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return StandInServer::Reply::withStatus(500, "part unreadable");
    return StandInServer::ok(QString::fromUtf8(file.readAll()));
}
