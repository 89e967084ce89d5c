#include "StackFixture.h"

#include "prgutil/SpecUtil.h"
#include "util/MyTask.h"

QCoro::Task<> RecordingPage::deactivateSubPanel()
{
    note("deactivate");
    if (deactivateMs > 0)
        co_await delay(deactivateMs);
    note("deactivated");
}

void StackFixture::SetUp()
{
    main = std::make_unique<MyAppMainPanel>();
    MyNavigator &navigator = main->navigator();
    navigator.setRoute(QStringLiteral("/module"), [this](const MyRouteArguments &) {
        return std::make_shared<RecordingPage>(*main, "M", log);
    });
    navigator.setRoute(QStringLiteral("/category"), [this](const MyRouteArguments &) {
        return std::make_shared<RecordingPage>(*main, "A", log);
    });
    navigator.setRoute(QStringLiteral("/search"), [this](const MyRouteArguments &) {
        return std::make_shared<OtherPage>(*main, "B", log);
    });
    main->start();
    log.clear();
}

RecordingPage &StackFixture::open(const char *route)
{
    SpecUtil::pushNamedRouteLater(QString::fromLatin1(route));
    scheduler.advance(200);
    return *pageAt(main->getStackSubPanelCount() - 1);
}

std::shared_ptr<RecordingPage> StackFixture::pageAt(int index) const
{
    return std::dynamic_pointer_cast<RecordingPage>(main->getStackSubPanel(index));
}

void StackFixture::expectStackMatchesRoutes() const
{
    std::vector<MyStackSubPanel *> routed;
    for (MyPageRoute *route : main->navigator().pageRoutes())
        if (route->page()->stackInterface())
            routed.push_back(route->page().get());
    std::vector<MyStackSubPanel *> stacked;
    for (int i = 0; i < main->getStackSubPanelCount(); ++i)
        stacked.push_back(main->getStackSubPanel(i).get());
    EXPECT_EQ(stacked, routed);
}
