#pragma once

#include <QString>

#include <optional>

// The base of every database the program opens: the SQLite databases (MyDbSQL) and the read-only
// module files. Its accessors read named parameters through each kind's own getDbParameter.
class MyDb {
public:
    virtual ~MyDb();

    // A named parameter of the database; null when it is not stored.
    virtual std::optional<QString> getDbParameter(const QString &name) = 0;

    // The schema version ("STRU_VERSION"), "1.0" when none is stored; cached.
    QString getStruVersion();
    void initStruVersion() { m_struVersion.reset(); }

    // The module code of a module file: its "DICT_TYPE" parameter.
    virtual std::optional<QString> getDbModuleCode();
    std::optional<QString> getModuleCode() { return getDbModuleCode(); }
    // The display name in the UI language, else the plain one, else ""; the first answer stays.
    QString getModuleName();
    QString getModuleVersion();
    QString getLanguage();
    std::optional<QString> getLicenseText();
    QString getModuleMinimumAndroidProgramVersion();

    const QString &getFilePath() const { return m_filePath; }

protected:
    explicit MyDb(QString filePath);

private:
    // The first stored parameter among the names, or null.
    std::optional<QString> firstParameter(std::initializer_list<QString> names);
    // The name followed by "_" and the UI language code in upper case.
    static QString withLanguage(const QString &name);

    std::optional<QString> m_struVersion;
    std::optional<QString> m_moduleName;
    QString m_filePath;
};
