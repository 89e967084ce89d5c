#pragma once

#include <QString>

#include <exception>
#include <optional>

// What every request to the sync server shares: text values travel as Base64 of their UTF-8
// bytes, then URI-component encoded (numbers stay plain); every request ends with the nine device
// identifiers; and every reply is tested for a server error page or an "ERROR:" line before
// anything in it is read.
class MySearchSharedThread {
public:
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
