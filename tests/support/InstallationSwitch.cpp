#include "support/InstallationSwitch.h"

#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "support/FixedEnvironment.h"
#include "support/ProgramKeeps.h"

#include <QDir>

InstallationSwitch::InstallationSwitch(int installations) : m_environment(&installFixedEnvironment())
{
    for (int i = 0; i < installations; ++i) {
        m_homes.push_back(m_dir.filePath(QStringLiteral("installation-%1").arg(i)));
        QDir().mkpath(m_homes.back());
    }
    m_environment->setDownloadsFolder(std::nullopt);
}

void InstallationSwitch::use(int installation)
{
    AppUtil::closeSysDataDb();
    MyDbUtil::resetRegistry();
    MyDbUtil::resetPaths();
    forgetWhatTheProgramKeeps();
    m_environment->setHomeFolder(m_homes[size_t(installation)]);
    m_current = installation;
}
