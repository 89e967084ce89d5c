#include "sync/MySyncUploadAndEnd.h"

#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "downloadshared/MySearchSharedThread.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "sync/MySync.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using Text = std::optional<QString>;

Text textOf(const Value &value) { return value.isNull() ? Text() : Text(value.toString()); }

} // namespace

QCoro::Task<bool> MySyncUploadAndEnd::syncImageUpload()
{
    const bool files = co_await uploadWaitingFiles();
    if (!files)
        co_return false;
    const bool lists = co_await uploadMarkedRows(true);
    if (!lists)
        co_return false;
    const bool words = co_await uploadMarkedRows(false);
    co_return words;
}

QCoro::Task<bool> MySyncUploadAndEnd::uploadWaitingFiles()
{
    const QDir folder(MyDbUtil::getImagePathForSync(true));
    if (!folder.exists())
        throw MyFileSystemError(u"Missing folder of pictures to upload: "_s + folder.path());
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const Text destination = MyImageDownload::getImageFileName(name);
        if (!destination)
            continue;
        const QString waiting = folder.filePath(name);
        const bool sent = co_await uploadPicture(name, MyUtilFile::getFileInByte(waiting));
        if (!sent)
            co_return false;
        QDir().mkpath(QFileInfo(*destination).absolutePath());
        co_await MyUtil::copyFile(waiting, *destination);
        QFile::remove(waiting);
    }
    co_return true;
}

QCoro::Task<bool> MySyncUploadAndEnd::uploadMarkedRows(bool lists)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const auto rows = db.queryRows(
        lists ? u"SELECT module_code, category_code, image_url, image_author FROM learncategory"
                u" WHERE substr(image_url, 1, 2)='@@' ORDER BY module_code, category_code, order_num"_s
              : u"SELECT word_code, image_url, image_author FROM learnwordext"
                u" WHERE substr(image_url, 1, 2)='@@' ORDER BY word_code"_s,
        {});
    for (const QList<Value> &row : rows) {
        const qsizetype url = lists ? 2 : 1;
        const QString reference = row[url].toString().mid(2);
        // A reference that names no plain file, or whose file is gone, waits and never blocks the run.
        const Text file = MyImageDownload::getImageFileName(reference);
        if (!file || !File_::existsCompat(*file))
            continue;
        const bool sent = co_await uploadPicture(reference, MyUtilFile::getFileInByte(*file));
        if (!sent)
            co_return false;
        if (lists)
            db.updateLearnCategoryImageUrl(textOf(row[0]), textOf(row[1]), reference, textOf(row[3]));
        else
            db.updateLearnWordExtImageUrl(textOf(row[0]), reference, textOf(row[2]));
    }
    co_return true;
}

QCoro::Task<bool> MySyncUploadAndEnd::uploadPicture(QString reference, QByteArray bytes)
{
    const QString url = MyHomePageUtil::getSyncServerAddress() + u"sync/imageupload.php?image_url="_s
                        + MyUtil::getURLEncoded(MyUtilBase64::officialStringToBase64(reference)) + u"&image_data="_s
                        + MyUtil::getURLEncoded(MyUtilBase64::officialStringToBase64_(bytes)) + u"&image_length="_s
                        + MyUtil::getURLEncoded(QString::number(bytes.size()))
                        + MySearchSharedThread::getDeviceIdentifiersForURL();
    const QString reply = co_await MyUtil::getHttpUrlData(url, true);
    co_return !MySearchSharedThread::displayErrorMsgError(reply);
}

QCoro::Task<> MySyncUploadAndEnd::syncEnd(MySync &sync)
{
    sync.importXML(co_await MyUtil::getHttpUrlData(MyHomePageUtil::getSyncServerAddress()
                                                   + u"sync/searchinit.php?programtype="_s
                                                   + MyUtil::getURLEncoded(AppUtil::getProgramType())));
    if (sync.isError())
        MyUtil::msgError2(MyUtil::fordit2(u"Synchronization"_s), sync.getErrors());
}
