#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct zip;

// A module archive as it came from the server, read with libzip straight from its file, one entry
// at a time, so an archive of any size takes little memory. Its entries come from outside: only a
// regular file with a plain name and a module file's extension is ever installed.
class ModuleArchive {
public:
    struct Entry {
        int64_t index = 0;
        QString name;
        bool regularFile = false;
    };

    // Throws a damaged-file error when the file is no readable ZIP archive (an error page).
    explicit ModuleArchive(const QString &path);
    ~ModuleArchive();
    ModuleArchive(const ModuleArchive &) = delete;
    ModuleArchive &operator=(const ModuleArchive &) = delete;

    const std::vector<Entry> &entries() const { return m_entries; }
    // Writes the entry's bytes to target, replacing what is there; throws on a damaged entry or a
    // failed write.
    void extract(const Entry &entry, const QString &target) const;

    // ".wl", ".audx", ".imgx" or ".wdic" (exact case) after a plain file name.
    static bool isModuleFileName(const QString &name);
    // What the entry installs as: a regular file with a module file's plain name.
    static bool isInstallable(const Entry &entry) { return entry.regularFile && isModuleFileName(entry.name); }

private:
    QString m_path;
    zip *m_archive = nullptr;
    std::vector<Entry> m_entries;
};
