#include "learn/MyLearnUtil.h"

#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "search/MySearchSubPanel.h"
#include "search/MySearchableTextParts.h"
#include "uiutil/MyAlert.h"
#include "util/MyHTMLParser.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool isCommonWord(const QString &token)
{
    static const QSet<QString> words{u"is"_s,   u"are"_s,  u"not"_s,      u"to"_s,      u"the"_s, u"a"_s,  u"an"_s,
                                     u"of"_s,   u"i"_s,    u"you"_s,      u"he"_s,      u"she"_s, u"it"_s, u"we"_s,
                                     u"they"_s, u"me"_s,   u"him"_s,      u"her"_s,     u"us"_s,  u"them"_s,
                                     u"my"_s,   u"your"_s, u"his"_s,      u"its"_s,     u"our"_s, u"their"_s,
                                     u"sb"_s,   u"sg"_s,   u"sy"_s,       u"sth"_s,     u"somebody"_s,
                                     u"someone"_s};
    return words.contains(token.toLower());
}

// How many leading characters of a word of that length stay visible.
qsizetype visibleLead(qsizetype length, bool moreHints)
{
    if (length >= 12 || (length >= 10 && moreHints))
        return 3;
    if (length >= 8 || (length >= 6 && moreHints))
        return 2;
    return 1;
}

void appendHintOfToken(QString &out, const QString &token, bool commonWords, bool moreHints)
{
    if (token == u"(Br:"_s || (commonWords && isCommonWord(token))) {
        out += token;
        return;
    }
    const QString &keep = MySearchSubPanel::initSearchDelimsStr();
    const qsizetype lead = visibleLead(token.size(), moreHints);
    for (qsizetype j = 0; j < token.size(); ++j) {
        const QChar c = token[j];
        out += (j < lead || keep.contains(c) || (c >= u'0' && c <= u'9')) ? c : u'_';
    }
    if (token == u" "_s)
        out += QChar(0x00A0);
}

} // namespace

QString MyLearnUtil::getExampleWithOnlyStartCharacters(const QString &text, bool commonWords, bool moreHints)
{
    MyHTMLParser parser;
    parser.parse(text);
    QString hint;
    for (const MyHtmlElementPtr &token : *parser.elements())
        hint += token->isText ? getExampleWithOnlyStartCharacters2(token->text, commonWords, moreHints)
                              : token->tagSource;
    return hint;
}

QString MyLearnUtil::getExampleWithOnlyStartCharacters2(const QString &text, bool commonWords, bool moreHints)
{
    QString plain = text;
    if (const qsizetype brace = plain.indexOf(u'{'); brace >= 0)
        plain = MyUtilString::trim(plain.left(brace));
    QString hint;
    hint.reserve(plain.size() * 2);
    for (const QString &token : MyUtilString::tokenizeWithDelims(plain))
        appendHintOfToken(hint, token, commonWords, moreHints);
    return hint;
}

void MyLearnUtil::opearation_SEARCH_DIALOG(MyPlayMp3 &player, bool enToHu, const QString &text)
{
    if (player.isPlaying())
        detach(player.pausePlay());
    MyAlert alert(MyUtil::fordit2(u"Special_operations"_s));
    for (const QString &part : MySearchableTextParts::getSearchableParts(enToHu, text))
        alert.addButtonWithImage(MyUtil::fordit2(u"Search"_s) + u": "_s + part,
                                 [enToHu, part] { opearation_SEARCH(enToHu, part); });
    alert.addCancelButton();
    alert.show();
}

void MyLearnUtil::opearation_SEARCH(bool enToHu, const QString &text)
{
    // The opener reports an error of the steps in the error box.
    AppUIUtil::openAndLoadSearchSubPanel(
        [enToHu, text] {
            if (searchSubPanelSearch)
                searchSubPanelSearch(enToHu, text);
        },
        false);
}
