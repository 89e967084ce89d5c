// The text rules of a word record: numbered parts, the pairing of English and British example
// sentences, display texts, bold marking and plain text for speech.

#include "db/MyWordData.h"

#include "search/MySearchSubPanel.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtilString.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxParts = 9;

const QString lineBreak = u"<br>"_s;

// "1." to "9." ("10." closes the ninth part); with the space "1. ".
QString marker(int n, bool withSpace = false) { return QString::number(n) + (withSpace ? u". "_s : u"."_s); }

QString trim(const QString &text) { return MyUtilString::trim(text); }

QString joined(const MyVector<QString> &parts)
{
    QStringList list;
    for (const QString &part : parts)
        list << part;
    return list.join(lineBreak);
}

// Trimmed, without its trailing comma and semicolon and without a closing "<br>".
QString cleanPart(const QString &text)
{
    QString part = trim(MyWordData::getWordWitoutEndingColons(trim(text)));
    if (part.endsWith(lineBreak))
        part = trim(part.chopped(lineBreak.size()));
    return part;
}

// The first part between open and close goes, and so do doubled spaces. An opening mark among
// the first three characters leaves the text alone.
QString withoutBracketed(const QString &text, QChar open, QChar close)
{
    QString result = text;
    if (result.size() > 3) {
        const qsizetype a = result.indexOf(open);
        if (a > 2) {
            const qsizetype b = result.indexOf(close, a);
            if (b != -1)
                result = result.left(a) + u' ' + result.mid(b + 1);
        }
    }
    return trim(MyUtilString::replaceAll(result, u"  "_s, u" "_s));
}

// The English example cut at the markers the British parts can have, allowing gaps in the numbering.
MyVector<QString> englishExampleParts(const std::optional<QString> &english, qsizetype britishCount)
{
    MyVector<QString> parts;
    if (britishCount == 1) {
        parts.add(trim(english.value_or(QString())));
        return parts;
    }
    if (!english || english->isEmpty())
        return parts;
    QString t = trim(*english);
    for (qsizetype n = 1; n <= britishCount && !t.isEmpty(); ++n) {
        if (!t.startsWith(marker(int(n))))
            continue;
        qsizetype next = n + 1;
        qsizetype at = -1;
        for (; next - 1 <= britishCount; ++next)
            if ((at = t.indexOf(marker(int(next)))) != -1)
                break;
        if (at == -1) {
            parts.add(t);
            t.clear();
        } else {
            parts.add(trim(t.left(at)));
            t = trim(t.mid(at));
            n = next - 1;  // the loop's step brings it to the marker found
        }
    }
    if (parts.empty())
        parts.add(t);
    return parts;
}

// The English part of a British part: the only pair, else the one that starts alike.
QString matchingEnglish(const QString &british, qsizetype index, qsizetype britishCount,
                        const MyVector<QString> &english)
{
    if (index == 0 && britishCount == 1 && english.size() == 1)
        return english.get(0);
    const QString start = british.left(2);
    for (const QString &e : english)
        if (e.startsWith(start))
            return e;
    return QString();
}

// Every occurrence of the term, and of the term with a capital first letter, in bold; tags stay.
std::optional<QString> marked(const std::optional<QString> &text, const QString &term)
{
    if (!text)
        return std::nullopt;
    const auto tokens = MyHTMLParser::tokenizeHtml(text);
    if (term.size() >= 2) {
        const QString capital = term.left(1).toUpper() + term.mid(1);
        for (const auto &token : *tokens) {
            if (!token->isText)
                continue;
            token->text = MyUtilString::replaceAll(token->text, term, u"<b>"_s + term + u"</b>"_s);
            token->text = MyUtilString::replaceAll(token->text, capital, u"<b>"_s + capital + u"</b>"_s);
        }
    }
    QString built = MyHTMLParser::buildString(*tokens);
    built = MyUtilString::replaceAll(built, u"<b><b>"_s, u"<b>"_s);
    return MyUtilString::replaceAll(built, u"</b></b>"_s, u"</b>"_s);
}

// The words of a text, split at the search delimiters; empty pieces stay, as they mark nothing.
MyVector<QString> wordsOf(const std::optional<QString> &text)
{
    const auto plain = MyUtilString::htmlToPlain(text);
    if (!plain)
        return {};
    return MyUtilString::tokenize(MyUtilString::replaceAll(*plain, u"Br:"_s, QString()),
                                  MySearchSubPanel::initSearchDelimsStr());
}

} // namespace

