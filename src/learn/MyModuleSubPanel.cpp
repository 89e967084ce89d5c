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

using namespace Qt::StringLiterals;

namespace {

struct Card {
    const char16_t *code;
    QColor (*color)();
    const char16_t *title;
    const char16_t *subtitle;
    bool translated;
};

// The palette's colours are set up at static start, so they are read when a card is made.
const Card cards[] = {
    {u"A1", [] { return MyColor::MyGreen4; }, u"A1_starter_level", u"For_restarters__children_too", true},
    {u"A2", [] { return MyColor::MyBrown4; }, u"A2_elementary_level", u"Foundation_after_starter_level", true},
    {u"B1", [] { return MyColor::MyOrange4; }, u"B1_secondary_level", u"For_B1_level_English_language_exam_dize", true},
    {u"B2", [] { return MyColor::MyRed4; }, u"B2_secondary_level", u"For_B2_level_English_language_exam_dize", true},
    {u"ECON", [] { return MyColor::MyCyan4; }, u"Gazdasági", u"Gazdasági, kereskedelmi, marketing szakszavak", false},
    {u"TOUR", [] { return MyColor::MyPurple4; }, u"Turisztikai", u"Turisztikai, vendéglátói, idegenforgalmi szakszavak",
     false},
};

QString textOf(const char16_t *text, bool translated)
{
    const QString plain = QString::fromUtf16(text);
    return translated ? MyUtil::fordit2(plain) : plain;
}

} // namespace

MyModuleSubPanel::MyModuleSubPanel(MyAppMainPanel &mainPanel) : MyListsSubPanel(mainPanel)
{
    scrollView.id = u"moduleScrollView"_s;
    topBar.setLeadingButton(u"\u2630"_s, [] { AppUIUtil::openSlidingMenu(); });
}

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
            textOf(card.title, card.translated), textOf(card.subtitle, card.translated)));
    }
    moduleItemV.back()->bottomMargin = 10;
    changeOrientation(portraitScreen());
}

void MyModuleSubPanel::refreshSubPanel()
{
    loadModuleSubPanel();
    mustRefresh = false;
}

Twin MyModuleSubPanel::build(WidgetState &s)
{
    std::vector<Twin> cardTwins;
    for (const auto &card : moduleItemV)
        cardTwins.push_back(card->build(s));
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
