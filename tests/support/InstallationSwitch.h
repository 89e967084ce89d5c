#pragma once

#include <QString>
#include <QTemporaryDir>

#include <vector>

class FixedEnvironment;

// Several installations of the program in one test process, each with its own home folder, so
// its own data folder and system database. use() lets the process leave the current one as a
// program that ends would (the database closed, the module registry, every found folder and
// name and what the program keeps class-wide forgotten) and start on the other.
class InstallationSwitch {
public:
    explicit InstallationSwitch(int installations);

    void use(int installation);
    int current() const { return m_current; }
    const QString &home(int installation) const { return m_homes[size_t(installation)]; }

private:
    QTemporaryDir m_dir;
    std::vector<QString> m_homes;
    FixedEnvironment *m_environment = nullptr;
    int m_current = -1;
};
