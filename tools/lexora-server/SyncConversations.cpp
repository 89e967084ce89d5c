#include "lexora-server/SyncConversations.h"

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <array>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Reply = StandInServer::Reply;
using SqlValue = StandInState::SqlValue;

// The tables in the order the program names them, with their key columns.
struct SyncTable {
    const char16_t *shortName;
    std::vector<QString> keys;
};
const std::array<SyncTable, 5> &syncTables()
{
    static const std::array<SyncTable, 5> tables{{
        {u"DIZE_LW", {u"word_code"_s}},
        {u"DIZE_LWX", {u"word_code"_s}},
        {u"DIZE_LC", {u"module_code"_s, u"category_code"_s}},
        {u"DIZE_LCD", {u"module_code"_s, u"category_code"_s, u"word_code"_s}},
        {u"DIZE_LST", {u"learn_date"_s, u"module_code"_s, u"category_code"_s}},
    }};
    return tables;
}
int tableOrder(const QString &shortName)
{
    for (size_t i = 0; i < syncTables().size(); ++i)
        if (shortName.compare(QString::fromUtf16(syncTables()[i].shortName), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value as kept: its kind ("null", "integer", "real", "text", "bytes") and its text.
struct KeptValue {
    QString name;
    QString kind;
    QString text;
};

// The value an SQL literal of a record stands for; nothing else is accepted.
KeptValue readLiteral(const QString &name, const QString &literal)
{
    static const QRegularExpression integer(u"^[-+]?[0-9]+$"_s);
    static const QRegularExpression real(u"^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"_s);
    static const QRegularExpression bytes(u"^[xX]'([0-9A-Fa-f]*)'$"_s);
    if (literal == u"null")
        return {name, u"null"_s, {}};
    if (integer.match(literal).hasMatch())
        return {name, u"integer"_s, QString::number(literal.toLongLong())};
    if (real.match(literal).hasMatch())
        return {name, u"real"_s, literal};
    if (const auto match = bytes.match(literal); match.hasMatch() && match.capturedLength(1) % 2 == 0)
        return {name, u"bytes"_s, match.captured(1).toUpper()};
    if (literal.size() >= 2 && literal.front() == u'\'' && literal.back() == u'\'') {
        const QString inner = literal.mid(1, literal.size() - 2);
        if (!QString(inner).remove(u"''"_s).contains(u'\''))
            return {name, u"text"_s, QString(inner).replace(u"''"_s, u"'"_s)};
    }
    throw RecordError("a value is no SQL literal");
}

const QString markup = u"=<>&\n\r\"'"_s;
bool hasMarkup(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return markup.contains(c); });
}
QString cdata(const QString &text)
{
    return u"<![CDATA["_s + QString(text).replace(u"]]>"_s, u"]]]]><![CDATA[>"_s) + u"]]>"_s;
}

QString literalOf(const KeptValue &value)
{
    if (value.kind == u"null")
        return u"null"_s;
    if (value.kind == u"bytes")
        return u"x'"_s + value.text + u'\'';
    if (value.kind == u"text") {
        const QString literal = u'\'' + QString(value.text).replace(u"'"_s, u"''"_s) + u'\'';
        return hasMarkup(value.text) ? cdata(literal) : literal;
    }
    return value.text;
}

// A record as the program writes it: "c" elements with their column names, then short_table
// and unique. Element texts may be CDATA sections, several in a row, which are joined.
struct Record {
    std::vector<KeptValue> values;
    QString shortTable;
    QString unique;
};

class RecordReader {
public:
    explicit RecordReader(QString text) : m_text(std::move(text)) {}

    Record read()
    {
        Record record;
        while ((m_at = m_text.indexOf(u'<', m_at)) >= 0) {
            const qsizetype close = m_text.indexOf(u'>', m_at);
            if (close < 0)
                throw RecordError("a record ends inside a tag");
            const QString tag = m_text.mid(m_at + 1, close - m_at - 1);
            m_at = close + 1;
            if (tag.startsWith(u"c "_s)) {
                static const QRegularExpression name(u"^c n=\"([A-Za-z0-9_]+)\"$"_s);
                const auto match = name.match(tag);
                if (!match.hasMatch())
                    throw RecordError("a column without a plain name");
                record.values.push_back(readLiteral(match.captured(1), content(u"c"_s)));
            } else if (tag == u"short_table") {
                record.shortTable = content(tag);
            } else if (tag == u"unique") {
                record.unique = content(tag);
            }
        }
        if (tableOrder(record.shortTable) < 0)
            throw RecordError("a record of an unknown table");
        return record;
    }

private:
    QString content(const QString &name)
    {
        QString text;
        const QString end = u"</"_s + name + u'>';
        for (;;) {
            if (QStringView(m_text).mid(m_at).startsWith(end)) {
                m_at += end.size();
                return text;
            }
            if (QStringView(m_text).mid(m_at).startsWith(u"<![CDATA[")) {
                const qsizetype stop = m_text.indexOf(u"]]>"_s, m_at + 9);
                if (stop < 0)
                    throw RecordError("an unfinished CDATA section");
                text += m_text.mid(m_at + 9, stop - m_at - 9);
                m_at = stop + 3;
                continue;
            }
            const qsizetype next = m_text.indexOf(u'<', m_at);
            if (next < 0)
                throw RecordError("an unfinished element");
            text += m_text.mid(m_at, next - m_at);
            m_at = next;
            if (!QStringView(m_text).mid(m_at).startsWith(end) && !QStringView(m_text).mid(m_at).startsWith(u"<![CDATA["))
                throw RecordError("markup inside a value");
        }
    }

    QString m_text;
    qsizetype m_at = 0;
};

QString fromBase64(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw RecordError("a batch part is not Base64");
    return QString::fromUtf8(*decoded);
}

// The records of an xml_data value: Base64 with "." for "+", of the records' Base64 texts joined by "|".
std::vector<Record> readBatch(const QString &xmlData)
{
    std::vector<Record> records;
    for (const QString &part : fromBase64(QString(xmlData).replace(u'.', u'+')).split(u'|', Qt::SkipEmptyParts))
        records.push_back(RecordReader(fromBase64(part)).read());
    return records;
}

Reply errorReply(const QString &message)
{
    return StandInServer::ok(u"<sync><error error=\"%1\"/></sync>\n"_s.arg(message.toHtmlEscaped()));
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u".."
           && !name.startsWith(u'.');
}

// The session a CONNECT opened.
struct Session {
    QString email;
    int64_t devId = 0;
    int64_t serverUpId = 0;
    int64_t devUpId = 0;
};

class SyncStore {
public:
    explicit SyncStore(StandInState &state) : m_state(state) {}

    std::optional<Session> session(const StandInRequest &request)
    {
        const auto rows = m_state.rows(u"SELECT email, dev_id, server_up_id, dev_up_id FROM sync_session"
                                       " WHERE random = ? AND server_up_id = ?"_s,
                                       {request.plain(u"server_up_id_random"_s),
                                        int64_t(request.plain(u"server_up_id"_s).toLongLong())});
        if (rows.empty())
            return std::nullopt;
        return Session{*rows[0][0], rows[0][1]->toLongLong(), rows[0][2]->toLongLong(), rows[0][3]->toLongLong()};
    }

    void keep(const Session &session, const Record &record, bool deleted)
    {
        const QString table = record.shortTable.toUpper();
        m_state.exec(u"INSERT OR REPLACE INTO sync_row (email, short_table, unique_code, table_order, deleted, up_id,"
                     " dev_id) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                     {session.email, table, record.unique, int64_t(tableOrder(table)), int64_t(deleted ? 1 : 0),
                      session.serverUpId, session.devId});
        m_state.exec(u"DELETE FROM sync_value WHERE email = ? AND short_table = ? AND unique_code = ?"_s,
                     {session.email, table, record.unique});
        int64_t position = 0;
        for (const KeptValue &value : deleted ? keyValues(record) : record.values)
            m_state.exec(u"INSERT INTO sync_value (email, short_table, unique_code, position, name, kind, value)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                         {session.email, table, record.unique, position++, value.name, value.kind, value.text});
    }

    std::vector<KeptValue> values(const QString &email, const QString &table, const QString &unique)
    {
        std::vector<KeptValue> kept;
        for (const auto &row : m_state.rows(u"SELECT name, kind, value FROM sync_value WHERE email = ? AND"
                                            " short_table = ? AND unique_code = ? ORDER BY position"_s,
                                            {email, table, unique}))
            kept.push_back({*row[0], *row[1], row[2].value_or(QString())});
        return kept;
    }

    void deleteAccountRows(const QString &email)
    {
        m_state.exec(u"DELETE FROM sync_value WHERE email = ?"_s, {email});
        m_state.exec(u"DELETE FROM sync_row WHERE email = ?"_s, {email});
    }

    int64_t setting(const QString &name, int64_t fallback)
    {
        const auto rows = m_state.rows(u"SELECT value FROM sync_setting WHERE name = ?"_s, {name});
        return rows.empty() ? fallback : rows[0][0].value_or(QString()).toLongLong();
    }

private:
    // A deletion's key text split into the table's key columns ("null" for a null key).
    static std::vector<KeptValue> keyValues(const Record &record)
    {
        const std::vector<QString> &keys = syncTables()[size_t(tableOrder(record.shortTable))].keys;
        const QStringList parts = record.unique.split(u'|');
        if (parts.size() < qsizetype(keys.size()))
            throw RecordError("a deletion's key has too few parts");
        std::vector<KeptValue> values;
        for (size_t i = 0; i < keys.size(); ++i) {
            const QString part = i + 1 == keys.size() ? parts.mid(qsizetype(i)).join(u'|') : parts[qsizetype(i)];
            values.push_back(part == u"null" ? KeptValue{keys[i], u"null"_s, {}} : KeptValue{keys[i], u"text"_s, part});
        }
        return values;
    }

    StandInState &m_state;
};

// Runs the work in one transaction of the state file, so a batch is kept whole or not at all.
template <typename Work> Reply inTransaction(StandInState &state, Work work)
{
    state.exec(u"BEGIN"_s);
    try {
        Reply reply = work();
        state.exec(u"COMMIT"_s);
        return reply;
    } catch (...) {
        state.exec(u"ROLLBACK"_s);
        throw;
    }
}

} // namespace

