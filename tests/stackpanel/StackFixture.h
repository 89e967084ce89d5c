#pragma once

#include "MyAppMainPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/TextViewWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A page that writes every stack call it gets into a shared log as "name:call".
class RecordingPage : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    RecordingPage(MyAppMainPanel &main, std::string name, std::vector<std::string> &log)
        : main(main), name(std::move(name)), log(log)
    {
    }

    void initState() override { note("init"); }
    Twin build(WidgetState &state) override
    {
        return TextViewWidget(&state).text(QString::fromStdString(name));
    }
    void openSubPanel() override { note("open"); }
    MyStackMainPanel *getStackMainPanel() override { return &main; }
    void fillStackSubPanelTitleLayout() override { note("fill"); }
    void changeOrientation(bool portrait) override
    {
        note("orientation");
        orientations.push_back(portrait);
    }
    void checkRefreshSubPanel() override { note("check"); }
    void refreshSubPanel() override { note("refresh"); }
    void activateSubPanel() override { note("activate"); }
    QCoro::Task<> deactivateSubPanel() override;
    QCoro::Task<> closeSubPanel() override
    {
        note("close");
        co_return;
    }
    bool canCloseSubPanel() override
    {
        note("canClose");
        return canClose;
    }

    MyAppMainPanel &main;
    std::string name;
    std::vector<std::string> &log;
    bool canClose = true;
    std::vector<bool> orientations;  // every changeOrientation's argument, in order
    int deactivateMs = 0;  // how long the deactivation takes, on virtual time

private:
    void note(const char *call) { log.push_back(name + ':' + call); }
};

// Another class with the same behaviour, and a subclass of it: the exact-class queries must tell
// them apart.
class OtherPage : public RecordingPage {
    using RecordingPage::RecordingPage;
};
class OtherPageSubclass : public OtherPage {
    using OtherPage::OtherPage;
};

// A dialog page: shown as a page route but not on the stack.
class DialogPage : public MyStackSubPanel {
public:
    Twin build(WidgetState &state) override { return TextViewWidget(&state).text(QStringLiteral("dialog")); }
};

// The main panel on virtual time, with recording pages on three routes: "/module" (M) at the
// bottom, "/category" (A, a RecordingPage) and "/search" (B, an OtherPage).
class StackFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Pushes a route the way openers do and lets its 200 ms pass.
    RecordingPage &open(const char *route);
    std::shared_ptr<RecordingPage> pageAt(int index) const;
    // Every step must leave the stack equal to the interface pages of the navigator's page routes.
    void expectStackMatchesRoutes() const;
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    void back() { main->navigator().maybePop(); }
    // Lets the pops' disposals and other work of 0 ms run.
    void settle() { scheduler.runDue(); }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::vector<std::string> log;
    std::unique_ptr<MyAppMainPanel> main;
};
