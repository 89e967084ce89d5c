#include "lexora-server/CatalogueConversations.h"

#include "lexora-server/ModuleArchiveConversations.h"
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

// Named in the start list only while the catalogue folder holds no part.
const QString archivesPart = u"archives.xml"_s;

} // namespace

void CatalogueConversations::addRoutes(StandInRoutes &routes)
{
    routes.add({QString::fromLatin1(startListPath)}, [this](const StandInRequest &) { return startList(); });
    routes.add({QString::fromLatin1(partsPath)}, [this](const StandInRequest &request) { return part(request); });
}

QString CatalogueConversations::folder() const { return QDir(m_server.dataDir()).filePath(QString::fromLatin1(folderName)); }

StandInServer::Reply CatalogueConversations::startList() const
{
    QString out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<source>\n"_s;
    const auto add = [&](const QString &name, const QDateTime &date) {
        const QString url = m_server.siteUrl() + QString::fromLatin1(partsPath)
                            + QString::fromUtf8(QUrl::toPercentEncoding(name));
        out += u"  <module url=\""_s + url.toHtmlEscaped() + u"\" date=\""_s
               + date.toString(u"yyyy-MM-dd HH:mm:ss"_s) + u"\" />\n"_s;
    };
    const QStringList names = partNames(folder());
    for (const QString &name : names)
        add(name, QFileInfo(QDir(folder()).filePath(name)).lastModified());
    // A folder of archives serves as it is.
    if (names.isEmpty() && ModuleArchiveConversations::archiveCatalogue(m_server.dataDir()))
        add(archivesPart, ModuleArchiveConversations::archivesDate(m_server.dataDir()));
    return StandInServer::ok(out + u"</source>\n"_s);
}

StandInServer::Reply CatalogueConversations::part(const StandInRequest &request) const
{
    const QString name = QUrl::fromPercentEncoding(request.path().mid(qsizetype(qstrlen(partsPath))).toUtf8());
    const QStringList names = partNames(folder());
    if (names.isEmpty() && name == archivesPart)
        if (const auto made = ModuleArchiveConversations::archiveCatalogue(m_server.dataDir()))
            return StandInServer::ok(*made);
    // Only a file the start list names is served, never a path built from the request.
    if (!names.contains(name))
        return StandInServer::Reply::withStatus(404, "no such catalogue part");
    QFile file(QDir(folder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return StandInServer::Reply::withStatus(500, "catalogue part unreadable");
    return StandInServer::ok(QString::fromUtf8(file.readAll()));
}
