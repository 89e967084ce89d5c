// Every drawing that a resource file of the program lists can be read once the assets are
// registered, so no page misses a picture of its own resource file.

#include "uiutilandroid/ImageSource.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(ResourceFiles, EveryListedDrawingCanBeRead)
{
    ImageSource::registerAssets();
    const QDir assets(QStringLiteral(LEXORA_ASSETS_DIR));
    const QStringList resourceFiles = assets.entryList({QStringLiteral("*.qrc")}, QDir::Files);
    ASSERT_GE(resourceFiles.size(), 2);
    const QRegularExpression entry(QStringLiteral("<file>([^<]+)</file>"));
    QStringList missing;
    for (const QString &name : resourceFiles) {
        QFile file(assets.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : entry.globalMatch(text))
            if (!QFile::exists(QStringLiteral(":/") + match.captured(1)))
                missing << name + QStringLiteral(": ") + match.captured(1);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
