#include "search/MySearchPageLook.h"

#include "MyAppMainPanel.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ButtonWidget.h"
#include "util/MyColor.h"

void MySearchPageLook::fillTitleLayout(MyAppMainPanel *mainPanel, const MyStackSubPanel &page, const QString &title)
{
    if (!mainPanel || !mainPanel->isLastStackSubPanel(&page))
        return;
    mainPanel->setTitleLayout(title, {});
    SpecUtil::setActionBarColorResource();
    SpecUtil::showActionBar();
}

std::vector<Twin> MySearchPageLook::bottomButtons(WidgetState &state, Button &cancel, Button &ok)
{
    const auto button = [&state](Button &model, const QString &style, const QColor &textColor) {
        return Twin(ButtonWidget(&state)
                        .button(model)
                        .buttonStyle(style)
                        .color(textColor.rgba())
                        .fontSize(18)
                        .layout_width(View::MATCH_PARENT)
                        .layout_marginLeft(6)
                        .layout_marginRight(6));
    };
    return {button(cancel, QStringLiteral("gray"), MyColor::MyGray1), button(ok, QStringLiteral("blue"), Qt::white)};
}

Twin MySearchPageLook::topBar(MyPageTopBar &bar, MyStackSubPanel &page, MyAppMainPanel *mainPanel, WidgetState &state,
                              const QString &title)
{
    const QColor color = mainPanel ? mainPanel->actionBarColor : MyColor::MyBlue3;
    return bar.build(page.state(), title, color, true,
                     mainPanel ? mainPanel->getActionIcons(state) : std::vector<Twin>());
}
