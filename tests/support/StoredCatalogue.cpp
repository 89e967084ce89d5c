#include "support/StoredCatalogue.h"

#include "db/MySysDataDbSQL.h"
#include "download/MyModule.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "util/MyUtilDate.h"

#include <QDir>
#include <QFileInfo>

void storeCatalogueOfTheInstalledFiles()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const Date longAgo = *MyUtilDate::getInstallDateTime(QStringLiteral("2000-01-01 08:00:00"));
    const int64_t siteId = db.setDownload(-1, MyHomePageUtil::getMyWWWHomePage(),
                                          QStringLiteral("<source>\n</source>\n"), longAgo);
    QStringList files = QDir(MyDbUtil::getDatabasePath())
                            .entryList({QStringLiteral("*.wl"), QStringLiteral("*.wdic"), QStringLiteral("*.audx"),
                                        QStringLiteral("*.imgx")},
                                       QDir::Files, QDir::Name);
    if (files.isEmpty())
        files << QStringLiteral("NOTE.note");
    for (const QString &file : files) {
        const QFileInfo info(file);
        MyModule module(info.completeBaseName());
        module.title = module.moduleCode;
        module.type = info.suffix();
        module.groupCode = module.moduleCode.section(u'_', 0, 0);
        module.downloadUrl = module.moduleCode + QStringLiteral(".zip");
        module.downloadSize = QStringLiteral("1 MB");
        db.setDownloadDetail2(siteId, -1,
                              {module.moduleCode, module.language, module.type, std::nullopt, std::nullopt,
                               module.getModuleXML(), std::nullopt, longAgo});
    }
}
