#pragma once

#include <QString>

// The dictionary search page. For now only the characters at which queries and word texts are split.
class MySearchSubPanel {
public:
    // The 54 single-character word delimiters: ASCII punctuation and white space, the no-break
    // space, dashes and the soft hyphen, typographic quotes, guillemets, primes and the Greek marks.
    static const QString &initSearchDelimsStr();
};
