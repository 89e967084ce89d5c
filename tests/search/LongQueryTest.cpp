// A pasted query of very many words searches its first words and says so, instead of failing in
// the database.

#include "SearchPageFixture.h"

#include "support/AlertDriver.h"
#include "support/QtPrinters.h"
#include "uiutil/MyMessageBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class LongQuery : public SearchPageFixture {
protected:
    void paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        UserInput::key(queryField(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    QString messageBar()
    {
        scheduler->advance(100);
        settle();
        const QLabel *bar = MyMessageBar::current();
        return bar ? bar->text() : QString();
    }
};

TEST_F(LongQuery, AThousandWordsSearchTheFirstFiftyAndSaySoOnce)
{
    open();
    type(u"ma"_s);
    const QStringList found = groups();
    ASSERT_GT(found.size(), 2) << found.join(u" | ").toStdString();
    queryField()->clear();
    settle();

    // Fifty words that all match, then words that match nothing: those are left out.
    paste(u"ma "_s.repeated(50) + u"zzqq "_s.repeated(950));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) ;
    EXPECT_EQ(groups(), found);
    EXPECT_EQ(messageBar(), u"The_search_uses_only_its_first_words: 50"_s);

    scheduler->advance(MyMessageBar::longMs + 1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(messageBar(), QString());
    type(u" zz"_s);
    EXPECT_EQ(messageBar(), QString()) << "told once while the query stays long";
    EXPECT_EQ(groups(), found);
}

} // namespace
