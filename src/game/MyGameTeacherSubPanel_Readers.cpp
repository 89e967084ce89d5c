// The readers of the game server's replies and the game description text, written when a game
// is created or stored and read back when a student joins or a stored game opens.

#include "game/MyGameTeacherSubPanel.h"

#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;

namespace {

// The start tags of a reply, tag names lower-cased, entities in texts left as they stand.
MyHTMLParser::Tokens startTags(const std::optional<QString> &text)
{
    MyHTMLParser parser;
    parser.decodeText = false;
    parser.parse(text.value_or(QString()));
    MyHTMLParser::Tokens tags;
    for (const MyHtmlElementPtr &element : *parser.elements())
        if (element->isStart)
            tags.add(element);
    return tags;
}

// An attribute's value when it is there and not empty.
std::optional<QString> present(const MyHtmlElement &element, const QString &name)
{
    auto value = element.getAttributeValue(name);
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
}

// A Base64 attribute decoded; a value that does not decode makes the reader fail.
std::optional<QString> decoded(const MyHtmlElement &element, const QString &name)
{
    const auto value = present(element, name);
    return value ? std::optional<QString>(MyUtilBase64::officialBase64ToString(*value)) : std::nullopt;
}

QString base64(const std::optional<QString> &text) { return MyUtilBase64::officialStringToBase64(text); }

QString yesNo(bool value) { return value ? u"Y"_s : u"N"_s; }

} // namespace

void MyGameTeacherSubPanel::importGamePinXML(const Text &text)
{
    gameId = 0;
    gamePin.reset();
    for (const MyHtmlElementPtr &element : startTags(text)) {
        if (element->tagName != u"game_pin"_s)
            continue;
        if (const auto pin = present(*element, u"game_pin"_s))
            gamePin = pin;
        if (const auto id = present(*element, u"game_id"_s))
            gameId = MyUtilConvert::stringToLong(*id);
    }
}

void MyGameTeacherSubPanel::importGameLoginXML(const Text &text)
{
    errorCode.reset();
    categoryImageUrl.reset();
    categoryIsQuiz = u"N"_s;
    categoryQuizHeaderXml.reset();
    expirationDateTime.reset();
    loginMaxPlayerCount = 0;
    needStudentLogin = false;
    learnPanelInputs->clear();
    for (const MyHtmlElementPtr &element : startTags(text)) {
        if (element->tagName == u"gamelogin"_s) {
            if (const auto game = decoded(*element, u"game"_s))
                importGameDetailXML(game);
            if (const auto id = present(*element, u"game_id"_s))
                gameId = MyUtilConvert::stringToLong(*id);
            if (const auto created = decoded(*element, u"createdate"_s))
                gameCreateDate = MyUtilDate::covertStringToInstallDateTime(created);
            if (const auto count = present(*element, u"maxplayercount"_s))
                loginMaxPlayerCount = MyUtilConvert::stringToLong(*count);
        } else if (element->tagName == u"error"_s) {
            if (const auto code = present(*element, u"error_code"_s))
                errorCode = code;
        }
    }
}

void MyGameTeacherSubPanel::importGameStatisticsXML(const Text &text)
{
    lastStatisticsXml = text.value_or(QString());
    errorCode.reset();
    gameStatus.reset();
    previousJoinedNicknameV = std::move(joinedNicknameV);
    previousFinishedNicknameV = std::move(finishedNicknameV);
    joinedNicknameV = {};
    finishedNicknameV = {};
    finishedStudentDataV.clear();
    finishedScoreV = {};
    finishedResultsV.clear();
    for (const MyHtmlElementPtr &element : startTags(text)) {
        if (element->tagName == u"gamestatus"_s) {
            if (const auto status = present(*element, u"game_status"_s))
                gameStatus = status;
        } else if (element->tagName == u"gamestatlogin"_s) {
            MyGameResultStudentData player;
            player.nickname = decoded(*element, u"nickname"_s).value_or(QString());
            player.email = decoded(*element, u"email"_s).value_or(QString());
            player.host1 = decoded(*element, u"host1"_s).value_or(QString());
            player.host2 = decoded(*element, u"host2"_s).value_or(QString());
            player.resultCount = MyUtilConvert::stringToLong(present(*element, u"result_count"_s));
            if (!player.nickname.isEmpty())
                joinedNicknameV.add(player.nickname);
            const int64_t score = MyUtilConvert::stringToLong(present(*element, u"game_score"_s));
            auto results = std::make_shared<MyLearnPanelResults>(learnProperties->learnMode);
            results->setXML(present(*element, u"game_result"_s), learnProperties->learnMode);
            if (score >= 0) {
                finishedNicknameV.add(player.nickname);
                finishedStudentDataV.push_back(std::move(player));
                finishedScoreV.add(score);
                finishedResultsV.push_back(std::move(results));
            }
        } else if (element->tagName == u"error"_s) {
            if (const auto code = present(*element, u"error_code"_s))
                errorCode = code;
        }
    }
}

