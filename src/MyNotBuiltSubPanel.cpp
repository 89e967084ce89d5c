#include "MyNotBuiltSubPanel.h"

#include "MyAppMainPanel.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"

#include <QColor>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the top bar of each page that the stand-in stands for shows: the buttons, the add
// button's picture and tooltip where it is shown, and the bar's colour and visibility.
struct BarLook {
    const char16_t *route;
    bool add, search, more;
    const char16_t *addPicture = nullptr;
    const char16_t *addTooltip = nullptr;
    QColor color = MyColor::MyBlue3;
    bool shown = true;
};

// Routes not in the table (the game, search and history pages) show no button on a blue bar.
const BarLook &barLookOf(const QString &route)
{
    // Made at first use: the palette colours are set up at static start.
    static const BarLook barLooks[] = {
        {u"/module", false, true, false},
        {u"/category", true, true, false, u"icon_actionbar_add", u"New_word_list"},
        {u"/module_category", false, true, false},
        {u"/edit", true, false, true, u"alt_save", u"Save"},
        {u"/download_shared", false, false, true},
        {u"/learn_start", false, false, true, nullptr, nullptr, MyColor::MyOrange3},
        {u"/play", false, false, true},
        {u"/learn_tell", false, false, true},
        {u"/learn_rec", false, false, true},
        {u"/learn_choose", false, false, true},
        {u"/learn_pair", false, false, true},
        {u"/learn_write", false, false, true},
        {u"/learn_countdown", false, false, false, nullptr, nullptr, MyColor::MyOrange2, false},
        {u"/learn_message", false, false, false, nullptr, nullptr, MyColor::MyWhite6, false},
    };
    static const BarLook none{u"", false, false, false};
    const auto found = std::find_if(std::begin(barLooks), std::end(barLooks),
                                    [&route](const BarLook &look) { return route == QStringView(look.route); });
    return found == std::end(barLooks) ? none : *found;
}

// A module's lists page that shows the own lists looks like the own-list page.
QString lookRoute(const QString &route, const MyRouteArguments &arguments)
{
    const bool ownModule = arguments && arguments->containsKey(u"module_code"_s) &&
                           arguments->get(u"module_code"_s).toString() == u"CUSTOM"_s;
    return route == u"/module_category"_s && ownModule ? u"/category"_s : route;
}

} // namespace

MyNotBuiltSubPanel::MyNotBuiltSubPanel(MyAppMainPanel &mainPanel, QString routeName, QString title)
    : m_mainPanel(mainPanel), m_routeName(std::move(routeName)), m_title(std::move(title))
{
    if (m_routeName == QStringLiteral("/module"))
        m_topBar.setLeadingButton(QStringLiteral("\u2630"), [] { AppUIUtil::openSlidingMenu(); });
}

std::shared_ptr<MyNotBuiltSubPanel> MyNotBuiltSubPanel::kept(const QString &routeName)
{
    const auto found = s_kept.find(routeName);
    return found == s_kept.end() ? nullptr : found->second;
}

void MyNotBuiltSubPanel::keep(const std::shared_ptr<MyNotBuiltSubPanel> &page) { s_kept[page->routeName()] = page; }

void MyNotBuiltSubPanel::initState()
{
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(QStringLiteral("runAfterOpen")))
        MyRunnable::from(arguments->get(QStringLiteral("runAfterOpen")))();
}

Twin MyNotBuiltSubPanel::build(WidgetState &widgetState)
{
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), MyUtil::fordit2(m_title), m_mainPanel.actionBarColor,
                                  m_mainPanel.actionBarVisible, m_mainPanel.getActionIcons(widgetState)),
                   TextViewWidget(&widgetState)
                       .text(MyUtil::fordit2(QStringLiteral("This part of the program is not built yet.")))
                       .fontSize(16)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(QStringLiteral("center"))});
}

MyStackMainPanel *MyNotBuiltSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyNotBuiltSubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    const BarLook &look = barLookOf(lookRoute(m_routeName, state().arguments()));
    ImageButton &add = MyAppMainPanel::specMenu();
    if (look.addPicture) {
        add.setImageResource(SpecUtil::getAssetImage(QString::fromUtf16(look.addPicture)));
        add.tooltipText = MyUtil::fordit2(QString::fromUtf16(look.addTooltip));
    }
    std::vector<ImageButton *> shown;
    if (look.add)
        shown.push_back(&add);
    if (look.search)
        shown.push_back(&MyAppMainPanel::searchMenu());
    if (look.more)
        shown.push_back(&MyAppMainPanel::otherMenu());
    // Pages without a top bar have no title either.
    m_mainPanel.setTitleLayout(look.shown ? MyUtil::fordit2(m_title) : QString(), shown, look.color, look.shown);
}
