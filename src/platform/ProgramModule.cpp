#include "platform/ProgramModule.h"

#include "util/MyException.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <algorithm>
#include <map>
#include <utility>

namespace {

QString &folderSlot()
{
    static QString folder;
    return folder;
}

} // namespace

ProgramModule::ProgramModule(QString fileName, QString kind, QString off)
    : m_fileName(std::move(fileName)), m_kind(std::move(kind)), m_off(std::move(off))
{
}

QString ProgramModule::filePath() const
{
    const QString &folder = folderSlot();
    return (folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + u'/' + m_fileName;
}

std::vector<QFunctionPointer> ProgramModule::entries(std::initializer_list<const char *> names) const
{
    // Resolved once per module file: each module is asked for the same entries.
    static std::map<QString, std::vector<QFunctionPointer>> loaded;
    const QString path = filePath();
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    if (!QFileInfo(path).isFile())
        throw MyStateError(QStringLiteral("The %1 module %2 is missing: %3").arg(m_kind, path, m_off));
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load())
        throw MyStateError(QStringLiteral("The %1 module could not be loaded: %2").arg(m_kind, library.errorString()));
    std::vector<QFunctionPointer> resolved;
    for (const char *name : names)
        resolved.push_back(library.resolve(name));
    if (std::find(resolved.begin(), resolved.end(), nullptr) != resolved.end())
        throw MyStateError(QStringLiteral("The %1 module %2 is not the program's own").arg(m_kind, path));
    return loaded.emplace(path, std::move(resolved)).first->second;
}

void ProgramModule::setFolder(const QString &folder) { folderSlot() = folder; }
