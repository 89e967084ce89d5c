#include "blog/MyBlogCheckThread.h"

#include "blog/MyBlogDialog.h"
#include "blog/MyDownloadBlog.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Whole days from the time a setting holds to now; 0 when it is missing or unreadable.
int64_t daysSince(const QString &setting, const Date &now)
{
    try {
        const auto since = MyBlog::readDate(AppUtil::getSysDataDb().getProperty(setting).value_or(QString()));
        return since ? MyUtilDate::getDateDiffInDay(since, now) : 0;
    } catch (const MyFormatError &) {
        return 0;
    }
}

} // namespace

QCoro::Task<> MyBlogCheckThread::start()
{
    if (!AppUtil::isSysDataDbOpen())
        co_return;
    try {
        const Date now = MyUtilDate::getTodayNow();
        co_await MyDownloadBlog::getDefSite().downloadXML();
        popupBlog = chooseDue(now);
        if (popupBlog)
            MyUtil::post([blog = *popupBlog] { SpecUtil::showCustomPanel(MyBlogDialog::fromBlog(blog)); });
    } catch (const MyIoException &) {
        // Offline is no fault of the program.
    } catch (...) {
        qWarning().noquote() << u"News check failed:"_s << MyUtil::getExceptionMessage(std::current_exception());
        MyUtil::msgError(std::current_exception());
    }
}

std::optional<MyBlog> MyBlogCheckThread::chooseDue(const Date &now)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const auto table = db.getBlogs();
    std::optional<MyBlog> chosen;
    for (int64_t row = 0; row < table->getRowCount(); ++row) {
        MyBlog blog;
        blog.fill(*table, row);
        if (blog.visible && blog.validToDate && *blog.validToDate < now) {
            blog.visible = false;
            db.setBlogInvisible(blog.id);
        }
        if (isDue(blog, now))
            chosen = blog;
    }
    return chosen;
}

bool MyBlogCheckThread::isDue(const MyBlog &blog, const Date &now)
{
    if (!blog.visible || blog.read || !blog.popupFromDate || !(*blog.popupFromDate < now))
        return false;
    if (blog.popupToDate && *blog.popupToDate < now)
        return false;
    if (blog.popupDaysFromInstall > 0 && daysSince(u"INSTALL_DATETIME"_s, now) < blog.popupDaysFromInstall)
        return false;
    return blog.popupDaysFromLastInstall <= 0
           || daysSince(u"INSTALL_LAST_DATETIME"_s, now) >= blog.popupDaysFromLastInstall;
}
