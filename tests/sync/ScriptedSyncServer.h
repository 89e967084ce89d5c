#pragma once

#include "lexora-server/LoopbackHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>

// A sync server whose answers the test writes: a reply per CONNECT and per DOWNLOAD, in order,
// and "" (no rows, nothing more) once they are used up; uploads are answered "" unless a reply
// is queued for them. Every request is kept with its values decoded from the wire, and the
// uploaded batches are decoded back into their record texts.
class ScriptedSyncServer {
public:
    struct Call {
        QString path;                  // "index.php", "sync/imageupload.php", ...
        QString operation;             // of "index.php"
        QMap<QString, QString> values; // every pair, decoded once as the server reads it
        QStringList records;           // UPLOAD and DELETE_UPLOAD: the batch's records
        qsizetype batchCharacters = 0; // the length of the batch text before its outer Base64
    };

    ScriptedSyncServer();

    // Points the program's sync server address at this server.
    void install() const;

    std::deque<QByteArray> connectReplies;
    std::deque<QByteArray> downloadReplies;
    std::deque<QByteArray> uploadReplies;
    std::deque<QByteArray> pictureReplies;
    QByteArray endReply;

    QList<Call> calls() const;
    QList<Call> calls(const QString &operation) const;

    // A CONNECT reply that accepts the device.
    static QByteArray accepted(int64_t devId, int64_t serverUpId, const QByteArray &more = {});
    // An xml_data element carrying the record text.
    static QByteArray xmlData(const QString &record, bool deletion = false);

    LoopbackHttpServer http{400, 120'000};

private:
    std::optional<LoopbackHttpServer::Reply> answer(const LoopbackHttpServer::Request &request);
};
