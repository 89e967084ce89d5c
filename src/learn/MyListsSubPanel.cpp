#include "learn/MyListsSubPanel.h"

#include "MyAppMainPanel.h"
#include "uiutilandroid/ImageSource.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

using namespace Qt::StringLiterals;

MyListsSubPanel::MyListsSubPanel(MyAppMainPanel &mainPanel) : mainPanel(mainPanel) { ImageSource::registerAssets(); }

void MyListsSubPanel::checkRefreshSubPanel()
{
    if (mainPanel.refreshAll || mustRefresh)
        refreshSubPanel();
}

void MyListsSubPanel::changeOrientation(bool portrait)
{
    m_portrait = portrait;
    if (hasState())
        state().setState();
}

MyStackMainPanel *MyListsSubPanel::getStackMainPanel() { return &mainPanel; }

void MyListsSubPanel::showTitleLayout(std::vector<ImageButton *> buttons)
{
    if (!mainPanel.isLastStackSubPanel(this))
        return;
    ImageButton &search = MyAppMainPanel::searchMenu();
    search.tooltipText = MyUtil::fordit2(u"Search_in_dictionaries"_s);
    buttons.push_back(&search);
    mainPanel.setTitleLayout(curTitle, buttons);
    SpecUtil::setActionBarColorResource();
    SpecUtil::showActionBar();
}

bool MyListsSubPanel::portraitScreen() const
{
    return SpecUtil::isPortraitScreenOrientation(hasState() && state().context() ? state().context()->widget() : nullptr);
}

Twin MyListsSubPanel::buildPage(WidgetState &s, Twin content)
{
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({topBar.build(state(), curTitle, mainPanel.actionBarColor, mainPanel.actionBarVisible,
                                mainPanel.getActionIcons(s)),
                   LinearLayoutWidget(&s)
                       .isColumn(m_portrait)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .children({std::move(content), bottomBar.build(s, m_portrait)})});
}
