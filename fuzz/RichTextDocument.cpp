// Feeds arbitrary text to the rich-text converter and renders the result. Every input must end in
// a formatted text: never a crash, a hang or an escape from the rendered markup.

#include "textstyle/MyDocument.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    MyDocument::Options options;
    options.detectLinks = size % 2 == 0;
    const MyTextSpan span = MyDocument::fromHtml(text, options);
    // Text never reaches the markup unescaped, so no tag of the input survives rendering.
    const QString html = span.toHtml();
    if (html.contains(QStringLiteral("<script")) || html.contains(QStringLiteral("<img")))
        std::abort();
    for (const MyTextSegment &segment : span.children) {
        if (segment.hasTapAction() && !MyDocument::isWebAddress(segment.linkAddress.value_or(QString())))
            std::abort();
    }
    return 0;
}
