#pragma once

#include "db/MySysDataDbSQL.h"
#include "util/Date.h"

#include <QString>

#include <cstdint>
#include <optional>

class MyDataStore;

// One news message as the web site sends it and the table "blog" keeps it.
class MyBlog {
public:
    int64_t id = 0;
    // The key by which a re-sent message finds its stored row.
    QString code;
    QString title, subtitle, text;
    std::optional<Date> receivedDate, validToDate;
    bool notified = false, read = false, visible = true;
    // A message without a start never pops up; without an end it may pop up at any later time.
    std::optional<Date> popupFromDate, popupToDate;
    // Whole days since the first installation / the first start of this version before it may pop
    // up; 0 sets no condition.
    int64_t popupDaysFromInstall = 0, popupDaysFromLastInstall = 0;

    // From a row of MySysDataDbSQL::getBlogs; a stored date that cannot be read is reported and
    // left empty.
    void fill(const MyDataStore &table, int64_t row);
    MySysDataDbSQL::BlogValues values() const;
    // Sets the field an element of the server text names ("title", "popup_from_datetime" ...);
    // any other name sets nothing.
    void setField(const QString &name, const QString &value);

    // "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss"; throws MyFormatError for another text.
    static std::optional<Date> readDate(const QString &text);
    // "true", "t", "yes", "y", "1" in any case.
    static bool readFlag(const QString &text);
};
