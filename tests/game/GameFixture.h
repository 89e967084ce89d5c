#pragma once

#include "MyAppMainPanel.h"
#include "db/LearnerDbFixture.h"
#include "game/MyGameTeacherSubPanel.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "support/AlertDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "support/QtPrinters.h"
#include "support/SpinUntil.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtilBase64.h"
#include "util/MyErrorPath.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilHttp.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QUrl>

#include <memory>

// The main window on virtual time over a fresh learner database whose sync server is a loopback
// server of the test, with own lists to play and helpers that open the game page as the learning
// start screen does and press its controls.
class GameFixture : public LearnerDbFixture {
protected:
    using Reply = LoopbackHttpServer::Reply;

    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        MyDbUtil::resetRegistry();
        server = std::make_unique<StandInServer>(StandInServer::Options{
            .dataDir = tempPath(QStringLiteral("server")), .maxRequests = 500, .lifetimeMs = 600'000});
        db->setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), server->syncServerUrl());
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
    }
    void TearDown() override
    {
        main.reset();
        spinUntil([] { return false; }, 30);
        server.reset();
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
    void showWindow(QSize size = QSize(800, 600))
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }

    // An own list of that many words "word1" … with the meanings "szo1" …
    void ownList(const QString &code, int words, const QString &name = QStringLiteral("Colours"))
    {
        MySysDataDbSQL::LearnCategoryValues values;
        values.name = name;
        db->setLearnCategory2(QStringLiteral("CUSTOM"), code, values);
        for (int i = 1; i <= words; ++i)
            MyLearnUtil::saveCustomCategoryItem(code, i, std::nullopt, wordCode(code, i),
                                                QStringLiteral("word%1").arg(i), QStringLiteral("szo%1").arg(i),
                                                std::nullopt, std::nullopt, std::nullopt);
    }
    static QString wordCode(const QString &list, int i) { return QStringLiteral("W==%1w%2==s%2").arg(list).arg(i); }
    static MyModuleCategorySubCategory own(const QString &code, const QString &name = QStringLiteral("Colours"))
    {
        return MyModuleCategorySubCategory(QStringLiteral("CUSTOM"), code, name, std::nullopt);
    }

    // The game page as the start screen opens it; null when it did not open.
    std::shared_ptr<MyGameTeacherSubPanel> openGame(const MyModuleCategorySubCategory &selection,
                                                     std::optional<Date> deadline = std::nullopt,
                                                     bool againstComputer = false)
    {
        AppUIUtil::openGameTeacherSubPanel(selection, deadline, againstComputer, std::nullopt, std::nullopt,
                                           std::nullopt, QStringLiteral("N"), std::nullopt, nullptr);
        scheduler.advance(200);
        settle();
        return std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main->getLastStackSubPanel());
    }

    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    bool shows(const View &model) const { return frameOf(model) != nullptr; }
    // Scrolls the model's widget with the wheel until a press at its centre reaches it, clear of
    // the button that lies over the column's lower edge, then presses it.
    void tap(const View &model)
    {
        QWidget *widget = frameOf(model);
        ASSERT_TRUE(widget) << model.id.toStdString();
        for (int notches = 0; !reachable(widget) && notches < 20; ++notches) {
            QWidget *area = widget->parentWidget();
            while (area && !qobject_cast<QScrollArea *>(area))
                area = area->parentWidget();
            ASSERT_TRUE(area) << model.id.toStdString() << " is out of reach and does not scroll";
            UserInput::scroll(area, widget->mapTo(&main->window(), QPoint()).y() > main->window().height() / 2 ? 1 : -1);
            settle();
            widget = frameOf(model);
            ASSERT_TRUE(widget) << model.id.toStdString();
        }
        ASSERT_TRUE(reachable(widget)) << model.id.toStdString();
        UserInput::tap(widget);
        settle();
    }
    // Whether a press at the widget's centre reaches it.
    bool reachable(QWidget *widget) const
    {
        QWidget &window = main->window();
        QWidget *hit = window.childAt(widget->mapTo(&window, widget->rect().center()));
        return hit && (hit == widget || widget->isAncestorOf(hit));
    }
    void pressBack()
    {
        UserInput::key(&main->window(), Qt::Key_Escape);
        settle();
    }
    void pressInAlert(const QString &button)
    {
        ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
        AlertDriver::press(AlertDriver::top(), button);
        settle();
    }
    // The error box, which shows a moment after its error.
    QString errorBoxText()
    {
        stepVirtualTime(MyErrorPath::boxDelayMs);
        return alertText();
    }
    QString alertText() const
    {
        return AlertDriver::openAlerts().isEmpty() ? QString() : AlertDriver::message(AlertDriver::top());
    }

    // The requests the stand-in took, the game's own (path under "/sync/game") only.
    std::vector<StandInServer::Recorded> gameRequests() const
    {
        std::vector<StandInServer::Recorded> game;
        for (auto &request : server->recorded())
            if (request.path.startsWith(QStringLiteral("/sync/game")))
                game.push_back(std::move(request));
        return game;
    }
    QStringList gameRequestPaths() const
    {
        QStringList paths;
        for (const auto &request : gameRequests())
            paths << request.path.mid(6);
        return paths;
    }
    // Waits until the stand-in took count game requests and the page has read the last reply.
    void waitForRequests(qsizetype count)
    {
        ASSERT_TRUE(spinUntil([&] { return qsizetype(gameRequests().size()) >= count; })) << gameRequests().size();
        spinUntil([] { return false; }, 30);
        settle();
    }
    // A text value of a recorded request, from its Base64.
    static QString text(const StandInServer::Recorded &request, const QString &name)
    {
        return MyUtilBase64::officialBase64ToString(request.value(name).value_or(QString()));
    }
    // A request of a student or a second program, sent as the program sends its own; the reply.
    QString send(const QString &path, const QString &fields)
    {
        std::optional<QString> reply;
        detach([](QString url, std::optional<QString> &out) -> QCoro::Task<> {
            out = co_await MyUtil::getHttpUrlData(url, true);
        }(server->syncServerUrl() + path + u'?' + fields, reply));
        EXPECT_TRUE(spinUntil([&] { return reply.has_value(); }));
        return reply.value_or(QString());
    }
    static QString urlBase64(const QString &text)
    {
        return MyUtilHttp::getURLEncoded(MyUtilBase64::officialStringToBase64(text));
    }
    // A student joining the game of the PIN.
    QString join(const QString &pin, const QString &nickname)
    {
        return send(QStringLiteral("sync/gamelogin.php"),
                    QStringLiteral("game_pin=%1&game_nickname=%2&h1=%3").arg(urlBase64(pin), urlBase64(nickname), urlBase64(nickname)));
    }
    // The description text the stand-in keeps for the newest game.
    QString storedDescription() const
    {
        const auto rows = server->state().rows(QStringLiteral("SELECT description FROM game ORDER BY id DESC"));
        return rows.empty() ? QString() : rows.front()[0].value_or(QString());
    }

    QLineEdit *fieldOf(const EditText &model) const
    {
        QWidget *frame = frameOf(model);
        return frame ? frame->findChild<QLineEdit *>() : nullptr;
    }
    void typeInto(const EditText &model, const QString &text)
    {
        QLineEdit *field = fieldOf(model);
        ASSERT_TRUE(field) << model.id.toStdString();
        UserInput::tap(field);
        field->selectAll();
        UserInput::key(field, Qt::Key_Delete);
        UserInput::type(field, text);
        settle();
    }
    // Types the name and the PIN and presses "Join".
    void login(MyGameTeacherSubPanel &page, const QString &name, const QString &pin)
    {
        typeInto(page.gameNickNameEditText, name);
        if (!pin.isNull())
            typeInto(page.gamePINEditText, pin);
        tap(page.gameJoinButton);
    }
    // Lets the loopback replies of the requests on their way come in, then moves virtual time on:
    // a request's time-outs run on virtual time, so running it on faster would time them out.
    void stepVirtualTime(int64_t ms)
    {
        spinUntil([] { return false; }, 20);
        settle();
        if (ms > 0)
            scheduler.advance(ms);
        settle();
    }
    void waitForWindow(MyGameTeacherSubPanel &page, const QString &window, int64_t stepMs = 0)
    {
        ASSERT_TRUE(spinUntil([&] {
            if (page.windowType == window)
                return true;
            if (stepMs > 0)
                stepVirtualTime(stepMs);
            else
                settle();
            return page.windowType == window;
        })) << page.windowType.toStdString();
        // The window's rebuild comes from the event loop.
        settle();
    }
    // Presses the start button of the teacher's JOIN window and answers Yes once its poll is in.
    void startAsTeacher(MyGameTeacherSubPanel &teacher)
    {
        tap(teacher.gameStartButton);
        ASSERT_TRUE(spinUntil([&] {
            settle();
            return !AlertDriver::openAlerts().isEmpty();
        }));
        pressInAlert(MyUtil::fordit2(QStringLiteral("Yes")));
        waitForWindow(teacher, QStringLiteral("RESULT"));
    }
    QString postResult(const MyGameTeacherSubPanel &teacher, const QString &name, int score)
    {
        // One arg call: an escape in an inserted value must not be taken for a placeholder.
        return send(QStringLiteral("sync/gameresult.php"),
                    QStringLiteral("game_pin=%1&game_id=%2&game_nickname=%3&game_score=%4&game_result=")
                        .arg(urlBase64(teacher.gamePin.value_or(QString())), QString::number(teacher.gameId),
                             urlBase64(name), QString::number(score)));
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    FakeAudio &audio = installFakeAudio(scheduler);
    FakeSpeech &speech = installFakeSpeech(scheduler);
    std::unique_ptr<StandInServer> server;
    std::unique_ptr<MyAppMainPanel> main;
};
