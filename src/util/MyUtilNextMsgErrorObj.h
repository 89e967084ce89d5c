#pragma once

#include <QString>

#include <exception>
#include <optional>

// An error waiting for its box while another box is open. It keeps no stack trace: the trace
// is taken again when its turn comes.
struct MyUtilNextMsgErrorObj {
    std::optional<QString> title;
    std::optional<QString> message;
    std::exception_ptr exception;
};
