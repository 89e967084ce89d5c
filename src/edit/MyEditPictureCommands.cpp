#include "edit/MyEditPictureCommands.h"

#include "downloadimage/MyImageDownload.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "prgutil/SpecUtil.h"
#include "uiutil/MyAlert.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilFile.h"
#include "util/MyUtilString.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

std::function<void()> reporting(std::function<void()> action)
{
    return [action = std::move(action)] { MyUtil::runReportingErrors(action); };
}

} // namespace

void MyEditPictureCommands::choose(const Text &imageUrl, const Actions &actions)
{
    if (MyUtilString::isEmptyText(imageUrl)) {
        reporting(actions.pick)();
        return;
    }
    MyAlert alert(tr(u"Image"_s));
    alert.addButtonWithImage(tr(u"Pick_image"_s).remove(u':') + u" - "_s + MyImageSearchSubPanel::serviceName(),
                             reporting(actions.pick));
    alert.addButtonWithImage(tr(u"Information"_s), actions.information);
    alert.addButtonWithImage(tr(u"Delete"_s), reporting(actions.remove));
    alert.addCancelButton();
    alert.show();
}

void MyEditPictureCommands::showInformation(const Text &imageUrl, const Text &author)
{
    MyUtil::msgInfo(tr(u"Image"_s), tr(u"Name"_s) + u": "_s + imageUrl.value_or(QString()) + u"\n"_s
                                        + tr(u"Information"_s) + u": "_s + author.value_or(QString()) + u"\n"_s);
}

void MyEditPictureCommands::showReference(ImageView &view, const Text &reference, WidgetState *state)
{
    MyImageDownload::downloadAndFillImage(&view, reference, SpecUtil::getAssetImage(u"icon_newimageerror"_s), 0, 0,
                                          state);
}

QString MyEditPictureCommands::writePending(const QString &tmpFileName, const QByteArray &bytes)
{
    const auto path = MyImageDownload::getImageFileName(tmpFileName, true);
    if (!path)
        throw MyFormatError(u"Not a picture file name: "_s + tmpFileName);
    File_::mkdirs(QFileInfo(*path).absolutePath());
    MyUtilFile::saveToFile(SpecUtil::convertBigImage(bytes), *path);
    return tmpFileName;
}
