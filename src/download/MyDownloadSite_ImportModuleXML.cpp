// Reading a catalogue text: "<module>" elements whose child elements carry the field values,
// each value kept only when its language and platform conditions hold.

#include "download/MyDownloadSite.h"

#include "prgutil/MyDbUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/MyHTMLParser.h"
#include "util/MyStopInterface.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilString.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

enum class Field {
    Platform, NotPlatform, ModuleCode, ShortName, Title, Description, Type, Version, Language, DownloadUrl,
    DownloadSize, SmallImageUrl, LargeImageUrl, FileSize, Topic, Author, Publisher, ChristianGroup, GroupCode,
    Recommended, DownloadOrder, IsWithStrong, FileDate, ModuleDate, MinimumProgramVersion
};

const QHash<QString, Field> &fields()
{
    static const QHash<QString, Field> byName = {
        {u"platform"_s, Field::Platform},
        {u"notplatform"_s, Field::NotPlatform},
        {u"modulecode"_s, Field::ModuleCode},
        {u"shortname"_s, Field::ModuleCode},
        {u"moduleshortname"_s, Field::ShortName},
        {u"title"_s, Field::Title},
        {u"htmldescription"_s, Field::Description},
        {u"type"_s, Field::Type},
        {u"version"_s, Field::Version},
        {u"language"_s, Field::Language},
        {u"downloadurl"_s, Field::DownloadUrl},
        {u"downloadsize"_s, Field::DownloadSize},
        {u"smallimageurl"_s, Field::SmallImageUrl},
        {u"largeimageurl"_s, Field::LargeImageUrl},
        {u"filesize"_s, Field::FileSize},
        {u"topic"_s, Field::Topic},
        {u"author"_s, Field::Author},
        {u"publisher"_s, Field::Publisher},
        {u"christiangroup"_s, Field::ChristianGroup},
        {u"sharewaretype"_s, Field::GroupCode},
        {u"recommended"_s, Field::Recommended},
        {u"downloadorder"_s, Field::DownloadOrder},
        {u"iswithstrong"_s, Field::IsWithStrong},
        {u"filedate"_s, Field::FileDate},
        {u"moduledate"_s, Field::ModuleDate},
        {u"minimumprogramversion"_s, Field::MinimumProgramVersion}};
    return byName;
}

// The optional text field of a field kind, or null for the kinds that are read otherwise.
std::optional<QString> *textField(MyModule &module, Field field)
{
    switch (field) {
    case Field::Version: return &module.version;
    case Field::DownloadUrl: return &module.downloadUrl;
    case Field::DownloadSize: return &module.downloadSize;
    case Field::SmallImageUrl: return &module.smallImageUrl;
    case Field::LargeImageUrl: return &module.largeImageUrl;
    case Field::FileSize: return &module.fileSize;
    case Field::Topic: return &module.topic;
    case Field::Author: return &module.author;
    case Field::Publisher: return &module.publisher;
    case Field::ChristianGroup: return &module.christiangroup;
    case Field::GroupCode: return &module.groupCode;
    default: return nullptr;
    }
}

class CatalogueReader {
public:
    CatalogueReader(MyDownloadSite &site, std::shared_ptr<MyStopInterface> stop)
        : m_site(site), m_stop(std::move(stop)), m_mainLanguage(MyLanguageUtil::getMainLanguage())
    {
    }

    // False when the user stopped the reading.
    bool read(const QString &text)
    {
        MyHTMLParser parser;
        parser.parse(text);
        for (const MyHtmlElementPtr &token : parser.elements()->elements()) {
            if (token->isText) {
                text_(token);
                continue;
            }
            m_cdataElement = nullptr;
            if (token->isStart)
                start(token);
            if (token->isEnd && !end(*token))
                return false;
        }
        return true;
    }

private:
    void start(const MyHtmlElementPtr &token)
    {
        if (token->tagName == u"module")
            m_inHand = std::make_shared<MyModule>();
        m_current = token;
    }

