// A new user's own list without a server, with real mouse and key events: from the first page
// through the own lists and the new-list dialog into the editor, a typed word and an imported
// file saved, the word spoken, two words learnt, and a learning session started on the list.

#include "learn/ListsFixture.h"

#include "edit/MyCategoryEditItemLayout.h"
#include "edit/MyCategoryEditListAdapter.h"
#include "edit/MyCategoryEditNewRowDialog.h"
#include "edit/MyCategoryEditSubPanel.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyLearnStartSubPanel.h"
#include "learn/MyLearnUtil.h"
#include "lexora-server/LoopbackHttpServer.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "support/DownloadPagesDriver.h"
#include "support/AlertDriver.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/HandOverRecorder.h"
#include "support/NewOwnListSteps.h"
#include "support/PlatformRecorders.h"
#include "ShownWidgets.h"

#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// What the study page gets from the start screen.
class RecordingPlay : public MyLearnExerciseHandOver {
public:
    void startFromLearnStart(const MyLearnExerciseStart &start) override { starts.push_back(start); }
    std::vector<MyLearnExerciseStart> starts;
};

class OwnListRoadTest : public ListsFixture {
protected:
    void SetUp() override
    {
        ListsFixture::SetUp();
        const QString closed = u"http://127.0.0.1:"_qs + QString::number(LoopbackHttpServer::closedPort());
        db->setProperty(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), closed);
        db->setProperty(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), closed + u'/');
        installFakeAudio(*scheduler);
        speech = &installFakeSpeech(*scheduler);
        picker = &installRecordingFilePicker();
    }
    QWidget *frameOf(const View &model) const { return ShownWidgets::frameOf(main->window(), model); }
    QLineEdit *fieldOf(const View &model) const { return ShownWidgets::fieldOf(main->window(), model); }
    void pass(int64_t ms = 1200)
    {
        for (int64_t step = 0; step < ms; step += 100)
            later(100);
    }
    // Without a server the base-data download cannot be made: the learner gives it up.
    void giveUpBaseData()
    {
        ASSERT_TRUE(DownloadPagesDriver::awaitShowing(*main, [this] { later(100); }));
        ASSERT_TRUE(DownloadPagesDriver::giveUp(*main, [this] { later(100); }));
        pass();
    }
    void typeInto(const View &model, const QString &text)
    {
        tap(fieldOf(model));
        UserInput::type(fieldOf(model), text);
        settle();
    }
    std::shared_ptr<MyCategoryEditSubPanel> editor() const { return MyCategoryEditSubPanel::current(); }
    bool editorOnTop() const { return main->isStackSubPanelOfClassLastOpened<MyCategoryEditSubPanel>(); }
    QStringList texts(const QString &sql) const
    {
        QStringList values;
        const auto rows = db->query(sql);
        for (int64_t i = 0; i < rows->getRowCount(); ++i)
            values << rows->getStringValueAt2(i, 0).value_or(QString());
        return values;
    }

    FakeSpeech *speech = nullptr;
    RecordingFilePicker *picker = nullptr;
};

