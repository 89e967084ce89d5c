// The editor, its new-row dialog and the quiz item form as a person sees them at the two window
// sizes: every text, field and button whole and none over another (the New button floats over
// the list's corner by design). LEXORA_SCREENSHOT_DIR=folder keeps a picture of each.

#include "EditorFixture.h"

#include "edit/MyCategoryEditItemQuizLayout.h"
#include "prgutil/ProgramState.h"
#include "support/TestName.h"
#include "support/UiLanguage.h"
#include "uiutilandroid/LazyRowArea.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class EditorLook : public EditorFixture, public ::testing::WithParamInterface<QSize> {
protected:
    // English texts, as a user who chose English sees them.
    void SetUp() override
    {
        EditorFixture::SetUp();
        ProgramState::setProgramStarted(true);
        useUiLanguage(u"en"_qs);
    }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        forgetUiLanguage();
        EditorFixture::TearDown();
    }
    // Texts, fields and buttons wholly in view: a part cut by the list's edge is only scrolled away.
    QList<QWidget *> shownLeaves(const QWidget *except) const
    {
        QList<QWidget *> leaves;
        for (QWidget *w : main->window().findChildren<QWidget *>()) {
            const bool leaf = qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w)
                              || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w);
            if (!leaf || !w->isVisible())
                continue;
            // Squeezed to nothing counts; only partly scrolled away does not.
            if (!w->rect().isEmpty() && w->visibleRegion().boundingRect() != w->rect())
                continue;
            if (except && (w == except || except->isAncestorOf(w)))
                continue;
            if (const auto *label = qobject_cast<QLabel *>(w); label && label->text().isEmpty())
                continue;
            leaves << w;
        }
        return leaves;
    }
    void expectNothingClippedOrOverlapping(const QWidget *except = nullptr)
    {
        const QList<QWidget *> leaves = shownLeaves(except);
        ASSERT_GE(leaves.size(), 3);
        const auto boxOf = [this](const QWidget *w) { return QRect(w->mapTo(&main->window(), QPoint()), w->size()); };
        for (QWidget *w : leaves) {
            const std::string name = w->metaObject()->className() + (" " + w->objectName().toStdString());
            if (const auto *label = qobject_cast<QLabel *>(w)) {
                if (label->wordWrap())
                    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
                else
                    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            } else if (qobject_cast<QLineEdit *>(w)) {
                EXPECT_GE(w->width(), 120) << name << " leaves room to type";
            } else if (qobject_cast<QAbstractButton *>(w)) {
                EXPECT_GE(w->width() + 1, w->sizeHint().width()) << name;
            }
            EXPECT_GE(w->height() + 1, std::min(w->sizeHint().height(), w->fontMetrics().height())) << name;
            EXPECT_TRUE(main->window().rect().contains(boxOf(w))) << name;
        }
        for (int i = 0; i < leaves.size(); ++i)
            for (int j = i + 1; j < leaves.size(); ++j) {
                if (leaves[i]->isAncestorOf(leaves[j]) || leaves[j]->isAncestorOf(leaves[i]))
                    continue;
                EXPECT_FALSE(boxOf(leaves[i]).intersects(boxOf(leaves[j])))
                    << leaves[i]->metaObject()->className() << " / " << leaves[j]->metaObject()->className();
            }
    }
    void keepScreenshot(const char *name)
    {
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(QDir(dir).filePath(
                u"%1-%2x%3.png"_qs.arg(QLatin1String(name)).arg(GetParam().width()).arg(GetParam().height())));
    }
    void openNewRow()
    {
        tap(frameOf(editor()->addRowButton));
        pass();
        ASSERT_TRUE(dialog());
    }
};

TEST_P(EditorLook, TheEditorWithItsHeaderAndRows)
{
    showWindow(GetParam());
    storeList(u"CODE0_1"_qs, u"Fruit and vegetables"_qs,
              {{u"apple"_qs, u"alma"_qs}, {u"pear"_qs, u"körte"_qs}, {u"a sunny day in the garden"_qs,
                                                                     u"egy napos nap a kertben"_qs}});
    const auto page = openEditor(u"CODE0_1"_qs);
    ASSERT_TRUE(page);
    expectNothingClippedOrOverlapping(frameOf(page->addRowButton));
    // Upright, the list is 550 wide with its margins and scroll bar; its rows fit across it whole.
    const QWidget *list = frameOf(page->categoryItemsLinearLayout);
    ASSERT_TRUE(list);
    if (GetParam().width() <= GetParam().height()) {
        EXPECT_EQ(list->width(), 550);
    }
    const auto *rows = list->findChild<QAbstractScrollArea *>();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
    const QRect across(rows->viewport()->mapTo(&main->window(), QPoint()), rows->viewport()->size());
    for (int64_t position = 1; position <= 3; ++position) {
        const auto item = adapter()->shownItem(position);
        ASSERT_TRUE(item) << position;
        const QWidget *card = frameOf(item->mainLayout);
        ASSERT_TRUE(card) << position;
        const int left = card->mapTo(&main->window(), QPoint()).x();
        EXPECT_GE(left, across.left()) << position;
        EXPECT_LE(left + card->width() - 1, across.right()) << position;
    }
    keepScreenshot("editor");
}