SyncConversations::SyncConversations(StandInServer &server) : m_server(server)
{
    StandInState &state = server.state();
    state.exec(u"CREATE TABLE IF NOT EXISTS sync_account (reg_email_id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "email TEXT NOT NULL UNIQUE COLLATE NOCASE, server_up_id INTEGER NOT NULL, email_random TEXT NOT NULL)"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS sync_device (dev_id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "email TEXT NOT NULL COLLATE NOCASE, host1 TEXT, host2 TEXT, computer TEXT)"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS sync_session (random TEXT PRIMARY KEY, email TEXT NOT NULL COLLATE NOCASE, "
               "dev_id INTEGER NOT NULL, server_up_id INTEGER NOT NULL, dev_up_id INTEGER NOT NULL)"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS sync_row (email TEXT NOT NULL COLLATE NOCASE, short_table TEXT NOT NULL, "
               "unique_code TEXT NOT NULL, table_order INTEGER NOT NULL, deleted INTEGER NOT NULL, "
               "up_id INTEGER NOT NULL, dev_id INTEGER NOT NULL, PRIMARY KEY (email, short_table, unique_code))"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS sync_value (email TEXT NOT NULL COLLATE NOCASE, short_table TEXT NOT NULL, "
               "unique_code TEXT NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL, kind TEXT NOT NULL, value TEXT, "
               "PRIMARY KEY (email, short_table, unique_code, position))"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS sync_ask (email TEXT NOT NULL COLLATE NOCASE, what TEXT NOT NULL)"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS sync_setting (name TEXT PRIMARY KEY, value TEXT)"_s);
}

