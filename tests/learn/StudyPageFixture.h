#pragma once

#include "MyAppMainPanel.h"
#include "db/LearnerDbFixture.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnRecognizerSubPanel.h"
#include "learn/MyLearnTellSubPanel.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/File_.h"

#include "uiutilandroid/TwinFrame.h"

#include "support/FakeAudioPlayer.h"
#include "support/QtPrinters.h"
#include "support/FakeSpeechEngine.h"
#include "support/TableFileFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// One word of the test module "T1": code, English text, meanings and examples as the module
// stores them (numbered parts), whether it has recordings and pictures (one per meaning).
struct StudyWord {
    QString code;
    QString en;
    QString hu;
    QString usExample;
    QString huExample;
    bool withVoices = true;
    bool withBritishVoice = false;
    int pictures = 0;
};

// The main window on virtual time, fake players and speech, and the module "T1" with its list
// "L1" ("Colours") of learning rows, over which the Tell and Recognizer pages open.
class StudyPageFixture : public LearnerDbFixture {
protected:
    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        File_::mkdirs(MyDbUtil::getUserHomePath());
        MyDbUtil::resetRegistry();
        ASSERT_TRUE(QDir().mkpath(MyDbUtil::getDatabasePath()));
        MyLearnUtil::reinitSpeakTTSWithErrorMsg();
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
    }
    void TearDown() override
    {
        main.reset();
        MyDbUtil::resetRegistry();
        LearnerDbFixture::TearDown();
    }

    // Voices are clip bytes "<code>:<part>", so a queue tells which voice it holds.
    static QByteArray voice(const QString &code, const QString &part) { return (code + u':' + part).toUtf8(); }

    // With rows, every word gets a learning row in the list.
    void putModule(const QList<StudyWord> &words, bool withRows = true)
    {
        QString d = QStringLiteral("table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"T1\"\ncolumns KEY\n"
                                   "table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\n"
                                   "columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE "
                                   "HU_EXAMPLE\n");
        const auto quoted = [](const QString &text) {
            return text.isNull() ? QStringLiteral("null") : u'"' + text + u'"';
        };
        QString audioIndex = QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHAUDIO\"\ncolumns WORD_CODE WORD_TYPE\n");
        QString audioBytes = QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHAUDIOMP3\"\ncolumns MP3\n");
        QString pictureIndex = QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHIMAGE\"\ncolumns WORD_CODE WORD_TYPE\n");
        QString pictureBytes = QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHIMAGECONTENT\"\ncolumns IMG\n");
        QList<std::pair<QString, QString>> voices;  // (code, part), sorted as the pack index wants
        QList<std::pair<QString, QString>> pictures;
        for (const StudyWord &w : words) {
            // The module keeps its English examples in the British column.
            d += QStringLiteral("row \"%1\" \"T1\" \"%2\" \"\" %3 null %4 %5\n")
                     .arg(w.code, w.en, quoted(w.hu), quoted(w.usExample), quoted(w.huExample));
            if (w.withVoices) {
                voices += {w.code, QStringLiteral("US_WORD")};
                if (w.withBritishVoice)
                    voices += {w.code, QStringLiteral("BR_WORD")};
                for (int i = 1; i <= 3; ++i) {
                    const QString n = i == 1 ? QString() : QString::number(i);
                    voices += {{w.code, QStringLiteral("HU_WORD") + n},
                               {w.code, QStringLiteral("US_EXAMPLE") + n},
                               {w.code, QStringLiteral("HU_EXAMPLE") + n}};
                }
            }
            for (int i = 1; i <= w.pictures; ++i)
                pictures += {w.code, i == 1 ? QStringLiteral("IMAGE") : QStringLiteral("IMAGE") + QString::number(i)};
        }
        std::sort(voices.begin(), voices.end());
        for (const auto &[code, part] : voices) {
            audioIndex += QStringLiteral("row \"%1\" \"%2\"\n").arg(code, part);
            audioBytes += QStringLiteral("row bytes:%1\n").arg(QString::fromLatin1(voice(code, part).toHex()));
        }
        std::sort(pictures.begin(), pictures.end());
        for (const auto &[code, part] : pictures) {
            pictureIndex += QStringLiteral("row \"%1\" \"%2\"\n").arg(code, part);
            pictureBytes += QStringLiteral("row bytes:%1\n").arg(QString::fromLatin1(picture(code + part).toHex()));
        }
        const QString folder = MyDbUtil::getDatabasePath() + u'/';
        writeTableFile(folder + QStringLiteral("T1.wl"), d);
        writeTableFile(folder + QStringLiteral("T1.audx"), audioIndex + audioBytes);
        writeTableFile(folder + QStringLiteral("T1_img.imgx"), pictureIndex + pictureBytes);
        MyDbUtil::openDatabases();
        for (const StudyWord &w : words)
            if (withRows)
                addWord(w.code, {QStringLiteral("T1/L1")});
    }
    // A small drawing with its name on it, as PNG bytes.
    static QByteArray picture(const QString &name)
    {
        QImage image(240, 160, QImage::Format_RGB32);
        image.fill(QColor(0x9C, 0xCC, 0x65));
        QPainter painter(&image);
        painter.setBrush(QColor(0xFF, 0xDD, 0x34));
        painter.drawEllipse(QPoint(70, 70), 40, 40);
        painter.drawText(QRect(0, 120, 240, 30), Qt::AlignCenter, name);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static MyModuleCategorySubCategory selection()
    {
        return MyModuleCategorySubCategory(QStringLiteral("T1"), QStringLiteral("L1"), QStringLiteral("Colours"),
                                           std::nullopt);
    }
    // The stored settings of the mode for the selection, all four voice counts as given.
    static std::shared_ptr<MyLearnProperties> session(const QString &mode, int64_t repeats = 0)
    {
        auto s = std::make_shared<MyLearnProperties>();
        s->moduleCategorySubCategory = selection();
        s->fillParametersFromSavedParameters(mode);
        s->repeatEnWordCount = s->repeatHuWordCount = s->repeatEnExampleCount = s->repeatHuExampleCount = repeats;
        s->order = QStringLiteral("ABC");
        return s;
    }
    static std::shared_ptr<MyLearnPanelInputs> inputs(const QStringList &codes)
    {
        auto in = std::make_shared<MyLearnPanelInputs>();
        for (const QString &code : codes)
            in->wordCodeV->add(code);
        return in;
    }

    // Opens the page of the route as its opener does and runs load on the newest page object.
    template <typename Page> std::shared_ptr<Page> open(const std::function<void(Page &)> &load)
    {
        const auto run = [load] { load(*Page::instance()); };
        if constexpr (std::is_same_v<Page, MyLearnTellSubPanel>)
            AppUIUtil::openLearnTellSubPanel(run);
        else
            AppUIUtil::openLearnRecognizerSubPanel(run);
        advance(250);
        return Page::instance();
    }
    template <typename Page> std::shared_ptr<Page> openStandalone(std::shared_ptr<MyLearnProperties> s)
    {
        return open<Page>([s](Page &page) { page.startFromLearnStart(MyLearnExerciseStart{s, selection()}); });
    }
    template <typename Page>
    std::shared_ptr<Page> openEmbedded(std::shared_ptr<MyLearnProperties> s, const QStringList &codes)
    {
        return open<Page>([s, codes](Page &page) { page.startEmbedded(s, inputs(codes)); });
    }

    // Runs what is due on virtual time and the rebuilds it causes.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.runDue();
            UserInput::settle();
        }
    }
    void advance(int64_t ms)
    {
        scheduler.advance(ms);
        settle();
    }
    void showWindow(QSize size = QSize(800, 600))
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        settle();
    }
    void resizeWindow(QSize size)
    {
        ASSERT_TRUE(UserInput::resizeShown(main->window(), size));
        settle();
    }
    // The realised widget of a view model, or null.
    QWidget *widgetOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }

    // The page's queue, clips as their text.
    static QStringList queue(const MyLearnExerciseSubPanel &page)
    {
        QStringList items;
        for (const Value &item : page.playMp3->operationV)
            items += item.kind() == Value::Kind::Bytes ? QString::fromUtf8(item.toBytes()) : item.toString();
        return items;
    }
    // The step shown and queued afresh on a resting player.
    static QStringList scriptOf(MyLearnWordCardsSubPanel &page, int64_t index, int64_t meaning)
    {
        page.playMp3->stopped = true;
        page.playMp3->operationV.removeAllElements();
        page.fillCurPlayList(index, meaning);
        return queue(page);
    }
    int64_t topIndex() const { return main->getStackSubPanelCount() - 1; }

    VirtualScheduler &scheduler = installVirtualScheduler();
    FakeAudio &audio = installFakeAudio(scheduler);
    FakeSpeech &speech = installFakeSpeech(scheduler);
    std::unique_ptr<MyAppMainPanel> main;
};