TEST_F(OwnListRoadTest, ANewListIsFilledSavedSpokenLearntAndStudied)
{
    start(QSize(1000, 1000));
    ASSERT_NO_FATAL_FAILURE(createOwnListFromFirstPage(*this, u"Fruit"_qs));
    giveUpBaseData();

    // The editor of the new list, with two blank rows to fill in.
    ASSERT_TRUE(editorOnTop());
    const auto page = editor();
    EXPECT_EQ(page->categoryDS->getRowCount(), 2);
    tap(frameOf(page->addRowButton));
    pass();
    const auto rowDialog = std::dynamic_pointer_cast<MyCategoryEditNewRowDialog>(topPage());
    ASSERT_TRUE(rowDialog);
    typeInto(rowDialog->card()->enSearchWordEditText, u"apple"_qs);
    typeInto(rowDialog->card()->huSearchWordEditText, u"alma"_qs);
    tap(frameOf(rowDialog->okButton));
    pass();
    ASSERT_TRUE(editorOnTop());

    const QString file = tempPath(u"fruit.txt"_qs);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("pear\tk\xc3\xb6rte\nplum\tszilva\ngrape\tsz\xc5\x91l\xc5\x91\n");
    }
    picker->answer = file;
    tap(frameOf(MyAppMainPanel::otherMenu()));
    AlertDriver::press(AlertDriver::top(), u"Import from text file"_qs);
    pass();
    tap(frameOf(MyAppMainPanel::specMenu()));
    pass();

    const QString code = page->categoryCode.value_or(QString());
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(texts(u"SELECT order_num FROM learncategory_detail WHERE category_code='%1' ORDER BY order_num"_qs.arg(code)),
              (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}))
        << "the blank rows are skipped";
    const auto apple = MyLearnUtil::generateWordCode(u"apple"_qs, u"alma"_qs);
    EXPECT_EQ(apple, u"W==apple==alma"_qs);
    EXPECT_TRUE(db->isLearnWordExtExists(apple));
    EXPECT_EQ(texts(u"SELECT word_count FROM learncategory WHERE category_code='%1'"_qs.arg(code)), QStringList{u"4"_qs});

    // The English flag of the apple row speaks it.
    tap(frameOf(MyCategoryEditSubPanel::current()->categoryEditListView->getMyAdapter()->shownItem(3)->enSearchWordFlagImageButton));
    pass(3000);
    EXPECT_TRUE(speech->log.join(u'\n').contains(u"say apple"_qs)) << speech->log.join(u'\n').toStdString();

    // Two words learnt, as the exercise screens will do it.
    ASSERT_TRUE(MyKnownRules::levelUp(apple.value_or(QString())));
    ASSERT_TRUE(MyKnownRules::levelUp(MyLearnUtil::generateWordCode(u"pear"_qs, u"körte"_qs).value_or(QString())));
    main->navigator().maybePop();
    pass();
    ASSERT_FALSE(editorOnTop()) << "saved: leaving asks nothing";
    QStringList counts;
    for (const QString &text : visibleTexts(QString()))
        if (text.endsWith(u"%"_qs))
            counts << text;
    EXPECT_TRUE(!counts.isEmpty() && counts.constFirst().endsWith(u" / 50%"_qs)) << counts.join(u';').toStdString();

    // The list opens the start screen; its Edit shows the known words' icons.
    tap(label(u"Fruit"_qs));
    giveUpBaseData();
    ASSERT_TRUE(main->isMyLearnStartSubPanelLastOpened());
    tap(frameOf(AppUIUtil::myLearnStartSubPanel->selectEditButton));
    giveUpBaseData();
    ASSERT_TRUE(editorOnTop());
    const auto adapter = editor()->categoryEditListView->getMyAdapter();
    // Saved, the list holds its four words only.
    ASSERT_EQ(editor()->categoryDS->getRowCount(), 4);
    ASSERT_TRUE(adapter->shownItem(1) && adapter->shownItem(3));
    EXPECT_TRUE(frameOf(adapter->shownItem(1)->searchKnownImageView)) << "apple is known";
    EXPECT_TRUE(frameOf(adapter->shownItem(2)->searchKnownImageView)) << "pear is known";
    EXPECT_FALSE(frameOf(adapter->shownItem(3)->searchKnownImageView)) << "plum is not";
    main->navigator().maybePop();
    pass();

    // LEARN and Start hand a session on this list to the study page.
    const auto play = std::make_shared<RecordingPlay>();
    recordHandOverOfRoute(main->navigator(), u"/play"_qs, play,
                          [this] { return MyLearnExerciseSubPanel::create<MyLearnPlaySubPanel>(*main); });
    tap(label(u"Fruit"_qs));
    giveUpBaseData();
    MyLearnStartSubPanel *start = AppUIUtil::myLearnStartSubPanel;
    ASSERT_TRUE(start && main->isMyLearnStartSubPanelLastOpened());
    tap(frameOf(start->selectLearnButton));
    tap(frameOf(start->learnButton));
    if (!AlertDriver::openAlerts().isEmpty())
        AlertDriver::press(AlertDriver::top(), u"Yes"_qs);
    settle();
    tap(frameOf(start->parameters.startPlayButton));
    pass();
    EXPECT_EQ(topRouteName(), u"/play"_qs);
    ASSERT_EQ(play->starts.size(), 1u);
    ASSERT_TRUE(play->starts[0].selection);
    EXPECT_EQ(play->starts[0].selection->categoryCodeV().get(0), code);
    EXPECT_EQ(play->starts[0].session->learnMode, u"LEARN"_qs);
}

} // namespace
