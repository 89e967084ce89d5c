#pragma once

#include <QString>

#include <exception>

// The program's own failures carry an English message; their text form is "Exception: " + message.
// The platform kinds below keep the platform's own wording in their text form. Every exception
// records the stack where it was made, for the error log.
class MyException : public std::exception {
public:
    explicit MyException(QString message);
    ~MyException() override;

    const QString &message() const { return m_message; }
    const QString &stackTrace() const { return m_stackTrace; }
    virtual QString toString() const;
    const char *what() const noexcept override;

    // The stack of the caller, in the form the exceptions record.
    static QString currentStackTrace();

protected:
    MyException(QString message, QString prefix);

private:
    QString m_message;
    QString m_prefix;
    QString m_stackTrace;
    QByteArray m_what;
};

// An index or count outside its allowed range.
class MyRangeError : public MyException {
public:
    explicit MyRangeError(QString message) : MyException(std::move(message), QStringLiteral("RangeError: ")) {}
};

// A value of the wrong kind, or an operation not allowed in the object's state.
class MyStateError : public MyException {
public:
    explicit MyStateError(QString message) : MyException(std::move(message), QStringLiteral("Bad state: ")) {}
};

// Text or bytes that do not have the expected format.
class MyFormatError : public MyException {
public:
    explicit MyFormatError(QString message)
        : MyException(std::move(message), QStringLiteral("FormatException: ")) {}
};

class MyFileSystemError : public MyException {
public:
    explicit MyFileSystemError(QString message)
        : MyException(std::move(message), QStringLiteral("FileSystemException: ")) {}
};

class MySqliteError : public MyException {
public:
    // code: SQLite's result code, 0 when none is known.
    explicit MySqliteError(QString message, int code = 0)
        : MyException(std::move(message), QStringLiteral("SqliteException: ")), m_code(code) {}

    int code() const { return m_code; }
    // The file is no database or a damaged one (SQLITE_CORRUPT, SQLITE_NOTADB).
    bool isDamagedFile() const { return (m_code & 0xff) == 11 || (m_code & 0xff) == 26; }

private:
    int m_code;
};

// A file of the program's own that is damaged, so the program cannot use it: what the learner
// can do about it is to put it aside.
class MyDamagedFileError : public MyException {
public:
    MyDamagedFileError(QString message, QString path) : MyException(std::move(message)), m_path(std::move(path)) {}
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// A table file the program cannot read as it was written (a module, a dictionary or a pack):
// the learner is told once, by the module's name, to download it again.
class MyDamagedTableError : public MyFormatError {
public:
    MyDamagedTableError(QString message, QString path) : MyFormatError(std::move(message)), m_path(std::move(path)) {}
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// Network input/output failure: the only kind the HTTP helper retries.
class MyIoException : public MyException {
public:
    explicit MyIoException(QString message)
        : MyException(std::move(message), QStringLiteral("IOException: ")) {}
};
