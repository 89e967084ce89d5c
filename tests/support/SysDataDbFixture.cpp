#include "support/SysDataDbFixture.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "support/FixedEnvironment.h"
#include "util/MyUtil.h"

void SysDataDbFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_environment = &installFixedEnvironment();
    m_environment->setHomeFolder(m_dir.path());
    m_environment->setDownloadsFolder(std::nullopt);
    MyDbUtil::resetPaths();
    AppUtil::closeSysDataDb();
    MyUtil::forgetHostNames();
}

void SysDataDbFixture::TearDown()
{
    AppUtil::closeSysDataDb();
    MyUtil::forgetHostNames();
}

QString SysDataDbFixture::sysDataDbPath() const { return MyDbUtil::getConfigSysDataDbPath(); }

std::optional<QString> SysDataDbFixture::storedProperty(const QString &name)
{
    return AppUtil::getSysDataDb().getProperty(name);
}
