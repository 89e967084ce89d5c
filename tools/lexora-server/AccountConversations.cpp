#include "lexora-server/AccountConversations.h"

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"

#include "platform/BCryptHasher.h"
#include "prgutil/MyRegUtil.h"
#include "util/MyUtilBase64.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Reply = StandInServer::Reply;

// The scrambled password back in the clear, read with code of the server's own: the program's own
// Base64 form (its table, no padding, a header of the positions of characters above 255 before a
// ".") and the exclusive-or with the account-password key. None for a text that is not of that form.
std::optional<QString> descrambled(const QString &text)
{
    const QString &table = MyUtilBase64::secretBase64Chars();
    const QString key = MyUtilBase64::defaultPasswordKey();
    const auto bytesOf = [&table](const QString &part) -> std::optional<QByteArray> {
        QByteArray bytes;
        uint32_t bits = 0;
        int count = 0;
        for (const QChar c : part) {
            const qsizetype value = table.indexOf(c);
            if (value < 0)
                return std::nullopt;
            bits = (bits << 6) | uint32_t(value);
            count += 6;
            if (count >= 8) {
                count -= 8;
                bytes += char((bits >> count) & 0xFF);
            }
        }
        return bytes;
    };
    const qsizetype dot = text.indexOf(u'.');
    const auto header = bytesOf(dot < 0 ? QString() : text.left(dot));
    const auto body = bytesOf(dot < 0 ? text : text.mid(dot + 1));
    if (!header || !body)
        return std::nullopt;
    std::vector<qsizetype> wide;
    const int width = header->isEmpty() ? 1 : uint8_t(header->at(0));
    if (width < 1 || width > 3)
        return std::nullopt;
    for (qsizetype i = 1; i + width <= header->size(); i += width) {
        qsizetype position = 0;
        for (int b = 0; b < width; ++b)
            position = position << 8 | uint8_t(header->at(i + b));
        wide.push_back(position);
    }
    QString clear;
    for (qsizetype i = 0; i < body->size(); ++i) {
        char16_t code = uint8_t(body->at(i));
        if (std::find(wide.begin(), wide.end(), clear.size()) != wide.end() && i + 1 < body->size())
            code = char16_t(code << 8 | uint8_t(body->at(++i)));
        clear += QChar(char16_t(code ^ key[clear.size() % key.size()].unicode()));
    }
    return clear;
}

bool isBcryptHash(const QString &text) { return text.size() == 60 && text.startsWith(u"$2"_s); }

QString attribute(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    return escaped.replace(u'\'', u"&#39;"_s);
}

Reply errorReply(const QString &message) { return StandInServer::ok(u"<error error=\"%1\"/>\n"_s.arg(attribute(message))); }

QString now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

class Accounts {
public:
    explicit Accounts(StandInState &state) : m_state(state) {}

    bool exists(const QString &email)
    {
        return !m_state.rows(u"SELECT 1 FROM account WHERE email = ?"_s, {email}).empty();
    }
    std::vector<QString> hashes(const QString &email)
    {
        std::vector<QString> kept;
        for (const auto &row : m_state.rows(u"SELECT hash FROM account_hash WHERE email = ? ORDER BY rowid"_s, {email}))
            kept.push_back(row[0].value_or(QString()));
        return kept;
    }
    void keepHash(const QString &email, const QString &hash)
    {
        m_state.exec(u"INSERT OR IGNORE INTO account_hash (email, hash) VALUES (?, ?)"_s, {email, hash});
    }
    void replaceHashes(const QString &email, const QString &hash)
    {
        m_state.exec(u"DELETE FROM account_hash WHERE email = ?"_s, {email});
        keepHash(email, hash);
    }
    // The e-mail element of a reply: its password attribute only marks whether one is set.
    Reply record(const QString &email)
    {
        const bool hasPassword = exists(email) && !hashes(email).empty();
        return StandInServer::ok(u"<email email=\"%1\" password=\"%2\"/>\n"_s.arg(attribute(email),
                                                                                    hasPassword ? u"set"_s : QString()));
    }

private:
    StandInState &m_state;
};

