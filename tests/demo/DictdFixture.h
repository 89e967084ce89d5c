#pragma once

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

#include <zlib.h>

#include <utility>

// A dictd dictionary made by the test: an index of headword, offset and length in Base64 digits,
// and the bodies one after another.
struct DictdText {
    QByteArray index;
    QByteArray body;
};

inline QByteArray dictdNumber(int64_t n)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    do {
        out.prepend(digits[n % 64]);
        n /= 64;
    } while (n > 0);
    return out;
}

inline DictdText dictd(const QList<std::pair<QString, QString>> &entries)
{
    DictdText text;
    for (const auto &[headword, body] : entries) {
        const QByteArray bytes = body.toUtf8();
        text.index += headword.toUtf8() + '\t' + dictdNumber(text.body.size()) + '\t' + dictdNumber(bytes.size()) + '\n';
        text.body += bytes;
    }
    return text;
}

inline QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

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

// Entry 1 has six numbered meanings, "apple" one, "give up" is two words, "o`clock" holds the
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
