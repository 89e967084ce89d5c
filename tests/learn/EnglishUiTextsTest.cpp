// Texts of the English interface as a learner reads them on the screens.

#include "LearnStartFixture.h"
#include "ListsFixture.h"

#include "edit/MyCategoryNewDialog.h"
#include "edit/MyCategoryNewDialogInterface.h"
#include "prgutil/ProgramState.h"
#include "prgutil/SpecUtil.h"
#include "support/UiLanguage.h"

#include <QLabel>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList shownLabels(QWidget &window)
{
    QStringList texts;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisible())
            texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText().trimmed();
    return texts;
}

class EnglishParameters : public LearnStartFixture {
protected:
    void SetUp() override
    {
        LearnStartFixture::SetUp();
        useUiLanguage(u"en"_s);
        ProgramState::setProgramStarted(true);
    }
    void TearDown() override
    {
        LearnStartFixture::TearDown();
        ProgramState::setProgramStarted(false);
        forgetUiLanguage();
    }
};

TEST_F(EnglishParameters, TheExampleWaitsAreSpeltRight)
{
    showWindow();
    MyLearnStartSubPanel *page = chooseMode(&MyLearnStartSubPanel::learnButton, true);
    ASSERT_TRUE(page);
    const MyLearnParameterControls &p = page->parameters;
    EXPECT_EQ(p.firstWaitBetweenDiZeExamplesTextView.text, u"First waiting time between examples:"_s);
    EXPECT_EQ(p.waitBetweenDiZeExamplesTextView.text, u"Waiting time between examples:"_s);
}

struct Ignored : MyCategoryNewDialogInterface {
    void resultOfMyCategoryNewDialogInterface(const std::optional<QString> &, const std::optional<QString> &) override
    {
    }
};

class ModifyListDialog : public ListsFixture {};

TEST_F(ModifyListDialog, IsTitledForModifyingOnBothPagesAndAfterGoingBack)
{
    MySysDataDbSQL::LearnCategoryValues values;
    values.name = u"Fruit"_s;
    values.lang1 = u"en"_s;
    values.lang2 = u"hu"_s;
    db->setLearnCategory2(u"CUSTOM"_s, u"CODE0_1"_s, values);
    start();
    const auto dialog = std::make_shared<MyCategoryNewDialog>(std::make_shared<Ignored>(), u"CODE0_1"_s);
    SpecUtil::showCustomPanel(dialog);
    later();
    ASSERT_EQ(topPage(), dialog);
    const auto titleShown = [&] {
        const QStringList texts = shownLabels(main->window());
        return texts.contains(u"Modify word list"_s) && !texts.contains(u"New word list"_s);
    };
    EXPECT_TRUE(titleShown()) << "first page";
    tap(button(u"Next"_s));
    ASSERT_TRUE(button(u"Modify"_s));
    EXPECT_TRUE(titleShown()) << "second page";
    tap(button(u"Previous"_s));
    EXPECT_TRUE(titleShown()) << "back on the first page";
}

} // namespace
