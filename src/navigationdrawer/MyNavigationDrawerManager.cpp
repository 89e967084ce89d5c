#include "navigationdrawer/MyNavigationDrawerManager.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "prgutil/SpecUtil.h"
#include "sync/MySyncDisplayThread.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"
#include "util/UiContext_.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MyTextSpan richText(const QString &html, const QColor &color, int64_t fontSize)
{
    MyDocument::Options options;
    options.color = color.rgba();
    options.fontSize = fontSize;
    return MyDocument::fromHtml(html, options);
}

} // namespace

Twin MyNavigationDrawerManager::build(WidgetState &state, std::shared_ptr<UiContext> context)
{
    m_context = std::move(context);
    fillSlidingMenu();
    std::vector<Twin> rows;
    for (const Row &row : m_rows)
        rows.push_back(buildRow(state, row));
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyBlue3.rgba())
        .children({ScrollViewWidget({LinearLayoutWidget(&state)
                                         .isColumn(true)
                                         .layout_width(View::MATCH_PARENT)
                                         .children(std::move(rows))},
                                    &state)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)});
}

void MyNavigationDrawerManager::fillSlidingMenu()
{
    removeAllMenus();
    addHeaderView(u"<b>"_s + AppUtil::getProgramNameStr() + u"<br>v"_s + MyRegUtil::getProgramVersion() + u"w</b>"_s);
    addButtonView(SpecUtil::getAssetImage(u"icon_menu_search"_s), tr(u"Search_in_dictionaries"_s), u".SEARCH_PANEL"_s);
    addButtonView(SpecUtil::getAssetImage(u"icon_menu_download"_s), tr(u"Download_shared_word_lists_quizzes"_s),
                  u".SEARCHSHARED_PANEL"_s);
    addButtonView(SpecUtil::getAssetImage(u"icon_tab_activity2"_s), tr(u"Game_history"_s), u".GAMEHISTORY_PANEL"_s);
    addGroupView(u"<b>"_s + tr(u"Tools"_s) + u"</b>"_s);
    addButtonView(SpecUtil::getLanguageIcon(), tr(u"Interface_language"_s) + u" (Language)"_s, u".LANGUAGE"_s);
    const QString syncMark = MySyncDisplayThread::runningThread ? u" ..!!.."_s : QString();
    addButtonView(SpecUtil::getSyncIcon(), tr(u"Synchronization"_s) + syncMark, u".SYNC_MENU"_s,
                  countText(uploadCount()));
    addButtonView(SpecUtil::getAboutIcon(), tr(u"About"_s), u".ABOUT_PANEL"_s);
    addButtonView(SpecUtil::getBlogIcon(), tr(u"Blog"_s) + u", "_s + tr(u"News"_s).toLower(), u".BLOG_PANEL"_s,
                  countText(unreadNewsCount()));
    addButtonView(SpecUtil::getInternetIcon(), tr(u"Website"_s), u".HOMEPAGE"_s);
    addButtonView(SpecUtil::getFacebookIcon(), tr(u"Facebook"_s), u".FACEBOOK"_s);
    addButtonView(SpecUtil::getExitIcon(), tr(u"Exit"_s), u".EXIT_PANEL"_s);
}

void MyNavigationDrawerManager::addHeaderView(const QString &html) { m_rows.push_back({RowKind::Header, {}, html, {}, {}, {}}); }

void MyNavigationDrawerManager::addGroupView(const QString &html)
{
    m_rows.push_back({RowKind::Group, {}, html, {}, {}, {}});
    addLineView();
}

void MyNavigationDrawerManager::addButtonView(const ImageSource &picture, const QString &html, const QString &command,
                                              const std::optional<QString> &count)
{
    auto model = std::make_shared<LinearLayout>();
    model->id = command;
    model->setOnClickListener([this, command] { onClickEntry(command); });
    m_rows.push_back({RowKind::Entry, picture, html, command, count, std::move(model)});
    addLineView();
}

void MyNavigationDrawerManager::addLineView() { m_rows.push_back({RowKind::Line, {}, {}, {}, {}, {}}); }

void MyNavigationDrawerManager::onClickEntry(const QString &command)
{
    UiContext_::dismiss(m_context);
    onClickByActionCommand(command);
}