void MyGameTeacherSubPanel::importGameStartXML(const Text &text)
{
    errorCode.reset();
    for (const MyHtmlElementPtr &element : startTags(text))
        if (element->tagName == u"error"_s)
            if (const auto code = present(*element, u"error_code"_s))
                errorCode = code;
}

QString MyGameTeacherSubPanel::exportGameDetailXML() const
{
    const auto &selection = moduleCategorySubCategory;
    QString xml = u"<game"_s;
    const auto attribute = [&xml](const QString &name, const QString &value) {
        xml += u' ' + name + u"=\""_s + value + u'"';
    };
    attribute(u"module_code"_s, base64(selection.moduleCode()));
    attribute(u"category_code"_s, base64(selection.categoryCode()));
    attribute(u"subcategory_code"_s, base64(selection.subCategoryCode()));
    attribute(u"category_name"_s, base64(selection.categoryName()));
    attribute(u"category_image_url"_s, base64(categoryImageUrl));
    attribute(u"category_is_quiz"_s, base64(categoryIsQuiz));
    attribute(u"category_quiz_header_xml"_s, base64(categoryQuizHeaderXml));
    attribute(u"learnMode"_s, learnProperties->learnMode);
    attribute(u"dizeWordMode"_s, learnProperties->dizeWordMode ? u"DIZE"_s : u"HUEN"_s);
    attribute(u"hideEnText"_s, yesNo(learnProperties->hideEnText));
    attribute(u"hideHuText"_s, yesNo(learnProperties->hideHuText));
    attribute(u"needstudentlogin"_s, yesNo(needStudentLogin));
    if (expirationDateTime)
        xml += u"  expirationdatetime=\""_s + MyUtilDate::getInstallDateTimeString(*expirationDateTime) + u'"';
    xml += u" />\n"_s;
    for (qsizetype i = 0; i < learnPanelInputs->wordCodeV->size(); ++i)
        xml += learnPanelInputs->getWordCodeXML(*learnPanelInputs->getMyWordData(i));
    return xml;
}

void MyGameTeacherSubPanel::importGameDetailXML(const Text &text)
{
    Text moduleCode, categoryCode, subCategoryCode, categoryName;
    for (const MyHtmlElementPtr &element : startTags(text)) {
        if (element->tagName == u"gamerow"_s) {
            learnPanelInputs->setWordCodeXML(*element);
            continue;
        }
        if (element->tagName != u"game"_s)
            continue;
        const MyHtmlElement &game = *element;
        if (const auto v = decoded(game, u"module_code"_s))
            moduleCode = v;
        if (const auto v = decoded(game, u"category_code"_s))
            categoryCode = v;
        if (const auto v = decoded(game, u"subcategory_code"_s))
            subCategoryCode = v;
        if (const auto v = decoded(game, u"category_name"_s))
            categoryName = v;
        if (const auto v = decoded(game, u"category_image_url"_s))
            categoryImageUrl = v;
        if (const auto v = decoded(game, u"category_is_quiz"_s))
            categoryIsQuiz = v;
        if (const auto v = decoded(game, u"category_quiz_header_xml"_s))
            categoryQuizHeaderXml = v;
        if (const auto mode = present(game, u"learnMode"_s)) {
            auto properties = std::make_shared<MyLearnProperties>();
            properties->fillParametersFromSavedParameters(*mode, moduleCode, true);
            // A live game plays without voice repeats; homework keeps the mode's defaults.
            if (!game.getAttribute(u"expirationdatetime"_s)) {
                properties->repeatEnWordCount = 0;
                properties->repeatHuWordCount = 0;
                properties->repeatEnExampleCount = 0;
                properties->repeatHuExampleCount = 0;
            }
            properties->gameMode = true;
            properties->againstComputerOpponents = againstComputerOpponents;
            properties->practiceMode = false;
            learnProperties = properties;
        }
        if (const auto v = present(game, u"lang1"_s))
            learnProperties->langEn = v;
        if (const auto v = present(game, u"lang2"_s))
            learnProperties->langHu = v;
        if (const auto v = present(game, u"dizeWordMode"_s))
            learnProperties->dizeWordMode = *v == u"DIZE"_s;
        if (const auto v = present(game, u"hideEnText"_s))
            learnProperties->hideEnText = MyUtilConvert::stringToBoolean(*v);
        if (const auto v = present(game, u"hideHuText"_s))
            learnProperties->hideHuText = MyUtilConvert::stringToBoolean(*v);
        if (const auto v = present(game, u"needstudentlogin"_s))
            needStudentLogin = MyUtilConvert::stringToBoolean(*v);
        if (const auto v = present(game, u"expirationdatetime"_s))
            expirationDateTime = MyUtilDate::getInstallDateTime(v);
    }
    moduleCategorySubCategory = MyModuleCategorySubCategory(moduleCode, categoryCode, categoryName, subCategoryCode);
    learnProperties->moduleCategorySubCategory = moduleCategorySubCategory;
    if (learnPanelInputs->isFirstWordDataQuiz())
        categoryIsQuiz = u"Y"_s;
}
