#include "blog/MyDownloadBlog.h"

#include "account/MyRegWeb.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/MyDataStore.h"
#include "util/MyHTMLParser.h"
#include "util/MyHtmlElement.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilHttp.h"

#include <QSet>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Text = std::optional<QString>;
using Test = std::function<bool(const Text &allowed, const Text &excluded)>;

struct ListCondition {
    QString allowed, excluded;
    Test test;
};

const std::array<ListCondition, 9> &listConditions()
{
    using Site = MyDownloadSite;
    static const std::array<ListCondition, 9> conditions = {{
        {u"lang"_s, u"notlang"_s, [](const Text &a, const Text &e) { return Site::isLangOk(a, e); }},
        {u"prglang"_s, u"notprglang"_s, Site::isPrgLangOk},
        {u"hostlang"_s, u"nothostlang"_s, Site::isHostLangOk},
        {u"locale"_s, u"notlocale"_s, Site::isLocaleOk},
        {u"platform"_s, u"notplatform"_s, Site::isPlatformOk},
        {u"email"_s, u"notemail"_s, Site::isEmailOk},
        {u"country"_s, u"notcountry"_s, Site::isCountryOk},
        {u"country3"_s, u"notcountry3"_s, Site::isCountry3Ok},
        {u"moduledownloaded"_s, u"notmoduledownloaded"_s, Site::isModuleDownloadedOk},
    }};
    return conditions;
}

Text given(const MyHtmlElement &element, const QString &name)
{
    const Text value = element.getAttributeValue(name);
    return value && !value->isEmpty() ? value : std::nullopt;
}

bool versionsOk(const MyHtmlElement &element)
{
    const Text minimum = given(element, u"minimumprogramversion"_s);
    if (minimum && !MyDownloadSite::isProgramAtLeast(*minimum))
        return false;
    const Text maximum = given(element, u"maximumprogramversion"_s);
    return !maximum || MyDownloadSite::isProgramAtMost(*maximum);
}

bool emailEmptyOk(const MyHtmlElement &element)
{
    const Text wanted = given(element, u"emailempty"_s);
    if (!wanted)
        return true;
    const bool yes = wanted->compare(u"yes"_s, Qt::CaseInsensitive) == 0;
    const bool no = wanted->compare(u"no"_s, Qt::CaseInsensitive) == 0;
    if (!yes && !no)
        return true;
    return yes == MyRegWeb::getDefRegWeb().email.isEmpty();
}

// Whether the text of a field element is meant for this language and platform.
bool fieldTextOk(const MyHtmlElement &element, const QString &language)
{
    return MyDownloadSite::isOk(given(element, u"lang"_s), given(element, u"notlang"_s), language)
           && MyDownloadSite::isPlatformOk(given(element, u"platform"_s), given(element, u"notplatform"_s));
}

} // namespace

MyDownloadBlog::MyDownloadBlog()
    : KeptStartList(MyHomePageUtil::getMyHomePage() + u"/download"_s + u"/module/blogs.xml"_s,
                    {u"blog"_s, u"BLOG"_s, u"Download error (start blog url)"_s, u"Download error (blog url)"_s})
{
}

MyDownloadBlog MyDownloadBlog::getDefSite() { return MyDownloadBlog(); }

QCoro::Task<> MyDownloadBlog::downloadXML(bool)
{
    bool all = isFullRefreshDue();
    co_await fillStartUrlRefreshValues(all);
    if (!startUrl.isEmpty() && urlV.empty())
        co_await downloadStartUrl();
    QString text = co_await downloadChangedParts();
    text += u'\n' + co_await downloadPersonalFeed();
    if (!text.trimmed().isEmpty())
        importXML(text);
    // An empty start list fetched nothing: it does not make the refresh full.
    if (!urlV.empty() && fetchedAll())
        all = true;
    refreshDb(all);
}

