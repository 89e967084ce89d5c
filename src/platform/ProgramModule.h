#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <vector>

// One of the program's module files, which carry the parts that pull in large libraries (sound,
// network) so start-up does not load them. A module is looked for only in the program's own
// folder, never the current folder or a search path, and is loaded on first use; it then stays
// for the program's life, as the objects made from it may. A module that is missing, cannot be
// loaded or lacks an entry raises an error naming it.
class ProgramModule {
public:
    // kind names the module in its errors ("sound"); off says what does not work without it.
    ProgramModule(QString fileName, QString kind, QString off);

    QString filePath() const;
    // The module's entries, in the order of the names.
    std::vector<QFunctionPointer> entries(std::initializer_list<const char *> names) const;

    // Tests load the built modules from the folder they were built in; empty: the program's folder.
    static void setFolder(const QString &folder);

private:
    QString m_fileName;
    QString m_kind;
    QString m_off;
};
