#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// How a finished request ended, as far as the transport can tell.
enum class HttpFailure {
    None,
    // Refused, broken, timed out, aborted, no such host, no usable network or proxy.
    Connection,
    Other,
};

// What a request in flight reports, each on the event loop, never from inside send.
struct HttpCallEvents {
    // Data moved one way or the other.
    std::function<void()> progress;
    // The reply's headers came; the length they declare, -1 when none.
    std::function<void(int64_t declaredBytes)> headers;
    // Body bytes can be read.
    std::function<void()> readable;
    // The request ended, completed or not; nothing is reported after it.
    std::function<void()> finished;
};

// One request: a GET, or a POST of a form body.
struct HttpRequest {
    QUrl url;
    std::optional<QByteArray> formBody;
    // At most this much of the body is held by the transport before it is read.
    int64_t readBufferBytes = 0;
};

// A request in flight. Dropping it ends its reports; abort ends the request (finished follows).
class HttpCall {
public:
    virtual ~HttpCall() = default;
    virtual int64_t bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;
    virtual void abort() = 0;
    // Meaningful once finished.
    virtual HttpFailure failure() const = 0;
    virtual QString errorText() const = 0;
    // Whether a status line came: an error status is an answer, not a failure.
    virtual bool hasStatus() const = 0;
};

// The program's HTTP client.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual std::unique_ptr<HttpCall> send(const HttpRequest &request, HttpCallEvents events) = 0;
};

// The network module's entry point, looked up by this name; the transport lives for the program.
using HttpTransportEntry = HttpTransport &(*)();
inline constexpr const char *httpTransportEntry = "lexoraHttpTransport";
