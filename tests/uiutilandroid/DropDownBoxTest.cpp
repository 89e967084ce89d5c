// The drop-down's combo box measures as the toolkit's box does, also when boxes share a measure.

#include "uiutilandroid/DropDownBox.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

template <typename Box> void fill(Box &box, const QStringList &entries, int pixelSize)
{
    QFont font = box.font();
    font.setPixelSize(pixelSize);
    box.setFont(font);
    box.clear();
    box.addItems(entries);
}

// Both hints of a fresh toolkit box with these entries and this font.
std::pair<QSize, QSize> toolkitHints(const QStringList &entries, int pixelSize,
                                     QComboBox::SizeAdjustPolicy policy = QComboBox::AdjustToContentsOnFirstShow,
                                     int minimumLength = 0)
{
    QComboBox box;
    box.setFrame(false);
    box.setSizeAdjustPolicy(policy);
    box.setMinimumContentsLength(minimumLength);
    fill(box, entries, pixelSize);
    return {box.sizeHint(), box.minimumSizeHint()};
}

std::pair<QSize, QSize> hints(const QComboBox &box) { return {box.sizeHint(), box.minimumSizeHint()}; }

TEST(DropDownBox, SharedMeasuresEqualTheToolkitsForEachEntriesFontAndPolicy)
{
    const QStringList waits{QStringLiteral("0 second"), QStringLiteral("0.5 second"), QStringLiteral("10 seconds")};
    const QStringList longer{QStringLiteral("Automatically jump to the next word"), QStringLiteral("No")};
    DropDownBox first;
    DropDownBox second;
    for (DropDownBox *box : {&first, &second}) {
        box->setFrame(false);
        fill(*box, waits, 16);
    }
    const auto expected = toolkitHints(waits, 16);
    EXPECT_EQ(hints(first), expected);
    EXPECT_EQ(hints(second), expected) << "the second box takes the shared measure";

    fill(second, longer, 16);
    EXPECT_EQ(hints(second), toolkitHints(longer, 16)) << "new entries";
    EXPECT_EQ(hints(first), expected) << "the other box keeps its own entries' measure";

    fill(second, waits, 24);
    EXPECT_EQ(hints(second), toolkitHints(waits, 24)) << "a larger font";

    second.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    second.setMinimumContentsLength(3);
    EXPECT_EQ(hints(second), toolkitHints(waits, 24, QComboBox::AdjustToMinimumContentsLengthWithIcon, 3))
        << "another size policy";
}

} // namespace
