#include "learn/MyModuleBottomBar.h"

#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

struct TabLook {
    const char16_t *picture;
    const char16_t *text;
    void (*open)();
};

const TabLook tabLooks[] = {
    {u"icon_tab_home.png", u"Additions", [] { AppUIUtil::openAndLoadModuleSubPanel(); }},
    {u"icon_tab_custom.png", u"Own", [] { AppUIUtil::openAndLoadCategorySubPanel(); }},
    {u"icon_tab_download.png", u"Download", [] { AppUIUtil::openAndLoadSearchSharedSubPanel(); }},
    {u"icon_tab_enter_pin.png", u"Game", [] { AppUIUtil::openAndLoadGameStudentSubPanel(); }},
};

constexpr int64_t tabWidth = 80;

} // namespace

void MyModuleBottomBar::setTabs(Tab highlighted, bool homeActs)
{
    m_highlighted = highlighted;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const auto open = tabLooks[i].open;
        const bool acts = i != Home || homeActs;
        tabs[i].id = u"tab_"_s + QString::fromUtf16(tabLooks[i].text);
        tabs[i].setOnClickListener(acts ? View::Handler([open] { MyUtil::runReportingErrors(open); }) : View::Handler());
    }
}

Twin MyModuleBottomBar::build(WidgetState &state, bool portrait)
{
    std::vector<Twin> children;
    const auto spacer = [&] {
        children.push_back(SpaceWidget(portrait ? 0 : 4, &state).layout_width(portrait ? View::MATCH_PARENT : 0));
    };
    spacer();
    for (size_t i = 0; i < tabs.size(); ++i) {
        const QRgb color = (i == size_t(m_highlighted) ? MyColor::MyBlue2 : MyColor::MyGray3).rgba();
        children.push_back(LinearLayoutWidget(&state)
                               .linearLayout(tabs[i])
                               .isColumn(true)
                               .layout_width(tabWidth)
                               .gravity(u"center_horizontal"_s)
                               .paddingTop(6)
                               .paddingBottom(6)
                               .children({ImageViewWidget(&state)
                                              .image(SpecUtil::getAssetImage(QString::fromUtf16(tabLooks[i].picture)))
                                              .tint(color)
                                              .fit(ImageViewWidget::Fit::Contain)
                                              .layout_width(28)
                                              .layout_height(28),
                                          TextViewWidget(&state)
                                              .text(MyUtil::fordit2(QString::fromUtf16(tabLooks[i].text)))
                                              .color(color)
                                              .fontSize(13)
                                              .maxLines(1)
                                              .gravity(u"center_horizontal"_s)
                                              .layout_width(View::MATCH_PARENT)}));
        spacer();
    }
    return LinearLayoutWidget(&state)
        .id(u"moduleBottomBar"_s)
        .isColumn(!portrait)
        .layout_width(portrait ? View::MATCH_PARENT : View::WRAP_CONTENT)
        .layout_height(portrait ? View::WRAP_CONTENT : View::MATCH_PARENT)
        .gravity(portrait ? u"center_vertical"_s : u"center_horizontal"_s)
        .backgroundColor(0xFFFFFFFF)
        .children(std::move(children));
}
