#include "search/MySearchSubPanel.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(MySearchSubPanelTest, FiftyFourDistinctDelimiters)
{
    const QString &delims = MySearchSubPanel::initSearchDelimsStr();
    EXPECT_EQ(delims.size(), 54);
    EXPECT_EQ(QSet<QChar>(delims.begin(), delims.end()).size(), 54);
    for (const char16_t c : {u' ', u'\t', u'\u00A0', u'\u00AD', u'\u2013', u'\u2014', u'\u2026', u'\u037E', u'\u0387',
                             u'\u2039', u'\u203A', u'`', u'\\'})
        EXPECT_TRUE(delims.contains(QChar(c))) << int(c);
    EXPECT_FALSE(delims.contains(u'_'));
    EXPECT_EQ(&delims, &MySearchSubPanel::initSearchDelimsStr());
}

} // namespace
