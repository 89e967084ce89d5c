// A hint laid over a picture that opens the picture search lets the press through to it, in the
// editor's list header and in the quiz start page dialog.

#include "EditorFixture.h"

#include "edit/MyCategoryNewQuizStartPageDialog.h"
#include "edit/MyCategoryNewQuizStartPageDialogInterface.h"
#include "prgutil/SpecUtil.h"
#include "support/AlertDriver.h"
#include "support/SpinUntil.h"

#include <gtest/gtest.h>

namespace {

class PressThroughHint : public EditorFixture {
protected:
    // A press on the hint opened the picture search or, with a picture, its menu.
    void expectThePressOpensThePictureChoice(QWidget *hint)
    {
        ASSERT_TRUE(hint);
        const auto before = topPage();
        tap(hint);
        pass();
        EXPECT_TRUE(topPage() != before || !AlertDriver::openAlerts().isEmpty())
            << "neither the picture search nor its menu opened";
        // The picture search asks a site that is not there: its error box is waited for and
        // closed here, not left to open in the next test.
        ASSERT_TRUE(spinUntil([&] {
            pass(100);
            return !AlertDriver::openAlerts().isEmpty();
        })) << "the picture search's failure shows";
        AlertDriver::escape(AlertDriver::openAlerts().back());
    }
};

struct Unused : MyCategoryNewQuizStartPageDialogInterface {
    void quizStartPageChanged(const Text &, const Text &, const Text &, const std::optional<QByteArray> &,
                              const Text &, const Text &) override
    {
    }
};

TEST_F(PressThroughHint, APressOnTheHeadersAddPictureHintOpensThePictureChoice)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {{u"apple"_qs, u"alma"_qs}});
    openEditor(u"CODE0_1"_qs);
    auto header = adapter()->shownHeader();
    ASSERT_TRUE(header);
    expectThePressOpensThePictureChoice(frameOf(header->imageAddTextView));
}

TEST_F(PressThroughHint, APressOnTheQuizStartPagesAddPictureHintOpensThePictureChoice)
{
    const auto dialog = std::make_shared<MyCategoryNewQuizStartPageDialog>(std::make_shared<Unused>(), MyQuizHeaderXml());
    SpecUtil::showCustomPanel(dialog);
    pass();
    ASSERT_EQ(topPage(), dialog);
    expectThePressOpensThePictureChoice(frameOf(dialog->imageAddText));
}

} // namespace
