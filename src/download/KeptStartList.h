#pragma once

#include "download/StartList.h"
#include "util/Date.h"
#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

// The start-list steps of a server list whose last start list lives in three settings instead of
// a site row (the news and the recommendations): "<prefix>_REFRESH_LAST_XML", "..._DATETIME" and
// "..._PRGVERSION". Unlike the catalogue, only the parts whose date changed are fetched again.
class KeptStartList {
public:
    struct Names {
        QString partTag;       // the element of a part in the start list
        QString settingPrefix; // "RECOMM", "BLOG"
        QString startError;    // a start list without "<source"
        QString partError;     // a part without "<source"
    };

    KeptStartList(QString startUrl, Names names);

    // Refreshed today with this program version.
    bool isTodayFreshed() const;
    // Full while the last refresh was made by another program version (or none was made).
    bool isFullRefreshDue() const;
    std::optional<Date> getRefreshDate() const;
    QString getRefreshLastXML() const;
    QString getRefreshPrgVersion() const;

    // Fetches the start list when no part is known yet and marks the parts that changed since the
    // kept start list (all of them when the refresh is full); true when any did.
    QCoro::Task<bool> fillStartUrlRefreshValues(bool all);
    QCoro::Task<> downloadStartUrl();
    void importStartUrl(const QString &text, MyVector<QString> &urls, StartList::Dates &dates) const;
    QString getStartUrlXML(const MyVector<QString> &urls, const StartList::Dates &dates) const;
    // The changed parts in start-list order, each after a line break; counts them in fetchedCount.
    QCoro::Task<QString> downloadChangedParts();
    // Every part of the start list was fetched.
    bool fetchedAll() const { return fetchedCount >= urlV.size(); }
    // The three settings of a completed refresh.
    void refreshProperty() const;

    QString startUrl;
    MyVector<QString> urlV;
    StartList::Dates dateV;
    std::vector<bool> refreshV;
    qsizetype fetchedCount = 0;

private:
    QString key(const char *suffix) const;

    Names m_names;
};