// Rows that come back into view after the list was paged to its end: every row in view shows its
// own word in the frame at its place.
TEST_P(EditorLook, ALongListPagedToItsEndAndBackToTheMiddle)
{
    showWindow(GetParam());
    Words words;
    for (int i = 1; i <= 600; ++i)
        words.append({u"word %1"_qs.arg(i, 4, 10, QChar(u'0')), u"sz\u00f3 %1"_qs.arg(i)});
    storeList(u"CODE0_1"_qs, u"Long list"_qs, words);
    const auto page = openEditor(u"CODE0_1"_qs);
    ASSERT_TRUE(page);
    auto *rows = frameOf(page->categoryItemsLinearLayout)->findChild<LazyRowArea *>();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->rowCount(), 601) << "the header and the words";
    QScrollBar *bar = rows->verticalScrollBar();
    while (bar->value() < bar->maximum())
        UserInput::key(rows, Qt::Key_PageDown);
    while (bar->value() > bar->maximum() / 2)
        UserInput::key(rows, Qt::Key_PageUp);

    int shown = 0;
    for (int64_t position = 1; position <= 600; ++position) {
        const TwinFrame *row = rows->rowFrame(position);
        if (!row || !rows->viewport()->rect().intersects(row->geometry()))
            continue;
        ++shown;
        const auto item = adapter()->shownItem(position);
        ASSERT_TRUE(item) << position;
        QLineEdit *field = fieldOf(item->enSearchWordEditText);
        ASSERT_TRUE(field) << position;
        EXPECT_TRUE(row->isAncestorOf(field)) << position;
        EXPECT_EQ(field->text(), words[position - 1].first);
    }
    EXPECT_GE(shown, 3);
    EXPECT_FALSE(rows->rowFrame(1)) << "the top of the list is far away";
    expectNothingClippedOrOverlapping(frameOf(page->addRowButton));
    keepScreenshot("editor-middle");
}

TEST_P(EditorLook, TheNewRowDialogWithItsWordRow)
{
    showWindow(GetParam());
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {{u"apple"_qs, u"alma"_qs}});
    openEditor(u"CODE0_1"_qs);
    openNewRow();
    typeInto(dialog()->card()->enSearchWordEditText, u"strawberry"_qs);
    typeInto(dialog()->card()->huSearchWordEditText, u"eper"_qs);
    expectNothingClippedOrOverlapping();
    keepScreenshot("new-row");
}

TEST_P(EditorLook, TheQuizItemFormWithItsWrongAnswers)
{
    showWindow(GetParam());
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([&db] {
        db.updateLearnCategoryName(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Capitals"_qs, QString());
        db.updateLearnCategoryLangsAndTags(u"CUSTOM"_qs, u"CODE0_1"_qs, u"en"_qs, u"hu"_qs, u"Y"_qs, std::nullopt,
                                           QString(), QString(), QString());
    });
    openEditor(u"CODE0_1"_qs);
    openNewRow();
    ASSERT_TRUE(dialog()->quizForm());
    tap(frameOf(dialog()->quizForm()->wrongAnswersButton));
    typeInto(dialog()->quizForm()->getAnswerSearchWordEditText(0), u"The capital of France?"_qs);
    typeInto(dialog()->quizForm()->getAnswerSearchWordEditText(1), u"Paris"_qs);
    typeInto(dialog()->quizForm()->getAnswerSearchWordEditText(2), u"Lyon"_qs);
    expectNothingClippedOrOverlapping();
    keepScreenshot("quiz-form");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, EditorLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080), QSize(600, 900)),
                         [](const auto &info) {
                             return testName(
                                 u"%1x%2"_qs.arg(info.param.width()).arg(info.param.height()).toLatin1().constData());
                         });

} // namespace
