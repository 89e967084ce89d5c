#pragma once

#include "DictdText.h"

#include "prgutil/MyDbUtil.h"
#include "support/SysDataDbFixture.h"
#include "util/TableFileWriter.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>

#include <utility>

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every file below the folder, hidden ones included, with its bytes.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "<folder>");
    }
    return files;
}

// "make" has six numbered meanings, "apple" one, "give up" is two words, "o`clock" holds the
// source's apostrophe, "op" stands twice, and the source's "û" stands for "ű". The description
// entry comes first, as in the packaged dictionaries.
inline const QList<std::pair<QString, QString>> &fixtureEntries()
{
    static const QList<std::pair<QString, QString>> entries = {
        {QStringLiteral("00databaseinfo"), QStringLiteral("Test dictionary\nGPL\n")},
        {QStringLiteral("apple"), QStringLiteral("apple /\u02c8ap\u0259l/\nalma\n")},
        {QStringLiteral("give up"), QStringLiteral("give up /\u0261\u02c8\u026av \u02c8\u028cp/\n1. abbahagy\n2. felad\n")},
        {QStringLiteral("make"), QStringLiteral("make /m\u02c8e\u026ak/\n1. gy\u00e1rtm\u00e1ny\n2. \u00e1ramk\u00f6r "
                                                "z\u00e1r\u00e1sa\n3. k\u00e9sz\u00edtm\u00e9ny\n4. fajta\n5. kivitel\n"
                                                "6. m\u00e1rka\n")},
        {QStringLiteral("oclock"), QStringLiteral("o`clock /\u0259kl\u02c8\u0252k/\n\u00f3ra\n")},
        {QStringLiteral("op"), QStringLiteral("op /\u02c8\u0252p/\n1. optikai\n2. m\u00fbt\u00e9t\n")},
        {QStringLiteral("op"), QStringLiteral("op /\u02c8\u0252p/\nm\u00fbvelet\n")},
    };
    return entries;
}

// A data folder whose databases folder takes the files the test makes.
class DemoDataFixture : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        MyDbUtil::resetRegistry();
        databases = MyDbUtil::getDatabasePath();
        ASSERT_TRUE(QDir().mkpath(databases));
    }
    void TearDown() override
    {
        MyDbUtil::resetRegistry();
        SysDataDbFixture::TearDown();
    }
    QString install(const QString &name, const QList<TableFileWriter::Table> &tables)
    {
        const QString path = databases + u'/' + name;
        TableFileWriter::writeFile(tables, path);
        MyDbUtil::resetRegistry();
        return path;
    }

    QString databases;
};
