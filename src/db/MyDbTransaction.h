#pragma once

class MyDbSQL;

// One transaction of a database around work that may turn the event loop between its steps:
// begun by the constructor, rolled back by the destructor unless committed, so work that stops,
// fails or is dropped half-way leaves the database as it was.
class MyDbTransaction {
public:
    explicit MyDbTransaction(MyDbSQL &db);
    ~MyDbTransaction();
    MyDbTransaction(const MyDbTransaction &) = delete;
    MyDbTransaction &operator=(const MyDbTransaction &) = delete;

    void commit();

private:
    MyDbSQL &m_db;
    bool m_committed = false;
};
