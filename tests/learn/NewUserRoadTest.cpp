// A new user's road from the first page to the editor of a new own list, with real mouse and key
// events only.

#include "ListsFixture.h"

#include "learn/MyCategoryExpandableAdapter.h"
#include "learn/MyCategorySubPanel.h"
#include "support/NewOwnListSteps.h"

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
    ASSERT_NO_FATAL_FAILURE(createOwnListFromFirstPage(*this, u"Birds"_qs));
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
