#include "learn/MyModuleSubPanel.h"

#include "MyAppMainPanel.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

#include "uiutil/FirstPaintWatch.h"
#include "uiutilandroid/WidgetState.h"

#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Card {
    const char16_t *code;
    QColor (*color)();
    const char16_t *title;
    const char16_t *subtitle;
};

// The palette's colours are set up at static start, so they are read when a card is made.
const Card cards[] = {
    {u"A1", [] { return MyColor::MyGreen4; }, u"A1_starter_level", u"For_restarters__children_too"},
    {u"A2", [] { return MyColor::MyBrown4; }, u"A2_elementary_level", u"Foundation_after_starter_level"},
    {u"B1", [] { return MyColor::MyOrange4; }, u"B1_secondary_level", u"For_B1_level_English_language_exam_dize"},
    {u"B2", [] { return MyColor::MyRed4; }, u"B2_secondary_level", u"For_B2_level_English_language_exam_dize"},
    {u"ECON", [] { return MyColor::MyCyan4; }, u"Economy", u"Economy__trade_and_marketing_terms"},
    {u"TOUR", [] { return MyColor::MyPurple4; }, u"Tourism", u"Tourism__hospitality_and_travel_terms"},
};

QString textOf(const char16_t *key) { return MyUtil::fordit2(QString::fromUtf16(key)); }

// The height the window shows its page at: its own, or its screen's when it opens maximised.
int shownHeight(const QWidget &window)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        if (const QScreen *screen = window.screen())
            return std::max(window.height(), screen->geometry().height());
    return window.height();
}

} // namespace

MyModuleSubPanel::MyModuleSubPanel(MyAppMainPanel &mainPanel) : MyListsSubPanel(mainPanel)
{
    scrollView.id = u"moduleScrollView"_s;
    topBar.setLeadingButton(u"\u2630"_s, [] { AppUIUtil::openSlidingMenu(); });
}

MyModuleSubPanel::~MyModuleSubPanel() { delete m_fillWatch; }

std::shared_ptr<MyModuleSubPanel> MyModuleSubPanel::create(MyAppMainPanel &mainPanel)
{
    s_kept = std::make_shared<MyModuleSubPanel>(mainPanel);
    return s_kept;
}

void MyModuleSubPanel::loadModuleSubPanel()
{
    curTitle = MyUtil::fordit2(u"Modules"_s) + u" - "_s + AppUtil::getProgramNameStr();
    if (mainPanel.isLastStackSubPanel(this))
        mainPanel.title = curTitle;
    if (MyDbUtil::getDbs(false).empty())
        MyDbUtil::openDatabases();
    bottomBar.setTabs(MyModuleBottomBar::Home, false);
    moduleItemV.clear();
    WidgetState *widgetState = nullptr;
    for (const Card &card : cards) {
        const QString code = QString::fromUtf16(card.code);
        const QString lower = code.toLower();
        moduleItemV.push_back(std::make_unique<MyModuleItemLayout>(
            widgetState, code, card.color(), u"icon_module_"_s + lower, u"module_"_s + lower + u".jpg"_s,
            textOf(card.title), textOf(card.subtitle)));
    }
    moduleItemV.back()->bottomMargin = 10;
    changeOrientation(portraitScreen());
}

void MyModuleSubPanel::refreshSubPanel()
{
    loadModuleSubPanel();
    mustRefresh = false;
}

int64_t MyModuleSubPanel::cardsToFill() const
{
    if (m_fillAllCards)
        return int64_t(moduleItemV.size());
    const int64_t inView = shownHeight(mainPanel.window()) / MyModuleItemLayout::pitch() + 1;
    return std::min(inView, int64_t(moduleItemV.size()));
}

// The cards below the window's first screen are laid out at their size but filled only once the
// page has been painted: its first paint does not wait for pictures and texts it does not show.
void MyModuleSubPanel::fillAllCardsAfterFirstPaint(WidgetState &s)
{
    if (m_fillWatch)
        return;
    m_fillWatch = new FirstPaintWatch(mainPanel.window(), [this, &s, alive = s.aliveToken()] {
        m_fillAllCards = true;
        if (!alive.expired())
            s.markNeedsBuild();
    });
}

Twin MyModuleSubPanel::build(WidgetState &s)
{
    const int64_t filled = cardsToFill();
    if (filled < int64_t(moduleItemV.size()))
        fillAllCardsAfterFirstPaint(s);
    std::vector<Twin> cardTwins;
    for (size_t i = 0; i < moduleItemV.size(); ++i)
        cardTwins.push_back(moduleItemV[i]->build(s, int64_t(i) < filled));
    const Twin cardColumn = LinearLayoutWidget(&s)
                                .id(u"moduleCardColumn"_s)
                                .isColumn(true)
                                .layout_width(View::WRAP_CONTENT)
                                .layout_marginBottom(20)
                                .children(std::move(cardTwins));
    const Twin scroll = ScrollViewWidget({LinearLayoutWidget(&s)
                                              .isColumn(true)
                                              .layout_width(View::MATCH_PARENT)
                                              .gravity(u"center_horizontal"_s)
                                              .children({cardColumn})},
                                         &s)
                            .scrollView(scrollView)
                            .layout_width(View::MATCH_PARENT)
                            .layout_height(View::MATCH_PARENT)
                            .backgroundImage(u"images/module_background.svg"_s);
    return buildPage(s, scroll);
}
