// A new user's road from the first page to the editor of a new own list, with real mouse and key
// events only.

#include "ListsFixture.h"

#include "edit/MyCategoryNewDialog.h"
#include "learn/MyCategoryExpandableAdapter.h"
#include "learn/MyCategorySubPanel.h"
#include "uiutilandroid/FocusNode.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class NewUserRoadTest : public ListsFixture {};

TEST_F(NewUserRoadTest, FromTheFirstPageANewListOpensInTheEditor)
{
    QString loaded;
    start();
    // In place of the editor's own loader, which the route table installs.
    MyCategorySubPanel::loadCategoryEdit = [&loaded](const QString &module, const QString &code) {
        loaded = module + u'/' + code;
    };
    tap(label(u"Own"_qs));
    later();
    tap(label(u"Create your own word list/quiz"_qs));
    later();
    const auto dialog = std::dynamic_pointer_cast<MyCategoryNewDialog>(topPage());
    ASSERT_TRUE(dialog);
    auto *name = qobject_cast<QLineEdit *>(dialog->nameEdit.focusNode->widget());
    ASSERT_TRUE(name);
    tap(name);
    UserInput::key(name, Qt::Key_A, Qt::ControlModifier);
    UserInput::type(name, u"Birds"_qs);
    settle();
    tap(button(u"Next"_qs));
    tap(button(u"New word list"_qs));
    later(400);
    later();

    const auto rows = db->getLearnCategories(u"CUSTOM"_qs, std::nullopt);
    ASSERT_EQ(rows->getRowCount(), 1);
    EXPECT_EQ(rows->getStringValueAt(0, u"name"_qs), u"Birds"_qs);
    EXPECT_EQ(topRouteName(), u"/edit"_qs);
    EXPECT_EQ(loaded, u"CUSTOM/CODE0_1"_qs);
    // The own lists below show the new list.
    EXPECT_EQ(MyCategorySubPanel::kept()->expandableAdapter->getChildrenCount(0), 1);
}

} // namespace
