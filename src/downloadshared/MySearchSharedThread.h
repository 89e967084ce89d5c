#pragma once

#include "downloadshared/MySearchSharedDataStore.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

class MySearchSharedThreadInterface;

// One page of a keyword search for shared lists: sends the request, reads the reply into a row
// table and hands it to its receiver unless a newer search stopped it meanwhile. The receiver is
// held weakly: a page that closed gets nothing.
//
// Its static part is what every request to the sync server shares: text values travel as Base64
// of their UTF-8 bytes, then URI-component encoded (numbers stay plain); every request ends with
// the nine device identifiers; and every reply is tested for a server error page or an "ERROR:"
// line before anything in it is read.
class MySearchSharedThread : public std::enable_shared_from_this<MySearchSharedThread> {
public:
    static constexpr int64_t pageSize = 50;
    // What a search reply may take.
    static constexpr int64_t maxReplyBytes = int64_t(16) << 20;

    void myInit(const QString &query, int64_t fromRow, std::weak_ptr<MySearchSharedThreadInterface> receiver);
    // Runs doSearch; the job is kept alive until it ends.
    QCoro::Task<> start();
    QCoro::Task<> doSearch();
    // Every "category" start tag is one row, in reply order; texts are Base64, the account number
    // and the word count plain numbers (0 when not one); a missing or empty attribute stays null.
    static MySearchSharedDataStorePtr importSearchSharedXML(const QString &reply);
    // A page of a keyword search on the sync server: "search", "program_type", "fromrow", "count"
    // and the device identifiers.
    static QString pagedSearchUrl(const QString &path, const QString &searchText, int64_t fromRow, int64_t count);
    // The address of one page: the query lower-cased and trimmed.
    static QString searchUrl(const QString &query, int64_t fromRow);

    QString query;
    int64_t fromRow = 0;
    int64_t count = pageSize;
    // Null until a reply was read.
    MySearchSharedDataStorePtr result;
    // Set when the job ends, whatever the outcome, and by the screen when a newer job replaces it.
    bool stopped = false;
    std::weak_ptr<MySearchSharedThreadInterface> mySearchSharedThreadInterface;

    // "&pt=…&em=…&h1=…&h2=…&la=…&hl=…&pm=…&pv=…&cr=…", each value encoded as a text value. A
    // missing e-mail or host name goes as an empty value, a missing device name as "NOHOST".
    static QString getDeviceIdentifiersForURL();
    // Base64 of the text's UTF-8 bytes, URI-component encoded; "" for none.
    static QString encodeTextValue(const std::optional<QString> &text);
    // True when the reply is an error page or holds an "ERROR:" line, which has then been shown in
    // an error box; false when the reply may be read.
    static bool displayErrorMsgError(const QString &reply);
    // A failed request: a broken connection as the translated "check your internet connection"
    // text, two line breaks and its own text; any other error in the standard error box.
    static void displayRequestFailure(std::exception_ptr failure);
    // A server error page: "Fatal error" or "Parse error" together with ".php", the ErrorDocument
    // text, "414 Request-URI Too Long" or "503 Service Unavailable". The account replies use it too.
    static bool isServerErrorPage(const QString &reply);
    // The message displayErrorMsgError shows for the reply, or none for a reply that may be read.
    static std::optional<QString> errorMessage(const QString &reply);
};
