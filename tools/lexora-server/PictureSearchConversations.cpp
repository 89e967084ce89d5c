#include "lexora-server/PictureSearchConversations.h"

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Reply = StandInServer::Reply;

const QStringList pictureTypes{u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s};

QByteArray contentType(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg")
        return "image/jpeg";
    return "image/" + suffix.toLatin1();
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\');
}

bool matches(const QString &name, const QStringList &words)
{
    const QString base = QFileInfo(name).completeBaseName().toLower();
    return std::all_of(words.begin(), words.end(), [&](const QString &word) { return base.contains(word); });
}

} // namespace

PictureSearchConversations::PictureSearchConversations(StandInServer &server) : m_server(server) {}

QString PictureSearchConversations::folder() const { return QDir(m_server.dataDir()).filePath(u"pictures"_s); }

QStringList PictureSearchConversations::pictures() const
{
    QStringList filters;
    for (const QString &type : pictureTypes)
        filters << u"*."_s + type << u"*."_s + type.toUpper();
    return QDir(folder()).entryList(filters, QDir::Files, QDir::Name);
}

void PictureSearchConversations::addRoutes(StandInRoutes &routes)
{
    routes.add({u"/sync/imagesearch.php"_s, {}, {}}, [this](const StandInRequest &request) {
        const QStringList words = request.text(u"search"_s).toLower().simplified().split(u' ', Qt::SkipEmptyParts);
        const qsizetype from = std::max(0, request.plain(u"fromrow"_s).toInt());
        const qsizetype count = std::clamp(request.plain(u"count"_s).toInt(), 0, maxCount);
        const QStringList all = pictures();
        QString reply = u"<result>\n"_s;
        qsizetype found = 0;
        for (qsizetype i = 0; i < all.size() && found < from + count; ++i) {
            if (!matches(all[i], words) || found++ < from)
                continue;
            const QString url = m_server.siteUrl() + u"/pictures/"_s + QString::fromLatin1(QUrl::toPercentEncoding(all[i]));
            reply += u"<previewimage id=\"%1\" preview_URL=\"%2\" image_URL=\"%2\" author=\"%3\"/>\n"_s.arg(
                QString::number(i + 1), StandInServer::base64(url), StandInServer::base64(u"lexora-server"_s));
        }
        return StandInServer::ok(reply + u"</result>\n"_s);
    });

    routes.add({u"/pictures/"_s, {}, {}}, [this](const StandInRequest &request) {
        const QString name = QUrl::fromPercentEncoding(request.path().mid(QStringLiteral("/pictures/").size()).toUtf8());
        QFile file(QDir(folder()).filePath(name));
        if (!isPlainName(name) || !pictures().contains(name) || !file.open(QIODevice::ReadOnly))
            return Reply::withStatus(404, "ERROR: no such picture");
        Reply reply = Reply::ok(file.readAll());
        reply.contentType = contentType(name);
        return reply;
    });
}
