#include "downloadimage/MyImageDownload.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/File_.h"
#include "util/MyDataStore.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilString.h"

#include <QHash>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct CachedPicture {
    QString name;
    QString wordCode;
    int64_t timeMs;
};

// The word code of a module-word picture name, or "" for any other name.
QString pictureWordCode(const QString &name)
{
    if (!name.startsWith(u"IMG_"_s))
        return {};
    QString rest = name.mid(4);
    if (rest.endsWith(u".png"_s))
        rest.chop(4);
    return MyUtilString::isNumberString(rest) ? rest : QString();
}

QHash<QString, int64_t> shownTimes()
{
    MyLearnWordStates shown;
    shown.notShown = false;
    const auto rows = AppUtil::getSysDataDb().getLearnWords2({}, {}, {}, {}, shown, false, 0);
    const int64_t wordColumn = rows->getColumnNumber(u"word_code"_s);
    const int64_t shownColumn = rows->getColumnNumber(u"displayed_datetime"_s);
    QHash<QString, int64_t> times;
    for (int64_t row = 0; row < rows->getRowCount(); ++row) {
        const auto word = rows->getStringValueAt(row, wordColumn);
        const auto when = MyUtilDate::covertStringToInstallDateTime(rows->getStringValueAt(row, shownColumn));
        if (word && when)
            times.insert(*word, when->millisecondsSinceEpoch());
    }
    return times;
}

} // namespace

void MyImageDownload::deleteUnnecessaryImageCache()
{
    const QString folder = MyDbUtil::getImageCachePath();
    const QStringList names = File_::list(folder);
    if (names.size() < cacheTrimThreshold)
        return;
    std::vector<CachedPicture> pictures;
    for (const QString &name : names)
        if (const QString word = pictureWordCode(name); !word.isEmpty())
            pictures.push_back({name, word, File_::lastModifiedCompat(folder + u'/' + name)});
    if (pictures.size() <= size_t(cacheKeptPictures))
        return;
    const QHash<QString, int64_t> shown = shownTimes();
    for (CachedPicture &picture : pictures)
        picture.timeMs = shown.value(picture.wordCode, picture.timeMs);
    std::sort(pictures.begin(), pictures.end(), [](const CachedPicture &a, const CachedPicture &b) {
        return a.timeMs != b.timeMs ? a.timeMs < b.timeMs : a.wordCode < b.wordCode;
    });
    const size_t surplus = pictures.size() - size_t(cacheKeptPictures);
    for (size_t i = 0; i < surplus; ++i)
        File_::deleteCompat(folder + u'/' + pictures[i].name);
}
