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
#include "support/LoopbackHttpServer.h"
#include "support/SpinUntil.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"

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
        db->setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), server.url(u"/"_qs));
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
    }
    void TearDown() override
    {
        main.reset();
        spinUntil([] { return false; }, 30);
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
    // Brings the model's widget into view in its scrolling column, then presses it.
    void tap(const View &model)
    {
        QWidget *widget = frameOf(model);
        ASSERT_TRUE(widget) << model.id.toStdString();
        if (!widget->visibleRegion().contains(widget->rect().center())) {
            QWidget *area = widget->parentWidget();
            while (area && !qobject_cast<QScrollArea *>(area))
                area = area->parentWidget();
            ASSERT_TRUE(area) << model.id.toStdString() << " is out of view and does not scroll";
            static_cast<QScrollArea *>(area)->ensureWidgetVisible(widget);
            settle();
            widget = frameOf(model);
            ASSERT_TRUE(widget) << model.id.toStdString();
        }
        UserInput::tap(widget);
        settle();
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
    QString alertText() const
    {
        return AlertDriver::openAlerts().isEmpty() ? QString() : AlertDriver::message(AlertDriver::top());
    }

    // Waits until the server has count requests and the page has read the last reply.
    void waitForRequests(qsizetype count)
    {
        ASSERT_TRUE(spinUntil([&] { return server.requests().size() >= count; })) << server.requests().size();
        spinUntil([] { return false; }, 30);
        settle();
    }
    // A form field of a request as the server reads it: form-decoded, then URL-decoded, and a text
    // value from its Base64; "<none>" when the request lacks the field.
    QString field(qsizetype request, const QString &name, bool base64 = true) const
    {
        for (const QByteArray &pair : server.requests().at(request).body.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            if (QString::fromUtf8(pair.left(eq)) != name)
                continue;
            const QString value = MyUtilHttp::getURLDecoded(QUrl::fromPercentEncoding(pair.mid(eq + 1)));
            return base64 ? MyUtilBase64::officialBase64ToString(value) : value;
        }
        return QStringLiteral("<none>");
    }
    static QByteArray b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text).toUtf8(); }

    VirtualScheduler &scheduler = installVirtualScheduler();
    FakeAudio &audio = installFakeAudio(scheduler);
    FakeSpeech &speech = installFakeSpeech(scheduler);
    LoopbackHttpServer server{200, 600'000};
    std::unique_ptr<MyAppMainPanel> main;
};
