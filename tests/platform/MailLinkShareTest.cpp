#include "platform/MailLinkShare.h"
#include "support/PlatformRecorders.h"
#include "util/MyException.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

TEST(MailLinkShare, CarriesSubjectAndTextWithTheFilePathsThroughTheUrlLauncher)
{
    auto &launcher = installRecordingUrlLauncher();
    MailLinkShare share;
    share.shareFiles({QStringLiteral("/home/u/Verbalo/errorlog.txt")}, QStringLiteral("Send errorlog.txt: A & B"),
                     QStringLiteral("me@x\n\nDescription = 50%?"));
    ASSERT_EQ(launcher.opened.size(), 1);
    const QUrl &url = launcher.opened.front();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Send errorlog.txt: A & B"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("me@x\n\nDescription = 50%?\n\n/home/u/Verbalo/errorlog.txt"));
}

TEST(MailLinkShare, FailsWhenNoMailProgramOpens)
{
    installRecordingUrlLauncher().succeeds = false;
    MailLinkShare share;
    EXPECT_THROW(share.shareFiles({}, QStringLiteral("s"), QStringLiteral("t")), MyException);
}
