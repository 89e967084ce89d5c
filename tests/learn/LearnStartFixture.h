#pragma once

#include "MyAppMainPanel.h"
#include "db/LearnerDbFixture.h"
#include "download/MyDownloadSite.h"
#include "support/StoredCatalogue.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnStartSubPanel.h"
#include "learn/MyLearnWriteSubPanel.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchSubPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "support/AlertDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/HandOverRecorder.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyHashMap.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QTest>

#include <memory>
#include <vector>

// What the page of a route gets from the start screen: every start and list request it was handed.
class RecordingHandOver : public MyLearnExerciseHandOver {
public:
    void startFromLearnStart(const MyLearnExerciseStart &start) override { starts.push_back(start); }
    void loadModuleWordList(const std::optional<QString> &moduleCode, const std::optional<QString> &categoryCode,
                            const std::optional<QString> &, bool known, bool unknown, bool checked,
                            bool unchecked) override
    {
        wordLists.push_back(QStringLiteral("%1/%2 %3%4%5%6")
                                .arg(moduleCode.value_or(QString()), categoryCode.value_or(QString()))
                                .arg(int(known))
                                .arg(int(unknown))
                                .arg(int(checked))
                                .arg(int(unchecked)));
    }
    void refreshSearchCategoryToAddButtonText() override { ++refreshes; }

    std::vector<MyLearnExerciseStart> starts;
    QStringList wordLists;
    int refreshes = 0;
};

// The main window on virtual time over a fresh learner database, with the module list at the
// bottom and helpers that open the learning start screen and find its controls on the screen.
class LearnStartFixture : public LearnerDbFixture {
protected:
    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        storeCatalogueOfTheInstalledFiles();
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
    }
    void TearDown() override
    {
        main.reset();
        MyDownloadSite::forgetSites();
        MyDbUtil::resetRegistry();
        LearnerDbFixture::TearDown();
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.runDue();
            UserInput::settle();
        }
    }
    // Lets the 200 ms of an opener pass.
    void open()
    {
        scheduler.advance(200);
        settle();
    }
    void showWindow(QSize size = QSize(800, 600))
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }

    static MyModuleCategorySubCategory list(const QString &module, const QString &category,
                                            const QString &name = QStringLiteral("Colours"),
                                            const std::optional<QString> &sub = std::nullopt)
    {
        return MyModuleCategorySubCategory(module, category, name, sub);
    }
    // The start screen for the selection, as the category browser or an exercise screen opens it.
    MyLearnStartSubPanel *openStart(const MyModuleCategorySubCategory &selection,
                                    std::shared_ptr<MyLearnProperties> session = std::make_shared<MyLearnProperties>(),
                                    AppUIUtil::Action function = nullptr, bool guided = false)
    {
        AppUIUtil::startLearnStartSubPanel2(selection, std::move(session), std::move(function), guided);
        open();
        return AppUIUtil::myLearnStartSubPanel;
    }
    // The parameters page of a mode reached through the main and choose pages of an own list; a
    // question about a mode without words is answered "Yes".
    MyLearnStartSubPanel *chooseMode(Button MyLearnStartSubPanel::*modeButton, bool learn)
    {
        MyLearnStartSubPanel *page = openStart(list(QStringLiteral("CUSTOM"), QStringLiteral("L1")));
        tap(learn ? page->selectLearnButton : page->selectCheckButton);
        tap(page->*modeButton);
        if (!AlertDriver::openAlerts().isEmpty()) {
            AlertDriver::press(AlertDriver::top(), QStringLiteral("Yes"));
            settle();
        }
        return page;
    }
    // A recorder of what the route's real page is handed.
    std::shared_ptr<RecordingHandOver> record(const QString &route)
    {
        auto recorder = std::make_shared<RecordingHandOver>();
        recordHandOverOfRoute(main->navigator(), route, recorder, [this, route] { return makeRealPage(route); });
        recorders.push_back(recorder);
        return recorder;
    }
    // The real page of a route the start screen hands over to.
    std::shared_ptr<MyStackSubPanel> makeRealPage(const QString &route) const
    {
        if (route == u"/search")
            return MySearchSubPanel::create(*main);
        if (route == u"/learn_write")
            return MyLearnExerciseSubPanel::create<MyLearnWriteSubPanel>(*main);
        if (route == u"/play")
            return MyLearnExerciseSubPanel::create<MyLearnPlaySubPanel>(*main);
        ADD_FAILURE() << "no real page known for " << route.toStdString();
        return nullptr;
    }

    bool startScreenOnTop() const { return main->isMyLearnStartSubPanelLastOpened(); }
    // The route of the page on top; "" for a page shown without a route.
    QString topRoute() const { return main->navigator().pageRoutes().back()->name(); }
    Value topArgument(const QString &key) const
    {
        const auto arguments = main->getLastStackSubPanel()->state().arguments();
        return arguments && arguments->containsKey(key) ? arguments->get(key) : Value();
    }

    // The shown widget of a model, or null.
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    // Brings the model's widget into view in its scrolling column (the wheel would turn the combo
    // boxes it passes over), then presses it.
    void tap(const View &model)
    {
        QWidget *widget = frameOf(model);
        ASSERT_TRUE(widget) << model.id.toStdString();
        if (!inView(widget)) {
            QWidget *area = widget->parentWidget();
            while (area && !qobject_cast<QScrollArea *>(area))
                area = area->parentWidget();
            ASSERT_TRUE(area) << model.id.toStdString() << " is out of view and does not scroll";
            static_cast<QScrollArea *>(area)->ensureWidgetVisible(widget);
            settle();
            widget = frameOf(model);
            ASSERT_TRUE(widget && inView(widget)) << model.id.toStdString();
        }
        UserInput::tap(widget);
        settle();
    }
    bool inView(QWidget *widget) const
    {
        return widget->visibleRegion().contains(widget->rect().center());
    }
    static bool shown(const View &view) { return view.visibility.value_or(View::VISIBLE) != View::GONE; }

    VirtualScheduler &scheduler = installVirtualScheduler();
    // The pages handed over to play to stand-ins: a real speech engine takes seconds to come up.
    FakeAudio &audio = installFakeAudio(scheduler);
    FakeSpeech &speech = installFakeSpeech(scheduler);
    std::unique_ptr<MyAppMainPanel> main;
    std::vector<std::shared_ptr<RecordingHandOver>> recorders;
};
