#include "blog/MyDownloadBlog.h"

#include "account/MyRegWeb.h"
#include "download/MyDownloadSite.h"
#include "util/MyHtmlElement.h"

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

} // namespace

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
