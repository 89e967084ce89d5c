// Feeds arbitrary text to the readers of quiz item and quiz start page texts, which come from
// shared lists, synchronised rows and game texts. A text is read or refused with a format error,
// never a crash or a hang, and a start page reads back as it was written.

#include "edit/MyQuizHeaderXml.h"
#include "edit/MyQuizXml.h"
#include "util/MyException.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        MyQuizXml quiz;
        quiz.setQuizXml(text, QStringLiteral("en"), QStringLiteral("hu"));
        // Only the further slots become answers.
        if (quiz.getWrongAnswerV(QStringLiteral("W==Q==0-1==a==b"), 5).size() > 5)
            std::abort();
    } catch (const MyException &) {
    }
    try {
        MyQuizHeaderXml header;
        header.setQuizHeaderXml(text);
        MyQuizHeaderXml again;
        again.setQuizHeaderXml(header.getQuizHeaderXml());
        // A missing value is written empty.
        const auto same = [](const std::optional<QString> &a, const std::optional<QString> &b) {
            return a.value_or(QString()) == b.value_or(QString());
        };
        if (!same(again.title, header.title) || !same(again.description, header.description)
            || !same(again.image_url, header.image_url) || !same(again.image_author, header.image_author))
            std::abort();
    } catch (const MyException &) {
    }
    return 0;
}
