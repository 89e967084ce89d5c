#pragma once

#include "textstyle/MyDocumentMarkBase.h"

#include <QString>

#include <optional>

// a with an address. The document gives its text the link colour, the underline and the tap action.
class MyDocumentHref : public MyDocumentMarkBase {
public:
    explicit MyDocumentHref(std::optional<QString> address) : address(std::move(address)) {}
    const std::optional<QString> address;
};