MyVector<QString> MyWordData::tokenizeNumberedText(const Text &text, bool removeNumbers)
{
    MyVector<QString> parts;
    if (!text || text->isEmpty())
        return parts;
    QString s = trim(*text);
    for (int n = 1; n <= maxParts; ++n) {
        if (!s.startsWith(marker(n)))
            continue;
        const qsizetype at = s.indexOf(marker(n + 1));
        QString part;
        if (at == -1) {
            part = s;
            s.clear();
        } else {
            part = s.left(at);
            s = trim(s.mid(at));
        }
        if (removeNumbers)
            part = part.mid(marker(n).size());
        parts.add(cleanPart(part));
    }
    if (parts.empty())
        parts.add(s);
    return parts;
}

QString MyWordData::getWordWitoutEndingColons(const QString &text)
{
    QString result = text;
    if (result.endsWith(u','))
        result.chop(1);
    if (result.endsWith(u';'))
        result.chop(1);
    return result;
}

QString MyWordData::getWordWithoutStartingNumbers(const QString &text, bool withSpace)
{
    for (int n = 1; n <= maxParts; ++n)
        if (text.startsWith(marker(n, withSpace)))
            return trim(text.mid(marker(n, withSpace).size()));
    return text;
}

void MyWordData::removeStartingNumbers(MyVector<QString> &list, bool withSpace)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        list.setElementAt(getWordWithoutStartingNumbers(list.get(i), withSpace), i);
}

QString MyWordData::getWordWithoutBraces(const QString &text) { return withoutBracketed(text, u'{', u'}'); }

QString MyWordData::getWordWithoutSquareBrackets(const QString &text) { return withoutBracketed(text, u'[', u']'); }

QString MyWordData::getWordForSpeach(const QString &text)
{
    QString s = text.contains(u'<') ? MyUtilString::htmlToPlain(text) : text;
    s = getWordWithoutBraces(getWordWithoutSquareBrackets(s));
    s = getWordWithoutStartingNumbers(s, true);
    static const std::pair<QString, QString> replacements[] = {
        {u"Br:"_s, QString()}, {u"\r\n"_s, u". "_s}, {u"\r"_s, u". "_s},
        {u"\n"_s, u". "_s},    {u". ."_s, u"."_s},    {u"  "_s, u" "_s}};
    for (const auto &[find, replacement] : replacements)
        s = MyUtilString::replaceAll(s, find, replacement);
    return trim(s);
}

void MyWordData::initTextToVector()
{
    huWordV = tokenizeNumberedText(huWord, false);
    huWord = joined(*huWordV);
    huExampleV = tokenizeNumberedText(huExample, false);
    huExample = joined(*huExampleV);
    brExampleV = tokenizeNumberedText(brExample, false);

    const qsizetype britishCount = brExampleV->size();
    const MyVector<QString> english = englishExampleParts(enExample, britishCount);
    MyVector<QString> englishParts;
    MyVector<QString> lines;
    for (qsizetype i = 0; i < britishCount; ++i) {
        const QString b = trim(brExampleV->get(i));
        const QString e = trim(matchingEnglish(brExampleV->get(i), i, britishCount, english));
        englishParts.add(e.isEmpty() ? b : e);
        const QString bd = cleanPart(b);
        const QString ed = cleanPart(e);
        lines.add(ed.isEmpty() ? bd : ed + u"<br><small>(Br: "_s + bd + u")</small>"_s);
    }
    enExample = joined(lines);
    enExampleV = englishParts;

    removeStartingNumbers(*huExampleV, false);
    removeStartingNumbers(*enExampleV, false);
    removeStartingNumbers(*brExampleV, false);
}

void MyWordData::initForSpeach()
{
    for (Texts *parts : {&huWordV, &huExampleV, &brExampleV})
        if (*parts)
            removeStartingNumbers(**parts, true);
}

void MyWordData::initHighlight(bool wordToo, const QString &enTerm, const QString &huTerm)
{
    const QString en = trim(enTerm);
    const QString hu = trim(huTerm);
    if (wordToo && enWord) {
        enWord = marked(enWord, en);
        huWord = marked(huWord, hu);
    }
    if (enExample) {
        enExample = marked(enExample, en);
        huExample = marked(huExample, hu);
    }
}

void MyWordData::markOwnWordsInExamples()
{
    for (const QString &word : wordsOf(enWord))
        initHighlight(false, word, QString());
    if (enWord && enWord != brWord)
        for (const QString &word : wordsOf(brWord))
            initHighlight(false, word, QString());
    for (const QString &word : wordsOf(huWord))
        initHighlight(false, QString(), word);
}

void MyWordData::initSearch(const Texts &enTerms, const Texts &huTerms)
{
    initText();
    initTextToVector();
    if (enTerms)
        for (const QString &term : *enTerms)
            initHighlight(true, term, QString());
    if (huTerms)
        for (const QString &term : *huTerms)
            initHighlight(true, QString(), term);
}
