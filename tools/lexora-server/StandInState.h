#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

struct sqlite3;

// The stand-in server's SQLite file: the record of every request, the faults to inject, and the
// tables each conversation family keeps. Every statement binds its values; none is pasted into SQL.
class StandInState {
public:
    using SqlValue = std::variant<std::nullptr_t, int64_t, QString>;
    using Row = std::vector<std::optional<QString>>;

    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Opens or creates the file; throws Error.
    explicit StandInState(const QString &path);
    ~StandInState();
    StandInState(const StandInState &) = delete;
    StandInState &operator=(const StandInState &) = delete;

    // One statement with its values bound in order; throws Error.
    void exec(const QString &sql, std::initializer_list<SqlValue> values = {});
    // The rows of one query, every cell as text or none.
    std::vector<Row> rows(const QString &sql, std::initializer_list<SqlValue> values = {});
    // Runs the work in one transaction, rolled back when it throws.
    void inTransaction(const std::function<void()> &work);
    int64_t lastInsertId() const;

private:
    sqlite3 *m_db = nullptr;
};
