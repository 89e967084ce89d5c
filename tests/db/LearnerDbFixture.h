#pragma once

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/SettableClock.h"
#include "support/SysDataDbFixture.h"
#include "util/Date.h"
#include "util/MyDataStore.h"

#include <QString>
#include <QStringList>

#include <array>

// A fresh system database on a clock that stands still at 2024-05-01 10:00:00 local time, with
// small builders for learning rows, lists and entries.
class LearnerDbFixture : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        clock = &installSettableClock(Date::fromDateAndTime(2024, 5, 1, 10, 0, 0).microsecondsSinceEpoch());
        db = &AppUtil::getSysDataDb();
    }

    void setClock(int hour, int minute, int second, int millisecond = 0, int day = 1)
    {
        clock->setMicroseconds(
            Date::fromDateAndTime(2024, 5, day, hour, minute, second, millisecond).microsecondsSinceEpoch());
    }

    // An own word with a fresh learning row, held by each of the given lists ("MODULE/LIST").
    void addWord(const QString &wordCode, const QStringList &lists = {})
    {
        db->setLearnWord(wordCode, Date());
        for (const QString &list : lists)
            addEntry(list, wordCode);
    }
    void addEntry(const QString &list, const QString &wordCode, const QString &subcategory = QString())
    {
        const QStringList parts = list.split(u'/');
        db->setLearnCategoryDetail(parts[0], parts[1], wordCode, 1,
                                   subcategory.isEmpty() ? MySysDataDbSQL::Text() : MySysDataDbSQL::Text(subcategory),
                                   0, 0);
    }

    // known, checked, example_checked of a list (-1 each when it has no row).
    std::array<int64_t, 3> counters(const QString &list)
    {
        const QStringList parts = list.split(u'/');
        const auto rows = db->getLearnCategories(parts[0], parts[1]);
        if (rows->getRowCount() == 0)
            return {-1, -1, -1};
        return {*rows->getLongValueAt(0, QStringLiteral("known")), *rows->getLongValueAt(0, QStringLiteral("checked")),
                *rows->getLongValueAt(0, QStringLiteral("example_checked"))};
    }

    MyDataStorePtr wordRow(const QString &wordCode) { return db->getLearnWords(wordCode); }
    QString cell(const MyDataStorePtr &rows, const char *column, int64_t row = 0)
    {
        return rows->getStringValueAt(row, QString::fromLatin1(column)).value_or(QStringLiteral("<null>"));
    }
    QStringList texts(const QString &sql)
    {
        QStringList out;
        const auto rows = db->query(sql, {3});
        for (int64_t row = 0; row < rows->getRowCount(); ++row)
            out.append(rows->getStringValueAt2(row, 0).value_or(QStringLiteral("<null>")));
        return out;
    }
    int64_t scalar(const QString &sql) { return db->query(sql, {1})->getLongValueAt2(0, 0).value_or(-1); }

    SettableClock *clock = nullptr;
    MySysDataDbSQL *db = nullptr;
};
