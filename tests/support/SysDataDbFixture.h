#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

class FixedEnvironment;

// A test never asks the code under test for its expected value: which box is right, which card
// pairs with which, what a counter or a search should show comes from the fixture that made the
// data, never from the page or object being checked. Screen tests built on this fixture press
// the real controls, and wait for the effect they check, within a bound.

// A test whose data folder is a fresh temporary folder: the system database of AppUtil lives in
// it and is closed again after the test.
class SysDataDbFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Where AppUtil::getSysDataDb keeps the file; its folder need not exist yet.
    QString sysDataDbPath() const;
    // A path of that name in the temporary folder.
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }
    FixedEnvironment &environment() { return *m_environment; }
    // The property of that name as the system database holds it now.
    static std::optional<QString> storedProperty(const QString &name);

private:
    QTemporaryDir m_dir;
    FixedEnvironment *m_environment = nullptr;
};
