// The header row of an editor list, in the editor and read-only as a downloaded shared list shows
// it, and the picture receivers of the header, the word rows and the quiz slots.

#include "EditorFixture.h"

#include "edit/MyCategoryEditHeaderLayout.h"
#include "edit/MyCategoryEditHeaderLayoutInterface.h"
#include "edit/MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyCategoryEditItemQuizLayout.h"
#include "edit/MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyCategoryEditListView.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/ViewHost.h"

#include <gtest/gtest.h>

namespace {

class EditorHeader : public EditorFixture {};

TEST_F(EditorHeader, OpeningMarksNoChangeTheSharedStateButtonsDo)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {{u"apple"_qs, u"alma"_qs}});
    const auto page = openEditor(u"CODE0_1"_qs);
    EXPECT_FALSE(page->changed) << "filling the fields runs their change actions";
    auto header = adapter()->shownHeader();
    ASSERT_TRUE(header);
    EXPECT_EQ(fieldOf(header->newCategoryNameEditText)->text(), u"Fruit"_qs);
    EXPECT_EQ(header->sharedStateButton.text, u"Not_shared"_qs);
    ASSERT_TRUE(frameOf(header->shareButton));

    tap(frameOf(header->shareButton));
    header = adapter()->shownHeader();
    EXPECT_TRUE(page->changed);
    EXPECT_EQ(page->shared, u"Y"_qs);
    EXPECT_EQ(header->sharedStateButton.text, u"Shared"_qs);
    EXPECT_FALSE(frameOf(header->shareButton));

    page->changed = false;
    tap(frameOf(header->sharedStateButton));
    AlertDriver::press(AlertDriver::top(), u"Not_shared"_qs);
    pass();
    header = adapter()->shownHeader();
    EXPECT_TRUE(page->changed);
    EXPECT_EQ(page->shared, u"N"_qs);
    EXPECT_TRUE(frameOf(header->shareButton));
}

// A host of a downloaded list: it keeps what the header reports.
class ReadOnlyHost : public MyCategoryEditHeaderLayoutInterface {
public:
    Text getCategoryHeaderName() override { return u"Shared list"_qs; }
    Text getCategoryHeaderDescription() override { return u"From a friend"_qs; }
    Text getCategoryHeaderFolderName() override { return {}; }
    std::optional<QByteArray> getCategoryHeaderImageTmpData() override { return pictureBytes; }
    Text getCategoryHeaderImageUrl() override { return pictureUrl; }
    Text getCategoryHeaderImageAuthor() override { return pictureAuthor; }
    Text getSharedState() override { return u"N"_qs; }
    void setCategoryHeaderNameChanged(const Text &) override {}
    void setCategoryHeaderDescriptionChanged(const Text &) override {}
    void setCategoryHeaderFolderNameChanged(const Text &) override {}
    void setCategorySharedStateChanged(const Text &) override {}
    void setCategoryHeaderFileChanged(const Text &, const std::optional<QByteArray> &tmpData, const Text &imageUrl,
                                      const Text &author) override
    {
        pictureBytes = tmpData;
        pictureUrl = imageUrl;
        pictureAuthor = author;
    }
    std::optional<QByteArray> pictureBytes;
    Text pictureUrl, pictureAuthor;
};

TEST_F(EditorHeader, AReadOnlyHeaderIsGreyAndShowsNoSharedStateButtons)
{
    ReadOnlyHost host;
    MyCategoryEditListView list;
    list.getMyAdapter()->myInit(std::make_shared<MyCategoryEditDataStore>(), &host, nullptr, false);
    ViewHost view([&list](WidgetState &state) {
        return ListViewWidget(list, &state).layout_width(View::MATCH_PARENT).layout_height(View::MATCH_PARENT);
    });
    view.resize(800, 600);
    view.show();
    UserInput::settle();
    const auto header = list.getMyAdapter()->shownHeader();
    ASSERT_TRUE(header);
    QLineEdit *name = nullptr;
    for (QLineEdit *field : view.findChildren<QLineEdit *>())
        if (field->text() == u"Shared list"_qs)
            name = field;
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(header->newCategoryNameEditText.textColor, 0xFF676767u);
    EXPECT_EQ(header->sharedStateButton.visibility, View::GONE);
    EXPECT_EQ(header->shareButton.visibility, View::GONE);

    // Its picture receiver still hands a chosen picture to the host.
    MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface receiver(header);
    receiver.resultOfMyImageSearchSelectDialogInterface(u"Pixa-1.jpg"_qs, QByteArray("jpg"),
                                                       u"http://pictures/1.jpg"_qs, u"Ann"_qs);
    EXPECT_EQ(host.pictureUrl, u"http://pictures/1.jpg"_qs);
    EXPECT_EQ(host.pictureBytes, QByteArray("jpg"));
    EXPECT_EQ(header->imageAddTextView.visibility, View::GONE) << "a chosen picture hides the label";
}

TEST_F(EditorHeader, TheRowAndSlotReceiversKeepAChosenPicturePendingAndIgnoreAClosedForm)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    openEditor(u"CODE0_1"_qs);
    tap(frameOf(editor()->addRowButton));
    pass();
    ASSERT_TRUE(dialog());
    const auto card = dialog()->card();
    MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface(card).resultOfMyImageSearchSelectDialogInterface(
        u"Pixa-7.png"_qs, QByteArray("png"), u"http://pictures/7.png"_qs, u"Bob"_qs);
    EXPECT_EQ(card->IMAGE_TMPFILENAME, u"Pixa-7.png"_qs);
    EXPECT_EQ(card->IMAGE_URL, u"http://pictures/7.png"_qs);
    EXPECT_TRUE(card->IMAGE_TMP_IS_EDITED);

    auto form = std::make_shared<MyCategoryEditItemQuizLayout>(nullptr);
    form->myLayoutInit(u"en"_qs, u"hu"_qs);
    MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface slotReceiver(form, 3);
    slotReceiver.resultOfMyImageSearchSelectDialogInterface(u"Pixa-8.png"_qs, QByteArray("png"), u"http://p/8.png"_qs,
                                                            u"Cy"_qs);
    EXPECT_EQ(form->myQuizXml.image_tmpfilename(3), u"Pixa-8.png"_qs);
    EXPECT_EQ(form->myQuizXml.image_author(3), u"Cy"_qs);
    form.reset();
    slotReceiver.resultOfMyImageSearchSelectDialogInterface(u"Pixa-9.png"_qs, {}, {}, {});
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "a closed form gets nothing and nothing fails";
}

} // namespace
