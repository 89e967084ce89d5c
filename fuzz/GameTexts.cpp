// Feeds arbitrary text to the readers of the teacher game's exchange texts: as a player's result
// text and as a question element. A result text must always read, whatever its elements hold, and
// give scores within their bounds; a question element may be refused with an error, never crash.

#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "util/MyException.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir logFolder;
    MyUtil::setErrorLogName(logFolder.filePath(QStringLiteral("errorlog.txt")));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString mode = size % 3 == 0 ? QStringLiteral("LEARNPAIR") : QStringLiteral("LEARNCHOOSE");
    MyLearnPanelResults results(mode);
    results.setXML(MyUtilBase64::officialStringToBase64(text), mode);
    for (qsizetype i = 0; i < results.wordCodeV.size(); ++i) {
        const int64_t score = results.getScore(i);
        if (score < 0 || score > 1000)
            std::abort();
    }

    MyHTMLParser parser;
    parser.parse(text);
    MyLearnPanelInputs inputs;
    for (const MyHtmlElementPtr &element : *parser.elements()) {
        if (!element->isStart)
            continue;
        try {
            inputs.setWordCodeXML(*element);
        } catch (const MyException &) {
            // A value that is not Base64 refuses the element.
        }
    }
    return 0;
}
