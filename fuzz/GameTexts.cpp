// Feeds arbitrary text to the readers of the teacher game's exchange texts: as a player's result
// text, as a question element, and to the game page's readers of the server's replies and of the
// game description. A result text must always read, whatever its elements hold, and give scores
// within their bounds; a question element or a reply may be refused with an error, never crash.

#include "MyAppMainPanel.h"
#include "game/MyGameTeacherSubPanel.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "util/MyException.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The game page that reads the replies, on an offscreen main window made once.
MyGameTeacherSubPanel &gamePage()
{
    static int argc = 1;
    static char name[] = "fuzz_GameTexts";
    static char *argv[] = {name, nullptr};
    static QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static MyAppMainPanel *main = new MyAppMainPanel();
    static auto page = std::make_shared<MyGameTeacherSubPanel>(*main, false);
    (void)application;
    return *page;
}

void readReplies(const QString &text)
{
    MyGameTeacherSubPanel &page = gamePage();
    page.learnPanelInputs->clear();
    const auto read = [&](void (MyGameTeacherSubPanel::*reader)(const std::optional<QString> &)) {
        try {
            (page.*reader)(text);
        } catch (const MyException &) {
            // A value that is not Base64 fails the reader.
        }
    };
    read(&MyGameTeacherSubPanel::importGamePinXML);
    read(&MyGameTeacherSubPanel::importGameStartXML);
    read(&MyGameTeacherSubPanel::importGameStatisticsXML);
    read(&MyGameTeacherSubPanel::importGameLoginXML);
    read(&MyGameTeacherSubPanel::importGameDetailXML);
    if (page.joinedNicknameV.size() > text.size() || page.finishedScoreV.size() != page.finishedNicknameV.size())
        std::abort();
}

} // namespace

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
    readReplies(text);
    return 0;
}