// Whether the typed password or the sent hash opens the account; a pass by the password keeps the
// sent hash as well, once it is checked to be a hash of that password.
bool admits(Accounts &accounts, const QString &email, const StandInRequest &request)
{
    const QString sentHash = request.plain(u"pwbc"_s);
    const std::vector<QString> kept = accounts.hashes(email);
    const std::optional<QString> password = descrambled(request.plain(u"pw"_s));
    if (!password)
        return false;
    if (password->isEmpty())
        return !sentHash.isEmpty() && std::find(kept.begin(), kept.end(), sentHash) != kept.end();
    if (std::none_of(kept.begin(), kept.end(), [&](const QString &hash) { return BCryptHasher::matches(*password, hash); }))
        return false;
    if (isBcryptHash(sentHash) && BCryptHasher::matches(*password, sentHash))
        accounts.keepHash(email, sentHash);
    return true;
}

} // namespace

AccountConversations::AccountConversations(StandInServer &server) : m_server(server)
{
    StandInState &state = server.state();
    state.exec(u"CREATE TABLE IF NOT EXISTS account (email TEXT PRIMARY KEY COLLATE NOCASE, fullname TEXT NOT NULL, "
               "language TEXT NOT NULL, hostlanguage TEXT NOT NULL, created TEXT NOT NULL)"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS account_hash (email TEXT NOT NULL COLLATE NOCASE, hash TEXT NOT NULL, "
               "PRIMARY KEY (email, hash))"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS forgotten_password (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "email TEXT NOT NULL, token TEXT NOT NULL, requested TEXT NOT NULL)"_s);
}

void AccountConversations::addRoutes(StandInRoutes &routes)
{
    routes.add({u"/index.php"_s, u"prgreg"_s, u"REG_CHECK_EMAIL"_s}, [this](const StandInRequest &request) {
        const QString email = request.plain(u"email"_s).trimmed();
        if (email.isEmpty())
            return errorReply(u"The e-mail address is missing."_s);
        return Accounts(m_server.state()).record(email);
    });

    routes.add({u"/index.php"_s, u"prgreg"_s, u"REG_USER"_s}, [this](const StandInRequest &request) {
        StandInState &state = m_server.state();
        Accounts accounts(state);
        const QString email = request.plain(u"email"_s).trimmed();
        const QString newHash = request.plain(u"newpwbc"_s);
        if (email.isEmpty())
            return errorReply(u"The e-mail address is missing."_s);
        if (!newHash.isEmpty() && !isBcryptHash(newHash))
            return errorReply(u"The new password's hash is not a bcrypt hash."_s);
        if (!accounts.exists(email)) {
            if (newHash.isEmpty())
                return errorReply(u"A new account needs a password."_s);
            state.exec(u"INSERT INTO account (email, fullname, language, hostlanguage, created) VALUES (?, ?, ?, ?, ?)"_s,
                       {email, request.plain(u"fullname"_s), request.plain(u"language"_s),
                        request.plain(u"hostlanguage"_s), now()});
            accounts.keepHash(email, newHash);
            return accounts.record(email);
        }
        if (!admits(accounts, email, request))
            return errorReply(u"Incorrect password"_s);
        if (!newHash.isEmpty())
            accounts.replaceHashes(email, newHash);
        state.exec(u"UPDATE account SET fullname = ?, language = ?, hostlanguage = ? WHERE email = ?"_s,
                   {request.plain(u"fullname"_s), request.plain(u"language"_s), request.plain(u"hostlanguage"_s), email});
        return accounts.record(email);
    });

    routes.add({u"/index.php"_s, u"prgreg"_s, u"REG_SEND_EMAIL_FORGOTTEN_PASSWORD"_s}, [this](const StandInRequest &request) {
        Accounts accounts(m_server.state());
        const QString email = request.plain(u"email"_s).trimmed();
        if (!accounts.exists(email))
            return errorReply(u"There is no account with this e-mail address."_s);
        m_server.state().exec(u"INSERT INTO forgotten_password (email, token, requested) VALUES (?, ?, ?)"_s,
                              {email, StandInServer::newToken(), now()});
        return accounts.record(email);
    });

    routes.add({u"/download/module/hu_update.xml"_s, {}, {}}, [](const StandInRequest &) {
        return StandInServer::ok(u"<update>\n<app version=\"%1\"/>\n</update>\n"_s.arg(MyRegUtil::getProgramFullVersion()));
    });
}