QString MyDownloadBlog::personalFeedUrl()
{
    const MyRegWeb account = MyRegWeb::getDefRegWeb();
    const auto pair = [](const QString &name, const QString &value) {
        return u'&' + name + u'=' + MyUtilHttp::getURLEncoded(value);
    };
    return MyHomePageUtil::getMyHomePage() + u'/' + u"index.php?option=com_qtrcontent&tmpl=component&code=blogs"_s
           + u"&operation=BLOGS"_s + pair(u"email"_s, account.email) + pair(u"pwbc"_s, account.passwordHash)
           + pair(u"language"_s, MyLanguageUtil::getCurLanguageCode()) + pair(u"platform"_s, u"PC"_s)
           + pair(u"program_type"_s, u"DIZE"_s);
}

QCoro::Task<QString> MyDownloadBlog::downloadPersonalFeed()
{
    const QString reply = co_await MyUtil::getHttpUrlData(personalFeedUrl());
    const qsizetype start = reply.indexOf(u"<source"_s);
    co_return start >= 0 ? reply.mid(start) : reply;
}

void MyDownloadBlog::importXML(const QString &text)
{
    MyHTMLParser parser;
    parser.parse(text);
    const QString language = MyLanguageUtil::getMainLanguage();
    const Date now = MyUtilDate::getTodayNow();
    std::optional<MyBlog> message;
    MyHtmlElementPtr element;
    for (const MyHtmlElementPtr &token : parser.elements()->elements()) {
        if (token->isText) {
            if (message && element && !token->text.isEmpty() && fieldTextOk(*element, language)) {
                message->setField(element->tagName, token->text);
                // Only the section itself: the blanks after it are not the value.
                if (token->tagName == u"cdata")
                    element.reset();
            }
            continue;
        }
        if (token->isStart) {
            if (token->tagName == u"blog") {
                message = MyBlog();
                message->receivedDate = now;
            } else if (token->tagName == u"condition" && !isImportedElemOk(*token)) {
                message.reset();
                element.reset();
                continue;
            }
            element = token;
        }
        if (token->isEnd) {
            if (token->tagName == u"blog" && message) {
                if (!message->code.isEmpty())
                    myBlogV.add(*message);
                message.reset();
            }
            element.reset();
        }
    }
}

void MyDownloadBlog::refreshDb(bool all)
{
    QString inHand;
    try {
        AppUtil::getSysDataDb().runInTransaction([&] {
            if (!myBlogV.empty() || all)
                storeMessages(all, inHand);
            inHand.clear();
            refreshProperty();
        });
    } catch (...) {
        MyUtil::msgError2(QString(), inHand, std::current_exception());
    }
}

void MyDownloadBlog::storeMessages(bool all, QString &inHand)
{
    MySysDataDbSQL &sys = AppUtil::getSysDataDb();
    QSet<QString> codes;
    for (MyBlog &message : myBlogV) {
        inHand = message.code;
        codes.insert(message.code);
        const int64_t id = sys.getBlogId(message.code);
        if (id >= 1) {
            // Read and hidden are this installation's; the server can still hide a message.
            message.notified = sys.isBlogNotified(id);
            message.read = sys.isBlogRead(id);
            if (message.visible)
                message.visible = sys.isBlogVisible(id);
        }
        message.id = sys.setBlog(id, message.values());
    }
    if (!all)
        return;
    const auto rows = sys.getBlogs();
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        if (!codes.contains(rows->getStringValueAt(row, u"code"_s).value_or(QString())))
            sys.deleteBlog(rows->getLongValueAt(row, u"id"_s).value_or(-1));
}

bool MyDownloadBlog::isImportedElemOk(const MyHtmlElement &element)
{
    for (const ListCondition &condition : listConditions()) {
        const Text allowed = given(element, condition.allowed);
        if (allowed && !condition.test(allowed, std::nullopt))
            return false;
        const Text excluded = given(element, condition.excluded);
        if (excluded && !condition.test(std::nullopt, excluded))
            return false;
    }
    return versionsOk(element) && emailEmptyOk(element);
}
