#pragma once

#include "blog/MyBlog.h"
#include "download/KeptStartList.h"
#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QString>

class MyHtmlElement;

// One refresh of the news: the public messages, whose parts the start list "blogs.xml" of the web
// site names, and the personal feed of the account. The messages meant for this installation are
// stored in "blog", where the read and hidden flags of this installation survive a re-send.
class MyDownloadBlog : public KeptStartList {
public:
    MyDownloadBlog();
    static MyDownloadBlog getDefSite();

    // One refresh, whatever the day: the callers decide when; the flag is not used.
    QCoro::Task<> downloadXML(bool flag = false);
    // The server texts into myBlogV; a message without a code is left out, since no look-up could
    // find it again.
    void importXML(const QString &text);
    // The messages and the three settings in one transaction: a failure keeps the last refresh whole.
    void refreshDb(bool all);
    // The address of the account's own messages.
    static QString personalFeedUrl();

    // Whether the element's condition attributes ("lang", "platform", "minimumprogramversion",
    // "email", "country", "moduledownloaded", "emailempty" and their "not" forms ...) all hold for
    // this installation; an attribute that is absent or empty sets no condition.
    static bool isImportedElemOk(const MyHtmlElement &element);

    MyVector<MyBlog> myBlogV;

private:
    QCoro::Task<QString> downloadPersonalFeed();
    void storeMessages(bool all, QString &inHand);
};
