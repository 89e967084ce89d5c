#include "stackpanel/MyStackMainPanel.h"

#include "game/MyGameTeacherSubPanel.h"
#include "learn/MyLearnStartSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "util/MyException.h"
#include "util/UiContext_.h"

int MyStackMainPanel::getStackSubPanelIndex(const MyStackSubPanel *page) const
{
    for (int i = 0; i < getStackSubPanelCount(); ++i)
        if (m_stackSubPanelV.elementAt(i).get() == page)
            return i;
    return -1;
}

MyStackMainPanel::Page MyStackMainPanel::getLastStackSubPanel(int n) const
{
    if (n < 1)
        throw MyRangeError(QStringLiteral("Index out of range: %1").arg(n));
    const int index = getStackSubPanelCount() - n;
    return index >= 0 ? m_stackSubPanelV.elementAt(index) : nullptr;
}

bool MyStackMainPanel::isLastStackSubPanel(const MyStackSubPanel *page) const
{
    return !m_stackSubPanelV.empty() && m_stackSubPanelV.peek().get() == page;
}

MyStackMainPanel::Page MyStackMainPanel::getStackSubPanelByClass(const std::type_info &type) const
{
    for (const Page &page : m_stackSubPanelV)
        if (typeid(*page) == type)
            return page;
    return nullptr;
}

// The shell asks for the start screen by name: its menu button serves that page. The top page
// decides, so a second start screen opened over a first one gets the button too.
bool MyStackMainPanel::isMyLearnStartSubPanelLastOpened() const
{
    const Page top = getLastStackSubPanel();
    return top && typeid(*top) == typeid(MyLearnStartSubPanel);
}

bool MyStackMainPanel::isMyGameTeacherSubPanelLastOpened() const
{
    const Page top = getLastStackSubPanel();
    return top && typeid(*top) == typeid(MyGameTeacherSubPanel);
}

void MyStackMainPanel::closeStackSubPanel(int index, bool ask)
{
    const Page page = getStackSubPanel(index);
    if (ask && !page->stackInterface()->canCloseSubPanel())
        return;
    dismissPage(page);
}

void MyStackMainPanel::goBack(bool ask)
{
    if (getStackSubPanelCount() > 1)
        closeStackSubPanel(getStackSubPanelCount() - 1, ask);
}

// Going on after a refusal would pop the refusing page's question, or the page itself, and lose
// what it wanted to keep.
void MyStackMainPanel::closeStackSubPanelsAfter(const MyStackSubPanel *page)
{
    const int target = getStackSubPanelIndex(page);
    if (target < 0)
        return;
    for (int i = getStackSubPanelCount() - 1; i > target; --i) {
        const Page above = getStackSubPanel(i);
        if (!above->stackInterface()->canCloseSubPanel())
            return;
        dismissPage(above);
    }
}

void MyStackMainPanel::checkRefreshPanel()
{
    for (int i = 0; i < getStackSubPanelCount(); ++i) {
        MyStackSubPanelInterface *page = getStackSubPanel(i)->stackInterface();
        if (refreshAll)
            page->refreshSubPanel();
        else
            page->checkRefreshSubPanel();
    }
    refreshAll = false;
}

void MyStackMainPanel::removeStackSubPanel(const MyStackSubPanel *page)
{
    const int index = getStackSubPanelIndex(page);
    if (index >= 0)
        m_stackSubPanelV.removeAt(index);
}

void MyStackMainPanel::dismissPage(const Page &page) { UiContext_::dismiss(page->state().context()); }
