#include "blog/MyBlogDialog.h"

#include "MyAppMainPanel.h"
#include "account/MyRegWeb.h"
#include "blog/MyDownloadBlog.h"
#include "db/MySysDataDbSQL.h"
#include "edit/MyEditDialogLayout.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilHttp.h"

#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

QString newsHeading() { return tr(u"Blog"_s) + u", "_s + tr(u"News"_s).toLower(); }

constexpr QRgb textColour = 0xFF333333u;
constexpr QRgb arrowColour = 0xFF888888u;

} // namespace

std::shared_ptr<MyBlogDialog> MyBlogDialog::fromBlog(const MyBlog &blog)
{
    auto page = std::make_shared<MyBlogDialog>();
    page->m_openOn = blog;
    return page;
}

void MyBlogDialog::initState()
{
    title = tr(u"News"_s);
    closeButton.setText(tr(u"Close"_s));
    closeButton.setOnClickListener([this] { detach(dismiss()); });
    backRow.setOnClickListener([this] { MyUtil::runReportingErrors([this] { fillWithBlogs(); }); });
    if (m_openOn)
        fillWithBlogItem(*m_openOn);
    else
        fillWithBlogs();
}

void MyBlogDialog::redraw()
{
    if (hasState())
        state().setState();
}

void MyBlogDialog::fillWithBlogs()
{
    shownBlog.reset();
    headingView.setText(newsHeading());
    listedBlogs.clear();
    blogRows.clear();
    const auto table = AppUtil::getSysDataDb().getBlogs();
    for (int64_t row = 0; row < table->getRowCount(); ++row) {
        MyBlog blog;
        blog.fill(*table, row);
        if (!blog.visible)
            continue;
        listedBlogs.push_back(blog);
        LinearLayout &rowModel = blogRows.emplace_back();
        rowModel.setOnClickListener([this, blog] { MyUtil::runReportingErrors([this, blog] { fillWithBlogItem(blog); }); });
    }
    redraw();
}

void MyBlogDialog::fillWithBlogItem(const MyBlog &blog)
{
    shownBlog = blog;
    // The title's markup is for the list; the heading shows its plain text on one line.
    headingView.setText(MyDocument::fromHtml(blog.title).toPlainText().simplified());
    MyDocument::Options options;
    options.detectLinks = true;
    bodyView.setTextSpanned(MyDocument::fromHtml(withPlaceholders(blog.text), options));
    if (!blog.read) {
        AppUtil::getSysDataDb().setBlogRead(blog.id);
        shownBlog->read = true;
    }
    bodyScroll.scrollTo();
    redraw();
}

QString MyBlogDialog::urlReplace(const QString &text, const QString &marker, const std::optional<QString> &value)
{
    if (!value)
        return text;
    QString encoded;
    try {
        encoded = MyUtilHttp::getURLEncoded(*value);
    } catch (...) {
        encoded = *value;
    }
    QString out = text;
    return out.replace(marker, encoded, Qt::CaseSensitive);
}

QString MyBlogDialog::withPlaceholders(const QString &text)
{
    const MyRegWeb account = MyRegWeb::getDefRegWeb();
    const std::pair<QString, std::optional<QString>> facts[] = {
        {u"[EMAIL]"_s, account.email},
        {u"[FULLNAME]"_s, account.fullName},
        {u"[OS_NAME]"_s, u"windows"_s},
        {u"[OS_VERSION]"_s, QSysInfo::productVersion()},
        {u"[DEVICE_ID]"_s, QString()},
        {u"[DEVICE_RANDOM]"_s, MyUtil::getHostNameRandomID()},
        {u"[SYSTEM_PRGLANG]"_s, MyLanguageUtil::getCurLanguageCode()},
        {u"[SYSTEM_HOSTLANG]"_s, MyLanguageUtil::getLocaleLanguage()},
        {u"[SYSTEM_MAINLANG]"_s, MyLanguageUtil::getMainLanguage()},
        {u"[SYSTEM_COUNTRY]"_s, MyUtil::getCountry()},
        {u"[SYSTEM_ISANDROID]"_s, u"false"_s},
        {u"[SYSTEM_ISWINDOWSPLATFORM]"_s, u"true"_s},
        {u"[SYSTEM_ISLINUXPLATFORM]"_s, u"false"_s},
        {u"[SYSTEM_ISUBUNTULINUXPLATFORM]"_s, u"false"_s},
        {u"[SYSTEM_ISMACOSPLATFORM]"_s, u"false"_s},
        {u"[SYSTEM_ISAMAZONPLATFORM]"_s, u"false"_s},
        {u"[SYSTEM_ISGOOGLEANDROIDPLATFORM]"_s, u"false"_s},
    };
    QString out = text;
    for (const auto &[marker, value] : facts)
        out = urlReplace(out, marker, value);
    return out;
}

QCoro::Task<> MyBlogDialog::downloadAndRefresh()
{
    const std::weak_ptr<MyStackSubPanel> page = weak_from_this();
    try {
        co_await MyDownloadBlog::getDefSite().downloadXML();
    } catch (const MyIoException &) {
        if (AppUtil::getSysDataDb().getBlogCount() == 0)
            MyUtil::msgError2(QString(), tr(u"Please_check_your_internet_connection_and_try_it_again_"_s));
        co_return;
    }
    // The window may have closed while the server answered.
    MyUtil::post([page] {
        if (const auto alive = std::static_pointer_cast<MyBlogDialog>(page.lock()))
            MyUtil::runReportingErrors([&] { alive->fillWithBlogs(); });
    });
}

