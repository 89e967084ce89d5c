#pragma once

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/EditText.h"

#include "support/ScriptedRandom.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QMainWindow>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

class QDialog;

// The main window on a stand-in server, in English, with virtual time and scripted draws, for the
// pages of the synchronisation as a person uses them.
class SyncDialogsFixture : public StandInFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs what is due in the next 750 ms of virtual time and the layouts it causes.
    void settle();

    static MySysDataDbSQL &db();
    // The stored setting, "<none>" when there is none.
    static QString setting(const QString &key);
    // Stores the value, or deletes the setting for none.
    static void store(const QString &key, const std::optional<QString> &value);
    static int64_t count(const QString &table);
    // Own and module rows in the five synchronised tables, and two tombstones: 8 rows.
    static void fillSynchronisedTables();
    // The rows of the five tables and the tombstones.
    static int64_t synchronisedRows();

    std::shared_ptr<MyStackSubPanel> top() { return main->navigator().pageRoutes().back()->page(); }
    // Waits until a page of the type is on top; null when none comes.
    template <typename Page> std::shared_ptr<Page> waitForTop()
    {
        std::shared_ptr<Page> page;
        spinUntil([&] {
            scheduler.advance(50);
            UserInput::settle();
            page = std::dynamic_pointer_cast<Page>(top());
            return page != nullptr;
        });
        settle();
        return page;
    }
    template <typename Page> std::shared_ptr<Page> open(std::shared_ptr<Page> page)
    {
        SpecUtil::showCustomPanel(page);
        return waitForTop<Page>();
    }
    bool waitForClose(const std::shared_ptr<MyStackSubPanel> &page);

    QWidget &window() { return main->window(); }
    bool shown(const View &model);
    // The text of a shown text view.
    QString shownText(const View &model);
    // Scrolls the model's widget with the wheel until a press at its centre reaches it, then
    // presses it.
    void press(const View &model);
    // Replaces the field's text by typing, as a person who selects all and types over it.
    void typeInto(EditText &model, const QString &text);
    QDialog *waitForAlert(const QString &messageStart);
    // After what is due now has run: whether a box whose message starts so is open; a box that is
    // expected is waited for.
    bool boxShows(const QString &messageStart, bool expected);
    QString waitForToast();

    VirtualScheduler &scheduler = installVirtualScheduler();
    ScriptedRandom &random = installScriptedRandom();
    std::unique_ptr<MyAppMainPanel> main;

private:
    bool reachable(QWidget *widget);
};
