#include "ScriptedSyncServer.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

// A query or form: pairs split at "&" and "="; values percent-decoded (forms twice: the form's
// own layer, then the URL value inside it).
QMap<QString, QString> pairsOf(const QByteArray &text, bool form)
{
    QMap<QString, QString> pairs;
    for (const QByteArray &pair : text.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            continue;
        QByteArray value = QByteArray::fromPercentEncoding(pair.mid(eq + 1));
        if (form)
            value = QByteArray::fromPercentEncoding(value);
        pairs.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))), QString::fromUtf8(value));
    }
    return pairs;
}

QString fromBase64(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
}

QByteArray next(std::deque<QByteArray> &replies)
{
    if (replies.empty())
        return {};
    QByteArray reply = replies.front();
    replies.pop_front();
    return reply;
}

} // namespace

ScriptedSyncServer::ScriptedSyncServer()
{
    http.setResponder([this](const LoopbackHttpServer::Request &request) { return answer(request); });
}

void ScriptedSyncServer::install() const
{
    AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting),
                                           http.url(u"/"_s));
}

std::optional<Reply> ScriptedSyncServer::answer(const LoopbackHttpServer::Request &request)
{
    const QString path = request.path.mid(1);
    const auto values = request.method == "POST" ? pairsOf(request.body, true) : pairsOf(request.query.toUtf8(), false);
    const QString operation = values.value(u"operation"_s);
    if (path == u"sync/imageupload.php")
        return Reply::ok(next(pictureReplies));
    if (path == u"sync/searchinit.php")
        return Reply::ok(endReply);
    if (operation == u"CONNECT")
        return Reply::ok(next(connectReplies));
    if (operation == u"DOWNLOAD")
        return Reply::ok(next(downloadReplies));
    return Reply::ok(next(uploadReplies));
}

QList<ScriptedSyncServer::Call> ScriptedSyncServer::calls() const
{
    QList<Call> calls;
    for (const LoopbackHttpServer::Request &request : http.requests()) {
        Call call;
        call.path = request.path.mid(1);
        call.values = request.method == "POST" ? pairsOf(request.body, true) : pairsOf(request.query.toUtf8(), false);
        call.operation = call.values.value(u"operation"_s);
        if (call.values.contains(u"xml_data"_s)) {
            const QString batch = fromBase64(call.values.value(u"xml_data"_s).replace(u'.', u'+'));
            call.batchCharacters = batch.size();
            for (const QString &record : batch.split(u'|'))
                call.records << fromBase64(record);
        }
        calls << call;
    }
    return calls;
}

QList<ScriptedSyncServer::Call> ScriptedSyncServer::calls(const QString &operation) const
{
    QList<Call> matching;
    for (const Call &call : calls())
        if (call.operation == operation)
            matching << call;
    return matching;
}

QByteArray ScriptedSyncServer::accepted(int64_t devId, int64_t serverUpId, const QByteArray &more)
{
    return "<sync><dev_id>" + QByteArray::number(devId) + "</dev_id><reg_email_id>77</reg_email_id><server_up_id>"
           + QByteArray::number(serverUpId) + "</server_up_id><server_up_id_random>r" + QByteArray::number(serverUpId)
           + "</server_up_id_random>" + more + "</sync>";
}

QByteArray ScriptedSyncServer::xmlData(const QString &record, bool deletion)
{
    return QByteArray(deletion ? "<xml_data del=\"Y\">" : "<xml_data>") + record.toUtf8().toBase64() + "</xml_data>";
}