void SyncConversations::addRoutes(StandInRoutes &routes)
{
    routes.add({u"/index.php"_s, u"prgsync"_s, u"CONNECT"_s}, [this](const StandInRequest &request) {
        StandInState &state = m_server.state();
        const QString email = request.plain(u"email"_s).trimmed();
        if (state.rows(u"SELECT 1 FROM account WHERE email = ?"_s, {email}).empty())
            return errorReply(u"There is no account with this e-mail address."_s);
        if (state.rows(u"SELECT 1 FROM account_hash WHERE email = ? AND hash = ?"_s, {email, request.plain(u"pwbc"_s)})
                .empty())
            return errorReply(u"Incorrect password"_s);
        return inTransaction(state, [&] {
            if (state.rows(u"SELECT 1 FROM sync_account WHERE email = ?"_s, {email}).empty())
                state.exec(u"INSERT INTO sync_account (email, server_up_id, email_random) VALUES (?, 0, ?)"_s,
                           {email, StandInServer::newToken()});
            int64_t devId = request.plain(u"dev_id"_s).toLongLong();
            if (devId <= 0 || state.rows(u"SELECT 1 FROM sync_device WHERE dev_id = ? AND email = ?"_s, {devId, email}).empty()) {
                state.exec(u"INSERT INTO sync_device (email, host1, host2, computer) VALUES (?, ?, ?, ?)"_s,
                           {email, request.plain(u"host1"_s), request.plain(u"host2"_s), request.plain(u"computer"_s)});
                devId = state.lastInsertId();
            }
            state.exec(u"UPDATE sync_account SET server_up_id = server_up_id + 1 WHERE email = ?"_s, {email});
            const auto account =
                state.rows(u"SELECT reg_email_id, server_up_id, email_random FROM sync_account WHERE email = ?"_s, {email});
            const int64_t serverUpId = account[0][1]->toLongLong();
            int64_t devUpId = request.plain(u"dev_up_id"_s).toLongLong();
            QString reply = u"<sync>\n<dev_id>%1</dev_id>\n<reg_email_id>%2</reg_email_id>\n<server_up_id>%3</server_up_id>\n"
                            "<email_random>%4</email_random>\n"_s.arg(devId).arg(*account[0][0]).arg(serverUpId).arg(*account[0][2]);
            if (devUpId == -3) {
                SyncStore(state).deleteAccountRows(email);
                devUpId = serverUpId;
                reply += u"<dev_up_id>%1</dev_up_id>\n"_s.arg(serverUpId);
            }
            const QString random = StandInServer::newToken();
            state.exec(u"INSERT INTO sync_session (random, email, dev_id, server_up_id, dev_up_id) VALUES (?, ?, ?, ?, ?)"_s,
                       {random, email, devId, serverUpId, devUpId});
            reply += u"<server_up_id_random>%1</server_up_id_random>\n"_s.arg(random);
            for (const SyncTable &table : syncTables()) {
                const auto count = state.rows(u"SELECT COUNT(*) FROM sync_row WHERE email = ? AND short_table = ? AND deleted = 0"_s,
                                              {email, QString::fromUtf16(table.shortName)});
                reply += u"<tablecount short_table=\"%1\" count=\"%2\"/>\n"_s.arg(QString::fromUtf16(table.shortName),
                                                                                   *count[0][0]);
            }
            for (const auto &ask : state.rows(u"SELECT what FROM sync_ask WHERE email = ?"_s, {email}))
                if (*ask[0] == u"full_upload" || *ask[0] == u"ask_for_delete")
                    reply += u'<' + *ask[0] + u"/>\n"_s;
            state.exec(u"DELETE FROM sync_ask WHERE email = ?"_s, {email});
            return StandInServer::ok(reply + u"</sync>\n"_s);
        });
    });

    const auto upload = [this](bool deletions) {
        return [this, deletions](const StandInRequest &request) {
            StandInState &state = m_server.state();
            SyncStore store(state);
            const std::optional<Session> session = store.session(request);
            if (!session)
                return errorReply(u"ERROR: unknown synchronisation"_s);
            try {
                const std::vector<Record> records = readBatch(request.plain(u"xml_data"_s));
                return inTransaction(state, [&] {
                    for (const Record &record : records)
                        store.keep(*session, record, deletions);
                    return StandInServer::ok(u"<sync></sync>\n"_s);
                });
            } catch (const RecordError &error) {
                return errorReply(u"ERROR: "_s + QString::fromUtf8(error.what()));
            }
        };
    };
    routes.add({u"/index.php"_s, u"prgsync"_s, u"UPLOAD"_s}, upload(false));
    routes.add({u"/index.php"_s, u"prgsync"_s, u"DELETE_UPLOAD"_s}, upload(true));

    routes.add({u"/index.php"_s, u"prgsync"_s, u"DOWNLOAD"_s}, [this](const StandInRequest &request) {
        StandInState &state = m_server.state();
        SyncStore store(state);
        const std::optional<Session> session = store.session(request);
        if (!session)
            return errorReply(u"ERROR: unknown synchronisation"_s);
        const int64_t passSize = std::max<int64_t>(1, store.setting(u"pass_size"_s, 500));
        const int64_t lastOrder = request.value(u"last_short_table_name"_s) ? tableOrder(request.plain(u"last_short_table_name"_s)) : -1;
        const QString lastUnique = request.plain(u"last_table_unique_code"_s);
        // A restore takes every row, also those this device sent earlier.
        const auto rows = state.rows(
            u"SELECT short_table, unique_code, deleted FROM sync_row WHERE email = ? AND up_id > ? AND (? = -2 OR dev_id <> ?)"
            " AND (table_order > ? OR (table_order = ? AND unique_code > ?)) ORDER BY table_order, unique_code LIMIT ?"_s,
            {session->email, session->devUpId, session->devUpId, session->devId, lastOrder, lastOrder, lastUnique,
             passSize + 1});
        QString reply = u"<sync>\n"_s;
        for (size_t i = 0; i < rows.size() && int64_t(i) < passSize; ++i) {
            const QString table = *rows[i][0];
            const QString unique = *rows[i][1];
            QString record;
            for (const KeptValue &value : store.values(session->email, table, unique))
                record += u"<c n=\""_s + value.name + u"\">"_s + literalOf(value) + u"</c>\n"_s;
            record += u"<short_table>"_s + table + u"</short_table>\n<unique>"_s
                      + (hasMarkup(unique) ? cdata(unique) : unique) + u"</unique>"_s;
            reply += (*rows[i][2] == u"1" ? u"<xml_data del=\"Y\">"_s : u"<xml_data>"_s) + StandInServer::base64(record)
                     + u"</xml_data>\n"_s;
        }
        if (int64_t(rows.size()) > passSize)
            reply += u"<mustcontinue/>\n"_s;
        return StandInServer::ok(reply + u"</sync>\n"_s);
    });

    routes.add({u"/sync/searchinit.php"_s, {}, {}}, [](const StandInRequest &) { return StandInServer::ok(u"<sync></sync>\n"_s); });

    routes.add({u"/sync/imageupload.php"_s, {}, {}}, [this](const StandInRequest &request) {
        const QString name = request.text(u"image_url"_s);
        const auto bytes =
            QByteArray::fromBase64Encoding(request.plain(u"image_data"_s).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!isPlainName(name))
            return StandInServer::ok(u"ERROR: the picture name is not a plain file name\n"_s);
        if (!bytes || request.plain(u"image_length"_s).toLongLong() != (*bytes).size())
            return StandInServer::ok(u"ERROR: the picture arrived damaged\n"_s);
        const QDir folder(QDir(m_server.dataDir()).filePath(u"syncimages"_s));
        folder.mkpath(u"."_s);
        QFile file(folder.filePath(name + u".part"_s));
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != (*bytes).size())
            return StandInServer::ok(u"ERROR: the picture could not be stored\n"_s);
        file.close();
        QFile::remove(folder.filePath(name));
        file.rename(folder.filePath(name));
        return StandInServer::ok(u"<sync></sync>\n"_s);
    });

    routes.add({u"/syncimages/"_s, {}, {}}, [this](const StandInRequest &request) {
        const QString name = QUrl::fromPercentEncoding(request.path().mid(QStringLiteral("/syncimages/").size()).toUtf8());
        QFile file(QDir(QDir(m_server.dataDir()).filePath(u"syncimages"_s)).filePath(name));
        if (!isPlainName(name) || !file.open(QIODevice::ReadOnly))
            return Reply::withStatus(404, "no such picture");
        Reply reply = Reply::ok(file.readAll());
        reply.contentType = name.endsWith(u".png"_s, Qt::CaseInsensitive) ? "image/png" : "image/jpeg";
        return reply;
    });
}
