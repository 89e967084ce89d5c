// The Tell and Recognizer pages as a person sees them at the two window sizes: no text clipped,
// none overlapping another, all inside the window.

#include "StudyPageFixture.h"

#include "prgutil/MyLanguageUtil.h"
#include "prgutil/ProgramState.h"
#include "support/TestName.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LookCase {
    const char *name;
    bool tell;
    QSize size;
};

// In English, as a new user who chose it sees the pages.
class StudyLook : public StudyPageFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override
    {
        StudyPageFixture::SetUp();
        ProgramState::setProgramStarted(true);
        MyLanguageUtil::setLanguageSettingReader([] { return u"en"_s; });
        MyLanguageUtil::resetCurLanguageCode();
    }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        StudyPageFixture::TearDown();
    }
};

TEST_P(StudyLook, TextsAreNeitherClippedNorOverlapping)
{
    const LookCase &look = GetParam();
    putModule({{u"100"_s, u"ice cream (colloquial)"_s, u"1. fagylalt 2. jégkrém"_s,
                u"1. I like ice cream. 2. Two ice creams, please."_s,
                u"1. Szeretem a fagylaltot. 2. Két jégkrémet kérek."_s, true, false, 2},
               {u"101"_s, u"dog"_s, u"kutya"_s, QString(), QString()}});
    showWindow(look.size);
    std::shared_ptr<MyLearnWordCardsSubPanel> page;
    if (look.tell) {
        auto s = session(u"LEARNTELL"_s);
        s->imageSize = u"M"_s;
        page = openStandalone<MyLearnTellSubPanel>(s);
    } else {
        auto s = session(u"LEARNRECOGNIZER_EXAMPLE"_s);
        s->imageSize = u"M"_s;
        page = openStandalone<MyLearnRecognizerSubPanel>(s);
    }
    ASSERT_TRUE(page);
    settle();
    QMainWindow &window = main->window();
    QList<QWidget *> texts;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts.append(label);
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            texts.append(button);
    ASSERT_GE(texts.size(), look.tell ? 6 : 4);
    const auto name = [](QWidget *w) {
        const auto *label = qobject_cast<QLabel *>(w);
        return (label ? label->text() : qobject_cast<QAbstractButton *>(w)->text()).left(40).toStdString();
    };
    const QRect inside = window.rect();
    for (QWidget *text : texts) {
        if (const auto *label = qobject_cast<QLabel *>(text); label && label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name(text);
        else
            EXPECT_GE(text->width(), text->sizeHint().width()) << name(text);
        const QRect box(text->mapTo(&window, QPoint()), text->size());
        EXPECT_TRUE(inside.contains(box.topLeft()) && box.right() <= inside.right()) << name(text);
    }
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            const QRect a(texts[i]->mapTo(&window, QPoint()), texts[i]->size());
            const QRect b(texts[j]->mapTo(&window, QPoint()), texts[j]->size());
            EXPECT_FALSE(a.intersects(b)) << name(texts[i]) << " / " << name(texts[j]);
        }

    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window.grab().save(QDir(dir).filePath(QStringLiteral("%1-%2x%3.png")
                                                  .arg(look.tell ? u"tell"_s : u"recognizer"_s)
                                                  .arg(look.size.width())
                                                  .arg(look.size.height())));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StudyLook,
                         ::testing::Values(LookCase{"tell 800x600", true, QSize(800, 600)},
                                           LookCase{"tell 1920x1080", true, QSize(1920, 1080)},
                                           LookCase{"recognizer 800x600", false, QSize(800, 600)},
                                           LookCase{"recognizer 1920x1080", false, QSize(1920, 1080)}),
                         [](const auto &info) { return testName(info.param.name); });

} // namespace
