#include "lexora-server/ModuleArchiveConversations.h"

#include "download/ModuleArchive.h"
#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInRoutes.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

QDir archiveFolder(const QString &dataDir)
{
    return QDir(QDir(dataDir).filePath(QString::fromLatin1(ModuleArchiveConversations::folderName)));
}

QFileInfoList archiveFiles(const QString &dataDir)
{
    return archiveFolder(dataDir).entryInfoList(QDir::Files, QDir::Name);
}

QString element(const QString &name, const QString &value)
{
    return u"  <"_s + name + u'>' + value.toHtmlEscaped() + u"</"_s + name + u">\n"_s;
}

// The first module file the archive holds, none when it holds none or is no archive.
std::optional<QString> moduleFileOf(const QFileInfo &file)
{
    try {
        const ModuleArchive archive(file.filePath());
        for (const ModuleArchive::Entry &entry : archive.entries())
            if (ModuleArchive::isInstallable(entry))
                return entry.name;
    } catch (const std::exception &) {
        // A file that is no archive has no place in the catalogue.
    }
    return std::nullopt;
}

QString record(const QFileInfo &file, const QString &moduleFile)
{
    const qsizetype dot = moduleFile.lastIndexOf(u'.');
    const QString code = moduleFile.left(dot);
    const QString date = file.lastModified().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    const double mb = std::max(0.01, double(file.size()) / (1024.0 * 1024.0));
    return u"<module>\n"_s + element(u"moduleCode"_s, code) + element(u"title"_s, code) +
           element(u"type"_s, moduleFile.mid(dot + 1)) +
           element(u"downloadUrl"_s, QString::fromLatin1(ModuleArchiveConversations::folderName) + u'/' +
                                         QString::fromUtf8(QUrl::toPercentEncoding(file.fileName()))) +
           element(u"downloadSize"_s, QString::number(mb, 'f', 2) + u" MB"_s) +
           element(u"fileSize"_s, QString::number(file.size())) + element(u"sharewareType"_s, code.section(u'_', 0, 0)) +
           element(u"moduleDate"_s, date) + u"</module>\n"_s;
}

} // namespace

void ModuleArchiveConversations::addRoutes(StandInRoutes &routes)
{
    routes.add({QString::fromLatin1(archivesPath)}, [this](const StandInRequest &request) { return archive(request); });
    routes.add({u"/index.php"_s, QString::fromLatin1(counterCode)},
               [](const StandInRequest &) { return StandInServer::ok(QString()); });
}

StandInServer::Reply ModuleArchiveConversations::archive(const StandInRequest &request) const
{
    const QString name = QUrl::fromPercentEncoding(request.path().mid(qsizetype(qstrlen(archivesPath))).toUtf8());
    // Only a file of the folder is served, never a path built from the request.
    for (const QFileInfo &file : archiveFiles(m_server.dataDir()))
        if (file.fileName() == name)
            return StandInServer::Reply::file(file.filePath());
    return StandInServer::Reply::withStatus(404, "no such module archive");
}

std::optional<QString> ModuleArchiveConversations::archiveCatalogue(const QString &dataDir)
{
    QString records;
    for (const QFileInfo &file : archiveFiles(dataDir))
        if (const auto moduleFile = moduleFileOf(file))
            records += record(file, *moduleFile);
    if (records.isEmpty())
        return std::nullopt;
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<source>\n"_s + records + u"</source>\n"_s;
}

QDateTime ModuleArchiveConversations::archivesDate(const QString &dataDir)
{
    QDateTime newest;
    for (const QFileInfo &file : archiveFiles(dataDir))
        if (!newest.isValid() || file.lastModified() > newest)
            newest = file.lastModified();
    return newest;
}