void MyNavigationDrawerManager::onClickByActionCommand(const QString &command)
{
    MyUtil::runReportingErrors([&] {
        if (command == u".SEARCH_PANEL"_s)
            AppUIUtil::openAndLoadSearchSubPanel();
        else if (command == u".SEARCHSHARED_PANEL"_s)
            AppUIUtil::openAndLoadSearchSharedSubPanel();
        else if (command == u".GAMEHISTORY_PANEL"_s)
            AppUIUtil::openAndLoadGameHistorySubPanel();
        else if (command == u".LANGUAGE"_s)
            AppUIUtil::languageChooser();
        else if (command == u".SYNC_MENU"_s)
            AppUIUtil::syncChooser();
        else if (command == u".ABOUT_PANEL"_s)
            AppUIUtil::openAboutPanel();
        else if (command == u".BLOG_PANEL"_s)
            AppUIUtil::openBlogWindow();
        else if (command == u".HOMEPAGE"_s)
            MyUtil::callInternetBrowser(MyHomePageUtil::getMyHomePage());
        else if (command == u".FACEBOOK"_s)
            MyUtil::callInternetBrowser(MyHomePageUtil::getMyFacebook());
        else if (command == u".EXIT_PANEL"_s)
            AppUIUtil::windowClosing(true);
    });
}

std::optional<QString> MyNavigationDrawerManager::countText(int64_t count)
{
    return count > 0 ? std::optional<QString>(QString::number(count)) : std::nullopt;
}

int64_t MyNavigationDrawerManager::uploadCount()
{
    try {
        const int64_t learned = MySyncDisplayThread::getSyncUploadCount();
        return learned > 0 ? learned : MySyncDisplayThread::getSyncUploadCount(false, false);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        return 0;
    }
}

int64_t MyNavigationDrawerManager::unreadNewsCount()
{
    try {
        return AppUtil::getSysDataDb().getBlogUnreadCount();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        return 0;
    }
}

Twin MyNavigationDrawerManager::buildRow(WidgetState &state, const Row &row) const
{
    const QRgb white6 = MyColor::MyWhite6.rgba();
    switch (row.kind) {
    case RowKind::Header:
        return LinearLayoutWidget(&state)
            .isColumn(true)
            .layout_width(View::MATCH_PARENT)
            .minHeight(120)
            .gravity(u"bottom"_s)
            .paddingLeft(16)
            .paddingBottom(12)
            .backgroundColor(MyColor::MyBlue3.rgba())
            .children({TextViewWidget(&state)
                           .textSpanned(richText(row.html, MyColor::MyWhite6, 20))
                           .color(white6)
                           .fontSize(20)
                           .fontWeight(QFont::Medium)
                           .layout_width(View::MATCH_PARENT)
                           .layout_marginLeft(8)});
    case RowKind::Entry: {
        const QString text = row.count ? row.html + u" &nbsp;&nbsp; ("_s + *row.count + u")"_s : row.html;
        return LinearLayoutWidget(&state)
            .linearLayout(*row.model)
            .isColumn(false)
            .layout_width(View::MATCH_PARENT)
            .gravity(u"center_vertical"_s)
            .paddingTop(12)
            .paddingBottom(12)
            .layout_marginLeft(8)
            .children({ImageButtonWidget(&state)
                           .image(row.picture)
                           .onClicked(row.model->onClickListener)
                           .layout_width(20)
                           .layout_height(20)
                           .layout_marginLeft(8)
                           .layout_marginRight(2),
                       TextViewWidget(&state)
                           .textSpanned(richText(text, MyColor::MyWhite6, 17))
                           .color(white6)
                           .fontSize(17)
                           .layout_width(View::MATCH_PARENT)
                           .layout_marginLeft(8)});
    }
    case RowKind::Group:
        return LinearLayoutWidget(&state)
            .isColumn(false)
            .layout_width(View::MATCH_PARENT)
            .paddingTop(12)
            .paddingBottom(8)
            .layout_marginLeft(8)
            .children({TextViewWidget(&state)
                           .textSpanned(richText(row.html, MyColor::MyWhite3, 15))
                           .color(MyColor::MyWhite3.rgba())
                           .fontSize(15)
                           .layout_width(View::MATCH_PARENT)
                           .layout_marginLeft(8)
                           .layout_marginRight(2)});
    case RowKind::Line:
        break;
    }
    return LinearLayoutWidget(&state).layout_width(View::MATCH_PARENT).layout_height(1).backgroundColor(0x33FFFFFF);
}
