#include "download/MyDownloadTask.h"

#include "download/ModuleArchive.h"
#include "download/MyModule.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/SpecUtil.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyStopInterface.h"
#include "util/MyUtil.h"
#include "util/MyUtilHttp.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

} // namespace

MyDownloadTask::MyDownloadTask(std::weak_ptr<MyStopInterface> downloadDialog, std::shared_ptr<MyModule> module)
    : m_dialog(std::move(downloadDialog)), m_module(std::move(module))
{
    dbPath = MyDbUtil::getDatabasePath();
    tempPath = dbPath + u"/temp"_s;
    tempZipFileName = MyDbUtil::getDataDirModePath() + u"/downloadtemp.temp"_s;
}

bool MyDownloadTask::isStopped() const
{
    const auto dialog = m_dialog.lock();
    return !dialog || dialog->isStoppedProcess();
}

void MyDownloadTask::report(const QString &kind, const QString &state, const QString &detail) const
{
    if (const auto dialog = m_dialog.lock())
        dialog->displayMessage(kind, state, detail);
}

bool MyDownloadTask::isAbsoluteUrl(const QString &url)
{
    return url.startsWith(u"http://"_s, Qt::CaseInsensitive) || url.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

QString MyDownloadTask::archiveUrl(const QString &downloadUrl)
{
    return isAbsoluteUrl(downloadUrl) ? downloadUrl : MyHomePageUtil::getMyRegHomePage() + u'/' + downloadUrl;
}

QString MyDownloadTask::countedFileName(const QString &downloadUrl)
{
    return isAbsoluteUrl(downloadUrl) ? downloadUrl : downloadUrl.mid(downloadUrl.lastIndexOf(u'/') + 1);
}

QCoro::Task<> MyDownloadTask::run()
{
    const QString downloadUrl = m_module->downloadUrl.value_or(QString());
    try {
        report(u"STATUS"_s, u"RUNNING"_s, QString());
        if (!isStopped())
            co_await download(archiveUrl(downloadUrl));
        if (!isStopped())
            co_await countDownload(downloadUrl);
        if (!isStopped()) {
            File_::mkdirs(tempPath);
            unzipAndMove(tempZipFileName, tempPath, dbPath);
        }
        if (!isStopped()) {
            File_::deleteCompat(tempZipFileName);
            report(u"STATUS"_s, u"OK"_s, QString());
            success = true;
        } else {
            report(u"STATUS"_s, u"ERROR"_s, QString());
        }
    } catch (...) {
        report(u"STATUS"_s, u"ERROR"_s, QString());
        // A download the learner cancelled, or whose page went away, has nobody left to tell.
        if (!isStopped())
            MyUtil::msgError2(tr(u"An_error_has_occurred_while_downloading_this_file_"_s) + u" ("_s + downloadUrl +
                              u")\n"_s + tr(u"Please_check_your_internet_connection_and_try_it_again_"_s) +
                              u"\n\n("_s + MyUtil::getExceptionMessage(std::current_exception()) + u')');
    }
}

QCoro::Task<> MyDownloadTask::countDownload(const QString &downloadUrl)
{
    const QString url = MyHomePageUtil::getMyRegHomePage() +
                        u"/index.php?option=com_qtrcontent&tmpl=component&code=downloads.php&mobile="_s +
                        SpecUtil::getHtmlDeviceId() + u"&tmpl=component&filename="_s +
                        MyUtilHttp::getURLEncoded(countedFileName(downloadUrl));
    try {
        co_await MyUtil::getHttpUrlData(url);
    } catch (...) {
        // The counter is the site's statistics only.
    }
}

QCoro::Task<bool> MyDownloadTask::download(QString url)
{
    publishProgress(u"DOWNLOAD"_s);
    File_::deleteCompat(tempZipFileName);
    co_await MyUtilHttp::getHttpUrlToFile(url, tempZipFileName, 2);
    co_return true;
}

void MyDownloadTask::unzipAndMove(const QString &archiveFile, const QString &tempFolder, const QString &targetFolder)
{
    const ModuleArchive archive(archiveFile);
    for (const ModuleArchive::Entry &entry : archive.entries()) {
        if (!ModuleArchive::isInstallable(entry))
            continue;
        unzipFileName = entry.name;
        publishProgress(u"UNZIP"_s);
        const QString temp = tempFolder + u'/' + entry.name;
        const QString target = targetFolder + u'/' + entry.name;
        File_::deleteCompat(temp);
        archive.extract(entry, temp);
        if (isStopped())
            return;
        try {
            MyDbUtil::releaseDbFile(target);
        } catch (...) {
            // The rename below tells whether the file can be replaced.
        }
        File_::renameTo(temp, target);
    }
}

void MyDownloadTask::publishProgress(const QString &kind)
{
    const QString fileLine = u"\n"_s + tr(u"File_name"_s) + u": "_s + m_module->title;
    report(kind, m_module->title, kind == u"UNZIP"_s ? fileLine + u'\n' : fileLine);
}
