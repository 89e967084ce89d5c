#include "MyAppMainPanel.h"

#include "MyNotBuiltSubPanel.h"
#include "mp3/MyPlayMp3.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "util/MyTask.h"

#include <QMainWindow>

MyAppMainPanel::MyAppMainPanel() : m_window(std::make_unique<QMainWindow>())
{
    myAppMainPanel = this;
    m_navigator = std::make_shared<MyNavigator>(*m_window);
    m_navigator->setRouteObserver(&routeObserver);
    addRoutes();
}

MyAppMainPanel::~MyAppMainPanel()
{
    m_navigator.reset();
    MyNotBuiltSubPanel::forgetKept();
    if (myAppMainPanel == this)
        myAppMainPanel = nullptr;
}

void MyAppMainPanel::start() { m_navigator->pushNamed(QStringLiteral("/module")); }

// The pages of the later parts of the program replace their entry here as they are built.
void MyAppMainPanel::addRoutes()
{
    static const std::pair<const char16_t *, const char16_t *> routes[] = {
        {u"/module", u"Modules"},
        {u"/category", u"Own word lists"},
        {u"/module_category", u"Word lists of a module"},
        {u"/learn_start", u"Learning start"},
        {u"/play", u"Learn"},
        {u"/learn_choose", u"Choose"},
        {u"/learn_write", u"Write"},
        {u"/learn_pair", u"Pairs"},
        {u"/learn_tell", u"Tell"},
        {u"/learn_rec", u"Listen and repeat"},
        {u"/search", u"Search in dictionaries"},
        {u"/add_custom_category", u"Add to own word list"},
        {u"/game_teacher", u"Group game"},
        {u"/game_student", u"Group game"},
        {u"/game_history", u"Game history"},
        {u"/learn_message", u"Message"},
        {u"/learn_countdown", u"Count-down"},
        {u"/edit", u"Edit word list"},
        {u"/download_shared", u"Shared word list"},
        {u"/search_shared", u"Shared word lists"},
        {u"/image_search", u"Picture search"},
    };
    for (const auto &[name, pageTitle] : routes) {
        const QString text = QString::fromUtf16(pageTitle);
        const QString route = QString::fromUtf16(name);
        m_navigator->setRoute(route, [this, route, text](const MyRouteArguments &) {
            auto page = std::make_shared<MyNotBuiltSubPanel>(*this, route, text);
            MyNotBuiltSubPanel::keep(page);
            return page;
        });
    }
}

// The single-instance pages add their own reload flags here as they are built.
void MyAppMainPanel::mustRefreshAll() { refreshAll = true; }

void MyAppMainPanel::pausePlay()
{
    for (int i = 0; i < getStackSubPanelCount(); ++i)
        if (const auto player = getStackSubPanel(i)->stackInterface()->getPlayMp3())
            detach(player->pausePlay());
}
