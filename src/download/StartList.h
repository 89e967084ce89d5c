#pragma once

#include "util/Date.h"
#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

// The steps that every server list of online content (the module catalogue, the news, the
// recommendations) shares: a start list names the part files with a date each; the start list of
// the last refresh is kept, and a part counts as changed when it is new or its date differs.
class StartList {
public:
    using Dates = MyVector<std::optional<Date>>;

    // The reply to a list address; a reply without "<source" is a server fault and raises
    // errorText.
    static QCoro::Task<QString> fetch(QString url, QString errorText);
    // Appends the parts (each start tag of that name: its "url" and "date" attributes) of a
    // start-list text. A part without a date is dated today at midnight; a date in neither
    // stored form raises a format error.
    static void read(const QString &text, const QString &tagName, MyVector<QString> &urlV, Dates &dateV);
    // The start list as it is kept: every value written so that read gives it back unchanged.
    // startUrl adds the attribute "start_url" to every part when given.
    static QString write(const MyVector<QString> &urlV, const Dates &dateV, const QString &tagName,
                         const std::optional<QString> &startUrl);
    // Every part marked changed, then unmarked where the kept start list has the same address
    // (its first occurrence) with an equal date; true when any part is still changed.
    static bool markChanged(const MyVector<QString> &urlV, const Dates &dateV, const std::optional<QString> &keptText,
                            const QString &tagName, std::vector<bool> &refreshV);
    // The date of a part without one.
    static Date today();
};
