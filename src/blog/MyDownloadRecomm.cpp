#include "blog/MyDownloadRecomm.h"

#include "blog/MyDownloadBlog.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString given(const MyHtmlElement &element, const QString &name)
{
    return element.getAttributeValue(name).value_or(QString());
}

// The language-specific form of an attribute when it is given.
QString localised(const MyHtmlElement &element, const QString &name, const QString &language)
{
    const QString own = language.isEmpty() ? QString() : given(element, name + u'_' + language);
    return own.isEmpty() ? given(element, name) : own;
}

void takeText(const MyHtmlElement &element, const QString &name, QString &field)
{
    const QString value = given(element, name);
    if (!value.isEmpty())
        field = value;
}

void takeNumber(const MyHtmlElement &element, const QString &name, int64_t &field)
{
    const QString value = given(element, name);
    if (!value.isEmpty())
        field = value.trimmed().toLongLong();
}

} // namespace

MyDownloadRecomm::MyDownloadRecomm()
    : KeptStartList(MyHomePageUtil::getMyHomePage() + u"/download"_s + u"/module/recomms.xml"_s,
                    {u"recomm"_s, u"RECOMM"_s, u"Download error (start recomm url)"_s, u"Download error (recomm url)"_s})
{
}

MyDownloadRecomm MyDownloadRecomm::getDefSite() { return MyDownloadRecomm(); }

QCoro::Task<> MyDownloadRecomm::downloadXML(bool)
{
    bool all = isFullRefreshDue();
    if (!all && isTodayFreshed())
        co_return;
    co_await fillStartUrlRefreshValues(all);
    if (!startUrl.isEmpty() && urlV.empty())
        co_await downloadStartUrl();
    const QString text = co_await downloadChangedParts();
    if (!text.isEmpty())
        importXML(text);
    if (fetchedAll())
        all = true;
    refreshDb(fetchedCount > 0 && all);
}

void MyDownloadRecomm::importXML(const QString &text)
{
    MyHTMLParser parser;
    parser.parse(text);
    const QString language = MyLanguageUtil::getCurLanguageCode();
    QString groupName, groupImage, groupColour;
    for (const MyHtmlElementPtr &token : parser.elements()->elements()) {
        if (!token->isStart)
            continue;
        if (token->tagName == u"recomm") {
            if (!given(*token, u"group_name"_s).isEmpty())
                groupName = localised(*token, u"group_name"_s, language);
            takeText(*token, u"group_image_url"_s, groupImage);
            takeText(*token, u"group_background_color"_s, groupColour);
            if (!MyDownloadBlog::isImportedElemOk(*token))
                groupName.clear();
        } else if (token->tagName == u"item" && !groupName.isEmpty()) {
            MyRecomm record;
            record.groupName = groupName;
            record.groupImageUrl = groupImage;
            record.groupBackgroundColor = groupColour;
            if (!given(*token, u"name"_s).isEmpty())
                record.name = localised(*token, u"name"_s, language);
            for (const auto &[name, field] :
                 {std::pair{u"author"_s, &record.author}, {u"author_image_url"_s, &record.authorImageUrl},
                  {u"image_url"_s, &record.imageUrl}, {u"orig_program_type"_s, &record.origProgramType},
                  {u"orig_module_code"_s, &record.origModuleCode}, {u"orig_category_code"_s, &record.origCategoryCode},
                  {u"lang1"_s, &record.lang1}, {u"lang2"_s, &record.lang2}, {u"is_quiz"_s, &record.isQuiz}})
                takeText(*token, name, *field);
            takeNumber(*token, u"task_count"_s, record.taskCount);
            takeNumber(*token, u"orig_reg_email_id"_s, record.origRegEmailId);
            // Without a name no look-up finds the entry again: it would stand in for another one.
            if (!record.name.isEmpty() && MyDownloadBlog::isImportedElemOk(*token))
                myRecommV.add(record);
        }
    }
}

void MyDownloadRecomm::refreshDb(bool all)
{
    MySysDataDbSQL &sys = AppUtil::getSysDataDb();
    QString inHand;
    try {
        sys.runInTransaction([&] {
            if (!myRecommV.empty() || all) {
                if (all)
                    sys.deleteRecomms();
                int64_t orderNum = 0;
                for (const MyRecomm &record : myRecommV) {
                    inHand = record.groupName;
                    const int64_t id = sys.getRecommId(record.groupName, record.name);
                    sys.setRecomm(id >= 1 ? id : sys.getRecommNextId(), record.values(++orderNum));
                }
            }
            inHand.clear();
            refreshProperty();
        });
    } catch (...) {
        MyUtil::msgError2(QString(), inHand, std::current_exception());
    }
}