    bool end(const MyHtmlElement &token)
    {
        m_current = nullptr;
        if (token.tagName != u"module")
            return true;
        // The code names the module's local files.
        if (m_inHand && MyDbUtil::isPlainFileName(m_inHand->moduleCode))
            m_site.downloadedModuleV.add(m_inHand);
        m_inHand = nullptr;
        return !(m_stop && m_stop->isStoppedProcess());
    }

    // A description holding "]]>" comes as sections one after another; they are one value.
    void text_(const MyHtmlElementPtr &token)
    {
        const bool cdata = token->tagName == u"cdata";
        if (cdata && m_cdataElement && m_inHand) {
            m_cdataText += token->text;
            apply(*m_cdataElement, m_cdataText);
            return;
        }
        m_cdataElement = nullptr;
        if (!m_inHand || !m_current || token->text.isEmpty())
            return;
        const MyHtmlElementPtr element = m_current;
        apply(*element, token->text);
        if (cdata) {
            m_cdataElement = element;
            m_cdataText = token->text;
            m_current = nullptr;
        }
    }

    void apply(const MyHtmlElement &element, const QString &value)
    {
        const auto lang = element.getAttributeValue(u"lang"_s);
        if (!MyDownloadSite::isLangOk(lang, element.getAttributeValue(u"notLang"_s), m_mainLanguage))
            return;
        if (!MyDownloadSite::isPlatformOk(element.getAttributeValue(u"platform"_s),
                                          element.getAttributeValue(u"notPlatform"_s)))
            return;
        const auto field = fields().constFind(element.tagName);
        if (field != fields().cend())
            set(*field, value, lang == u"hu");
    }

    void set(Field field, const QString &value, bool hungarian)
    {
        MyModule &m = *m_inHand;
        if (std::optional<QString> *text = textField(m, field)) {
            *text = value;
            return;
        }
        switch (field) {
        case Field::Platform:
            if (!MyDownloadSite::isPlatformOk(value, std::nullopt))
                drop();
            break;
        case Field::NotPlatform:
            if (!MyDownloadSite::isPlatformOk(std::nullopt, value))
                drop();
            break;
        case Field::ModuleCode: m.moduleCode = value; break;
        case Field::ShortName:
            if (hungarian)
                m.moduleShortNameHu = value;
            else
                m.moduleShortName = value;
            break;
        case Field::Title:
            if (hungarian)
                m.titleHu = value;
            else
                m.title = value;
            break;
        case Field::Description: (hungarian ? m.htmlDescriptionHu : m.htmlDescription) = value; break;
        case Field::Type: m.type = MyUtilString::trim(value); break;
        case Field::Language: m.language = value; break;
        case Field::Recommended: m.recommended = MyUtilConvert::stringToInt(value); break;
        case Field::DownloadOrder: m.downloadOrder = MyUtilConvert::stringToInt(value); break;
        case Field::IsWithStrong: m.isWithStrong = MyUtilConvert::stringToBoolean(value); break;
        case Field::FileDate: m.fileDate = MyUtilDate::covertStringToInstallDate(value); break;
        case Field::ModuleDate: m.moduleDate = MyUtilDate::getInstallDateTime(value); break;
        case Field::MinimumProgramVersion:
            m.minimumProgramVersion = value;
            if (!MyDownloadSite::isProgramAtLeast(value))
                drop();
            break;
        default: break;
        }
    }

    void drop()
    {
        m_inHand = nullptr;
        m_current = nullptr;
        m_cdataElement = nullptr;
    }

    MyDownloadSite &m_site;
    std::shared_ptr<MyStopInterface> m_stop;
    const QString m_mainLanguage;
    std::shared_ptr<MyModule> m_inHand;
    MyHtmlElementPtr m_current;
    MyHtmlElementPtr m_cdataElement;
    QString m_cdataText;
};

} // namespace

void MyDownloadSite::importModuleXML(const QString &text)
{
    downloadedModuleV = {};
    const auto stop = stopper();
    if (stop)
        stop->displayMessage(u"importXML"_s, u"START"_s, QString());
    if (CatalogueReader(*this, stop).read(text) && stop)
        stop->displayMessage(u"importXML"_s, u"END"_s, QString());
}
