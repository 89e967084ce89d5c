#include "support/PlatformRecorders.h"

#include "platform/PlatformRegistry.h"
#include "util/MyException.h"

#include <memory>

void RecordingShare::shareFiles(const QStringList &paths, const QString &subject, const QString &text)
{
    shared.append({paths, subject, text});
    if (fails)
        throw MyException(QStringLiteral("Sharing is not available"));
}

namespace {

template <typename Double, typename Seam> Double &install(void (*set)(std::unique_ptr<Seam>))
{
    auto seam = std::make_unique<Double>();
    Double &ref = *seam;
    set(std::move(seam));
    return ref;
}

} // namespace

RecordingUrlLauncher &installRecordingUrlLauncher()
{
    return install<RecordingUrlLauncher, UrlLauncher>(&PlatformRegistry::setUrlLauncher);
}

RecordingShare &installRecordingShare() { return install<RecordingShare, Share>(&PlatformRegistry::setShare); }

RecordingClipboard &installRecordingClipboard()
{
    return install<RecordingClipboard, Clipboard>(&PlatformRegistry::setClipboard);
}

RecordingProcessExit &installRecordingProcessExit()
{
    return install<RecordingProcessExit, ProcessExit>(&PlatformRegistry::setProcessExit);
}

RecordingFilePicker &installRecordingFilePicker()
{
    return install<RecordingFilePicker, FilePicker>(&PlatformRegistry::setFilePicker);
}

RecordingDateTimePicker &installRecordingDateTimePicker()
{
    return install<RecordingDateTimePicker, DateTimePicker>(&PlatformRegistry::setDateTimePicker);
}
