// The result text a player sends to the teacher game, and its reading.
#include "learn/MyLearnPanelResults.h"

#include "learn/GameExchangeText.h"
#include "learn/MyLearnPanelInputs.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilConvert.h"

using namespace Qt::StringLiterals;

namespace {

const QString firstAnswerPrefix = u"first_answer"_s;

QString base64(const std::optional<QString> &text) { return MyUtilBase64::officialStringToBase64(text); }

int64_t number(const std::optional<QString> &text) { return text ? MyUtilConvert::stringToInt(Value(*text)) : 0; }

// One result element, its attributes read in one pass; names are compared without regard to case
// and the first attribute of a name counts.
struct ResultElement {
    std::optional<QString> wordCode, maxTime, time, faults;
    QList<std::pair<QString, QString>> firstAnswers;  // the name after the prefix, the value
    int64_t highestWordNumber = 0;

    explicit ResultElement(const MyHtmlElement &element)
    {
        for (const MyHtmlElementAttribute &attribute : element.attr) {
            const QStringView name(attribute.name);
            const auto keep = [&](std::optional<QString> &field, QStringView wanted) {
                if (name.compare(wanted, Qt::CaseInsensitive) != 0)
                    return false;
                if (!field)
                    field = attribute.value;
                return true;
            };
            if (keep(wordCode, u"word_code") || keep(maxTime, u"maxtime_millisec") || keep(time, u"time_millisec")
                || keep(faults, u"fault_count"))
                continue;
            if (name.startsWith(firstAnswerPrefix, Qt::CaseInsensitive))
                firstAnswers.append({attribute.name.mid(firstAnswerPrefix.size()), attribute.value});
            else if (name.size() > 5 && name.startsWith(u"word1", Qt::CaseInsensitive))
                highestWordNumber =
                    std::max(highestWordNumber, MyUtilConvert::stringToInt(Value(name.mid(5).toString())));
        }
    }

    // The text names no answer count; the highest wrong-answer number of a question element would,
    // and without one a question has the usual four options.
    int64_t answerCount() const { return highestWordNumber > 0 ? highestWordNumber : 4; }
};

} // namespace

QString MyLearnPanelResults::getXML(const QString &mode, const MyLearnPanelInputs &inputs) const
{
    QString text;
    for (qsizetype row = 0; row < inputs.wordCodeV->size(); ++row) {
        const std::optional<QString> code = MyLearnPanelInputs::codeOf(inputs.wordCodeV->get(row));
        const qsizetype index = indexOf(code);
        GameExchangeText::Attributes attributes{
            {u"row"_s, QString::number(row)},
            {u"word_code"_s, base64(code)},
            {u"maxtime_millisec"_s, QString::number(getMaxTimeMillisec(index))},
            {u"time_millisec"_s, QString::number(getTimeMillisec(index))},
            {u"fault_count"_s, QString::number(index < 0 ? 100 : faultCountV.get(index))}};
        const auto addFirstAnswer = [&](const std::optional<QString> &paired) {
            const std::optional<QString> answer = getFirstAnswerWordCode(code, paired);
            if (answer && !answer->isEmpty())
                attributes.append({firstAnswerPrefix + GameExchangeText::base64InName(paired), base64(answer)});
        };
        if (mode == u"LEARNCHOOSE"_s) {
            addFirstAnswer(code);
        } else if (mode == u"LEARNPAIR"_s) {
            if (const auto wrong = inputs.getWrongAnswerV(code.value_or(QString()))) {
                addFirstAnswer(code);
                for (const Value &member : *wrong)
                    addFirstAnswer(MyLearnPanelInputs::codeOf(member));
            }
        }
        text += GameExchangeText::element(u"gameresultrow"_s, attributes);
    }
    return text;
}

void MyLearnPanelResults::setXML(const std::optional<QString> &base64Text, const QString &mode)
{
    if (!base64Text || base64Text->isEmpty())
        return;
    MyHTMLParser parser;
    parser.plainText = false;
    parser.parse(MyUtilBase64::officialBase64ToString(*base64Text));
    for (const MyHtmlElementPtr &element : *parser.elements()) {
        if (!element->isStart || element->tagName.compare(u"gameresultrow"_s, Qt::CaseInsensitive) != 0)
            continue;
        try {
            const ResultElement result(*element);
            const std::optional<QString> code = MyUtilBase64::officialBase64ToString(result.wordCode);
            for (const auto &[pairedInName, answer] : result.firstAnswers) {
                const QString paired = GameExchangeText::textFromName(pairedInName);
                setFirstAnswerWordCode(code, mode == u"LEARNPAIR"_s ? std::optional(paired) : std::nullopt,
                                       MyUtilBase64::officialBase64ToString(answer));
            }
            const int64_t limit = number(result.maxTime);
            addResult(code, result.answerCount(), limit > 0 ? limit : getDefaultMaxTimeMillisec(mode),
                      number(result.time), number(result.faults));
        } catch (...) {
            MyUtil::errorLog2(u"Game result"_s, u"A result element that does not decode is skipped: "_s
                                  + element->tagSource.left(200), std::current_exception(), std::nullopt);
        }
    }
}
