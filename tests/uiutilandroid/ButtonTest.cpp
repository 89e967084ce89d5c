// Caption and picture buttons: styles, paddings, enabled flags and real clicks.

#include "PageFixture.h"
#include "UserInput.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/PictureButton.h"
#include "uiutilandroid/RaisedButton.h"

#include <gtest/gtest.h>

namespace {

using Style = ButtonWidget::Style;

TEST(ButtonWidget, StyleNamesGiveTheirColoursInAnyCase)
{
    struct Case {
        std::optional<QString> name;
        std::optional<QRgb> background;
        Style expected;
    };
    const Case cases[] = {
        {QStringLiteral("Blue"), std::nullopt, {0xFF2D8DE1, 0xFF1468CF, std::nullopt}},
        {QStringLiteral("blue"), 0xFF123456, {0xFF2D8DE1, 0xFF1468CF, std::nullopt}},
        {QStringLiteral("ORANGE"), std::nullopt, {0xFFF08818, 0xFFEB670F, std::nullopt}},
        {QStringLiteral("flat"), std::nullopt, {0xFFF2F2F2, 0xFF777777, 0.0}},
        {QStringLiteral("flat"), 0xFF123456, {0xFF123456, 0xFF777777, 0.0}},
        {std::nullopt, std::nullopt, {std::nullopt, 0xFFCCCCCC, std::nullopt}},
        {QString(), 0xFF123456, {0xFF123456, 0xFFCCCCCC, std::nullopt}},
        {QStringLiteral("blue "), std::nullopt, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ButtonWidget::styleFor(c.name, c.background), c.expected) << c.name.value_or("null").toStdString();
}

TEST(ButtonWidget, CaptionGetsFifteenAtTheSidesUnlessASideIsGiven)
{
    Button model;
    ButtonWidget plain(nullptr);
    plain.button(model);
    EXPECT_EQ(plain.look().padding, (ChainPlan::Insets{15, 0, 15, 0}));
    ButtonWidget zeroLeft(nullptr);
    zeroLeft.paddingLeft(0);
    EXPECT_EQ(zeroLeft.look().padding, (ChainPlan::Insets{0, 0, 15, 0}));
}

TEST(ButtonWidget, ModelCaptionWinsAndNullShowsEmpty)
{
    Button model;
    ButtonWidget twin(nullptr);
    twin.button(model).text(QStringLiteral("twin"));
    EXPECT_EQ(twin.caption(), QStringLiteral("twin"));
    model.setText(QStringLiteral("model"));
    EXPECT_EQ(twin.caption(), QStringLiteral("model"));
    model.setText(std::nullopt);
    EXPECT_EQ(twin.caption(), QString());
}

TEST(ButtonWidget, LineLimitEllipsisOnlyForAPositiveLimit)
{
    EXPECT_EQ(ButtonWidget(nullptr).maxLines(2).look().overflow, TextOverflow::Ellipsis);
    EXPECT_EQ(ButtonWidget(nullptr).maxLines(0).look().overflow, TextOverflow::Clip);
}

TEST(ButtonWidget, GravitySetsCaptionAndPictureRow)
{
    EXPECT_EQ(ButtonWidget(nullptr).gravity(QStringLiteral("left")).look().captionAlign, Qt::AlignLeft);
    ButtonWidget centred(nullptr);
    centred.gravity(QStringLiteral("center_vertical")).prepare();
    EXPECT_EQ(centred.look().captionAlign, Qt::AlignHCenter);
    EXPECT_EQ(centred.look().rowAlign, RaisedButton::RowAlign::Center);
}

struct ButtonsPage {
    Button button;
    ImageButton picture;
    int buttonClicks = 0, pictureClicks = 0;

    ButtonsPage()
    {
        button.setText(QStringLiteral("Press"));
        button.onClickListener = [this] { ++buttonClicks; };
        picture.onClickListener = [this] { ++pictureClicks; };
    }
    Twin build(WidgetState &s)
    {
        return LinearLayoutWidget(&s).isColumn(true).children(
            {ButtonWidget(&s).button(button),
             ImageButtonWidget(&s).imageButton(picture).image(SpecUtil::getAboutIcon()).padding(6)});
    }
};

TEST(Buttons, EnabledButtonsRunTheirHandlerInsideOneRebuild)
{
    ButtonsPage model;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    const int builds = page.host->buildCount();
    UserInput::tap(page, page.child(0)->elementWidget());
    EXPECT_EQ(model.buttonClicks, 1);
    EXPECT_EQ(page.host->buildCount(), builds + 1);
    UserInput::tap(page, page.child(1)->elementWidget());
    EXPECT_EQ(model.pictureClicks, 1);
}

TEST(Buttons, DisabledButtonsIgnoreClicksOnThemAndAroundThem)
{
    ButtonsPage model;
    model.button.enabled = false;
    model.picture.enabled = false;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    UserInput::tap(page, page.child(0)->elementWidget());
    UserInput::tap(page, page.child(1)->elementWidget());
    UserInput::tapAt(page, page.child(1), QPoint(2, 2));  // the padding of the picture's surface
    EXPECT_EQ(model.buttonClicks, 0);
    EXPECT_EQ(model.pictureClicks, 0);
    model.picture.enabled = true;
    page.host->markNeedsBuild();
    page.settle();
    UserInput::tapAt(page, page.child(1), QPoint(2, 2));
    EXPECT_EQ(model.pictureClicks, 1);
}

TEST(ImageButtonWidget, PictureSizeIsThirtyTwoUnlessGivenPixels)
{
    EXPECT_EQ(ImageButtonWidget(nullptr).pictureSize(), QSize(32, 32));
    EXPECT_EQ(ImageButtonWidget(nullptr).layout_width(40).layout_height(View::MATCH_PARENT).pictureSize(),
              QSize(40, 32));
}

TEST(ImageButtonWidget, WithoutAPictureACrossStandsInItsPlace)
{
    ImageButton model;
    PageFixture page([&model](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).children({ImageButtonWidget(&s).imageButton(model)});
    });
    auto *button = qobject_cast<PictureButton *>(page.child(0)->elementWidget());
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->picture().isNull());
    model.setImageResource(SpecUtil::getExitIcon());
    page.host->markNeedsBuild();
    page.settle();
    EXPECT_FALSE(button->picture().isNull());
}

} // namespace
