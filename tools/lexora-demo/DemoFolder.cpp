#include "DemoFolder.h"

#include "DemoCatalogue.h"
#include "DemoModuleBuilder.h"
#include "DictdReader.h"
#include "FrequencyList.h"
#include "ZipArchiveWriter.h"

#include "util/File_.h"
#include "util/MyException.h"
#include "util/TableFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t listSize = 20;
constexpr int64_t starterSize = 1'000;

// The newest of the sources' dates, to the second: the same sources give the same catalogue.
QDateTime sourcesDate(const DemoSources &sources)
{
    QDateTime newest;
    for (const QString &path : {sources.dictdIndex, sources.dictdBody, sources.frequencies}) {
        const QDateTime changed = QFileInfo(path).lastModified();
        newest = newest.isValid() ? std::max(newest, changed) : changed;
    }
    return newest.addMSecs(-newest.time().msec());
}

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.flush())
        throw MyFileSystemError(u"Cannot write "_s + path + u": "_s + file.errorString());
}

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw MyFileSystemError(u"Cannot make the folder "_s + path);
}

class Staging {
public:
    explicit Staging(const QString &folder) : m_folder(folder), m_dir(folder + u"/.building-XXXXXX"_s)
    {
        if (!m_dir.isValid())
            throw MyFileSystemError(u"Cannot make a temporary folder in "_s + folder + u": "_s + m_dir.errorString());
        makeFolder(m_dir.filePath(u"catalogue"_s));
        makeFolder(m_dir.filePath(u"modules"_s));
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    CatalogueRecord archive(const QString &code, const QString &extension, const QByteArray &bytes)
    {
        const QString name = DemoFolder::archiveFile(code);
        ZipArchiveWriter::write(path(name), {{code + extension, bytes}});
        m_made << name;
        CatalogueRecord record;
        record.code = code;
        record.type = extension.mid(1);
        record.downloadUrl = name;
        record.downloadBytes = QFileInfo(path(name)).size();
        record.fileBytes = bytes.size();
        return record;
    }
    void text(const QString &name, const QString &text)
    {
        writeText(path(name), text);
        m_made << name;
    }
    // Each made file replaces its namesake in the folder.
    void publish() const
    {
        for (const QString &name : m_made) {
            makeFolder(QFileInfo(m_folder + u'/' + name).path());
            if (!File_::renameTo(path(name), m_folder + u'/' + name))
                throw MyFileSystemError(u"Cannot move "_s + name + u" into "_s + m_folder);
        }
    }

private:
    QString m_folder;
    QTemporaryDir m_dir;
    QStringList m_made;
};

} // namespace

QString DemoFolder::archiveFile(const QString &moduleCode) { return u"modules/"_s + moduleCode + u".zip"_s; }

DemoSummary DemoFolder::build(const DemoSources &sources, const QString &folder)
{
    const DictdDictionary dictionary = DictdReader::read(sources.dictdIndex, sources.dictdBody);
    const QStringList frequent = FrequencyList::read(sources.frequencies);
    const DemoModuleBuilder builder(dictionary);
    const QByteArray dictionaryBytes = TableFileWriter::write(builder.dictionary());
    const DemoModuleBuilder::Starter starter = builder.starter(frequent, starterSize, listSize);
    const QByteArray starterBytes = TableFileWriter::write(starter.tables);

    DemoSummary summary;
    summary.dictionaryEntries = dictionary.entries.size();
    summary.starterWords = starter.words.size();
    summary.starterLists = (summary.starterWords + listSize - 1) / listSize;
    summary.firstListWords = starter.words.mid(0, listSize);
    const QString words = QString::number(summary.starterWords);
    const QString lists = QString::number(summary.starterLists);

    makeFolder(folder);
    Staging staging(folder);
    const QDateTime date = sourcesDate(sources);

    CatalogueRecord module = staging.archive(DemoModuleBuilder::starterCode, u".wl"_s, starterBytes);
    module.title = u"Starter words: the "_s + words + u" most spoken English words"_s;
    module.titleHu = u"Kezd\u0151 szavak: a leggyakoribb "_s + words + u" angol sz\u00f3"_s;
    module.description = u"<p>The "_s + words + u" English words heard most often in films, in "_s + lists +
                         u" lists of 20, with their Hungarian meanings from the FreeDict English-Hungarian "
                         "dictionary. The words are spoken by the speech engine.</p>"_s;
    module.descriptionHu = u"<p>A filmekben leggyakrabban hallhat\u00f3 "_s + words + u" angol sz\u00f3, "_s +
                           lists + u" list\u00e1ban, magyar jelent\u00e9s\u00fckkel a FreeDict angol-magyar "
                           "sz\u00f3t\u00e1r\u00e1b\u00f3l.</p>"_s;
    module.groupCode = DemoModuleBuilder::starterCode;

    CatalogueRecord dict = staging.archive(DemoModuleBuilder::dictionaryCode, u".wdic"_s, dictionaryBytes);
    dict.title = u"English-Hungarian dictionary (FreeDict), "_s + QString::number(summary.dictionaryEntries) +
                 u" entries"_s;
    dict.titleHu = u"Angol-magyar sz\u00f3t\u00e1r (FreeDict), "_s + QString::number(summary.dictionaryEntries) +
                   u" sz\u00f3cikk"_s;
    dict.description = u"<p>Every entry of the FreeDict English-Hungarian dictionary, for the search.</p>"_s;
    dict.descriptionHu = u"<p>A FreeDict angol-magyar sz\u00f3t\u00e1r minden sz\u00f3cikke a keres\u00e9shez.</p>"_s;

    for (CatalogueRecord *record : {&module, &dict}) {
        record->language = u"en"_s;
        record->moduleDate = date;
    }
    staging.text(catalogueFile, DemoCatalogue::xml({module, dict}));
    staging.publish();
    return summary;
}
