#include "db/MyDbTransaction.h"

#include "db/MyDbSQL.h"

MyDbTransaction::MyDbTransaction(MyDbSQL &db) : m_db(db) { m_db.beginTransaction(); }

MyDbTransaction::~MyDbTransaction()
{
    if (!m_committed)
        m_db.rollbackTransaction();
}

void MyDbTransaction::commit()
{
    // A commit that fails leaves the transaction to the destructor's rollback.
    m_db.commitTransaction();
    m_committed = true;
}