Twin MyBlogDialog::build(WidgetState &state)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const Twin bar = m_topBar.build(this->state(), title, barColor);
    const Twin heading = LinearLayoutWidget(&state)
                             .isColumn(false)
                             .layout_width(View::MATCH_PARENT)
                             .layout_marginTop(15)
                             .layout_marginBottom(10)
                             .children({ImageViewWidget(&state)
                                            .image(SpecUtil::getAssetImage(u"icon_menu_blog.png"_s))
                                            .tint(arrowColour)
                                            .layout_width(32)
                                            .layout_height(32)
                                            .layout_marginRight(10)
                                            .layout_gravity(u"center_vertical"_s),
                                        TextViewWidget(&state)
                                            .textView(headingView)
                                            .fontSize(20)
                                            .fontWeight(QFont::Bold)
                                            .color(textColour)
                                            .maxLines(1)
                                            .overflow(TextOverflow::Ellipsis)
                                            .layout_width(View::MATCH_PARENT)
                                            .layout_gravity(u"center_vertical"_s)});
    const Twin main = LinearLayoutWidget(&state)
                          .isColumn(true)
                          .layout_width(View::MATCH_PARENT)
                          .layout_height(View::MATCH_PARENT)
                          .minHeight(150)
                          .children({shownBlog ? layout_blog_item(state) : layout_blog_items(state)});
    return MyEditDialogLayout::centredColumn(state, bar, {heading, main, MyEditDialogLayout::wideButton(state, closeButton)});
}

Twin MyBlogDialog::layout_blog_items(WidgetState &state)
{
    if (listedBlogs.empty())
        return LinearLayoutWidget(&state)
            .isColumn(true)
            .layout_width(View::MATCH_PARENT)
            .layout_height(View::MATCH_PARENT)
            .gravity(u"center"_s)
            .children({TextViewWidget(&state)
                           .text(tr(u"No_new_message"_s))
                           .fontSize(18)
                           .fontWeight(QFont::Bold)
                           .color(textColour)
                           .gravity(u"center"_s)});
    std::vector<Twin> rows;
    for (size_t i = 0; i < listedBlogs.size(); ++i)
        rows.push_back(getMyBlogRowLayout(state, i));
    return ScrollViewWidget({LinearLayoutWidget(&state).isColumn(true).layout_width(View::MATCH_PARENT).children(rows)},
                            &state)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT);
}

Twin MyBlogDialog::getMyBlogRowLayout(WidgetState &state, size_t index)
{
    const MyBlog &blog = listedBlogs[index];
    // Unread in bold, read in italics; both are the site's own markup.
    const QString mark = blog.read ? u"i"_s : u"b"_s;
    const auto styled = [&](const QString &text) {
        return MyDocument::fromHtml(u'<' + mark + u'>' + text + u"</"_s + mark + u'>');
    };
    std::vector<Twin> lines{TextViewWidget(&state).textSpanned(styled(blog.title)).fontSize(17).color(textColour)};
    if (!blog.subtitle.isEmpty())
        lines.push_back(TextViewWidget(&state).textSpanned(styled(blog.subtitle)).fontSize(14).color(0xFF666666u));
    return LinearLayoutWidget(&state)
        .linearLayout(blogRows[index])
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .padding(8)
        .layout_marginBottom(4)
        .backgroundColor(0xFFF2F2F2u)
        .children({LinearLayoutWidget(&state)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .layout_gravity(u"center_vertical"_s)
                       .children(lines),
                   ImageViewWidget(&state)
                       .image(SpecUtil::getAssetImage(u"next_arrow.png"_s))
                       .tint(arrowColour)
                       .layout_width(24)
                       .layout_height(24)
                       .layout_gravity(u"center_vertical"_s)});
}

Twin MyBlogDialog::layout_blog_item(WidgetState &state)
{
    const Twin back = LinearLayoutWidget(&state)
                          .linearLayout(backRow)
                          .isColumn(false)
                          .layout_width(View::MATCH_PARENT)
                          .padding(6)
                          .children({ImageViewWidget(&state)
                                         .image(SpecUtil::getAssetImage(u"prev_arrow"_s))
                                         .tint(arrowColour)
                                         .layout_width(24)
                                         .layout_height(24)
                                         .layout_marginRight(8)
                                         .layout_gravity(u"center_vertical"_s),
                                     TextViewWidget(&state)
                                         .text(newsHeading())
                                         .fontSize(16)
                                         .fontWeight(QFont::Bold)
                                         .color(textColour)
                                         .layout_gravity(u"center_vertical"_s)});
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({back, layout_blog_item_webview(state)});
}

Twin MyBlogDialog::layout_blog_item_webview(WidgetState &state)
{
    return ScrollViewWidget({TextViewWidget(&state)
                                 .textView(bodyView)
                                 .fontSize(16)
                                 .color(textColour)
                                 .layout_width(View::MATCH_PARENT)
                                 .layout_marginTop(5)
                                 .layout_marginBottom(5)},
                            &state)
        .scrollView(bodyScroll)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .layout_marginTop(6);
}
