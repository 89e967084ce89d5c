// The word-list screens as a person sees them at the two window sizes: nothing clipped or
// overlapping; LEXORA_SCREENSHOT_DIR=folder keeps a picture of each for a person to look at.

#include "ListsFixture.h"

#include "learn/MyCategorySubPanel.h"
#include "prgutil/AppUIUtil.h"
#include "support/TestName.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/PlainTextLabel.h"

#include <gtest/gtest.h>

namespace {

class ListsLook : public ListsFixture, public ::testing::WithParamInterface<QSize> {
protected:
    // Every visible text of the window is as large as it needs, inside the window, and clear of
    // every other text.
    void expectReadable()
    {
        QWidget *root = &main->window();
        QList<QLabel *> labels;
        for (QLabel *l : root->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().trimmed().isEmpty() && l->width() > 0)
                labels.append(l);
        ASSERT_GE(labels.size(), 4);
        const auto box = [root](QWidget *w) { return QRect(w->mapTo(root, QPoint()), w->size()); };
        for (QLabel *l : labels) {
            const std::string text = l->text().toStdString();
            const auto *plain = qobject_cast<PlainTextLabel *>(l);
            if (l->wordWrap()) {
                EXPECT_GE(l->height() + 1, l->heightForWidth(l->width())) << text;
            } else if (plain && plain->maxLines()) {
                EXPECT_GE(l->height(), plain->heightForWidth(l->width())) << text;
            } else {
                EXPECT_GE(l->width(), l->sizeHint().width()) << text;
            }
            EXPECT_GE(l->height(), l->fontMetrics().height()) << text;
            EXPECT_LE(box(l).right(), root->width()) << text;
        }
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j)
                if (!labels[i]->isAncestorOf(labels[j]) && !labels[j]->isAncestorOf(labels[i])) {
                    EXPECT_FALSE(box(labels[i]).intersects(box(labels[j])))
                        << labels[i]->text().toStdString() << " / " << labels[j]->text().toStdString();
                }
    }
    // The row of the list that holds the text, as wide as its drawn parts reach.
    QRect rowAround(const QString &text) const
    {
        QWidget *w = label(text);
        while (w && !qobject_cast<LazyRowArea *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            w = w->parentWidget();
        if (!w)
            return {};
        return QRect(w->mapTo(&main->window(), QPoint()), w->size()).intersected(
            QRect(w->mapTo(&main->window(), w->childrenRect().topLeft()), w->childrenRect().size()));
    }
    void keep(const char *name)
    {
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(
                QDir(dir).filePath(QStringLiteral("%1-%2x%3.png").arg(QLatin1String(name)).arg(GetParam().width())
                                       .arg(GetParam().height())));
    }
};

TEST_P(ListsLook, TheModuleList)
{
    start(GetParam());
    expectReadable();
    keep("module-list");
}

TEST_P(ListsLook, OwnListsInFolders)
{
    ownList(u"CODE0_1"_qs, u"Animals at the farm and in the forest"_qs, QString(), 40, 10);
    ownList(u"CODE0_2"_qs, u"Irregular verbs"_qs, u"Verbs"_qs, 12);
    ownList(u"CODE0_3"_qs, u"Phrasal verbs"_qs, u"Verbs"_qs, 3, 1);
    ownList(u"CODE0_4"_qs, u"Kitchen"_qs, u"Nouns"_qs);
    start(GetParam());
    AppUIUtil::openAndLoadCategorySubPanel();
    later();
    ASSERT_TRUE(std::dynamic_pointer_cast<MyCategorySubPanel>(topPage()));
    expectReadable();
    keep("category");
    // A list's row lines up with its group's header on both sides.
    const QRect header = rowAround(u"NOUNS"_qs), row = rowAround(u"Kitchen"_qs);
    ASSERT_FALSE(header.isEmpty());
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.left(), header.left());
    EXPECT_EQ(row.right(), header.right());
}

TEST_P(ListsLook, BothPagesOfTheNewListDialog)
{
    start(GetParam());
    AppUIUtil::openAndLoadCategorySubPanel();
    later();
    expectReadable();
    keep("category-empty");
    tap(label(u"Create your own word list/quiz"_qs));
    later();
    expectReadable();
    keep("category-new");
    tap(button(u"Next"_qs));
    later();
    expectReadable();
    keep("category-new-page2");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ListsLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) {
                             return testName(QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height())
                                                 .toLatin1()
                                                 .constData());
                         });

} // namespace
