#include "search/MySearchSubPanel.h"

const QString &MySearchSubPanel::initSearchDelimsStr()
{
    static const QString delimiters = QStringLiteral(
        " ,.;/\\+%=|$#&@*\r\n\t\u00A0-\u2013\u00AD:?!'\"\u201E\u201D\u201C\u2026()[]<>{}\u00BB\u00AB\u00BF`"
        "\u2018\u2019\u201A\u201B\u2032\u2033\u2039\u203A\u2014\u037E\u0387");
    return delimiters;
}
