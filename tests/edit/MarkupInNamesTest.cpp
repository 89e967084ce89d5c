// A list name is the learner's or a stranger's text: in the delete question it shows as it stands,
// and no alert fetches a web picture its text names.

#include "EditorFixture.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/SpinUntil.h"

#include <QDialog>
#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QString shownText(QDialog *alert)
{
    const auto *label = alert->findChild<QLabel *>(u"message"_qs);
    if (!label)
        return QString();
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

class MarkupInNames : public EditorFixture {
protected:
    QString hostileName() const
    {
        return u"<b>Fruit</b> <a href=\""_qs + server.url(u"/link"_qs) + u"\">x</a> <img src=\""_qs
               + server.url(u"/picture.png"_qs) + u"\">"_qs;
    }
    bool serverAsked() { return spinUntil([this] { return !server.requests().isEmpty(); }, 500); }
    LoopbackHttpServer server;
};

TEST_F(MarkupInNames, TheDeleteQuestionShowsTheNameAsItStands)
{
    storeList(u"CODE0_1"_qs, hostileName(), {});
    openEditor(u"CODE0_1"_qs);
    pressMenuEntry(u"Delete_word_list"_qs);
    EXPECT_EQ(shownText(AlertDriver::top()),
              u"Are_you_sure_you_want_to_delete_this_word_list_ ("_qs + hostileName() + u")"_qs);
    EXPECT_FALSE(serverAsked());
}

TEST_F(MarkupInNames, AnAlertFetchesNoWebPictureOfItsText)
{
    MyUtil::msgInfo(u"Shared list: "_qs + hostileName());
    pass();
    ASSERT_TRUE(AlertDriver::isRichText(AlertDriver::top()));
    EXPECT_FALSE(serverAsked());
}

} // namespace
