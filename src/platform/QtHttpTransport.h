#pragma once

#include "platform/HttpTransport.h"

// The HTTP client on Qt Network. Lives in the network module, so start-up does not load Qt Network.
class QtHttpTransport : public HttpTransport {
public:
    std::unique_ptr<HttpCall> send(const HttpRequest &request, HttpCallEvents events) override;
};
