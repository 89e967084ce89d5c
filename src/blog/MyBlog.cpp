#include "blog/MyBlog.h"

#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;

std::optional<Date> MyBlog::readDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.size() == 10 ? MyUtilDate::getInstallDate(trimmed) : MyUtilDate::getInstallDateTime(trimmed);
}

bool MyBlog::readFlag(const QString &text)
{
    static const QStringList yes{u"true"_s, u"t"_s, u"yes"_s, u"y"_s, u"1"_s};
    return yes.contains(text.trimmed(), Qt::CaseInsensitive);
}

void MyBlog::fill(const MyDataStore &table, int64_t row)
{
    const auto text = [&](const QString &column) { return table.getStringValueAt(row, column).value_or(QString()); };
    const auto date = [&](const QString &column) -> std::optional<Date> {
        try {
            return readDate(text(column));
        } catch (...) {
            MyUtil::msgError(std::current_exception());
            return std::nullopt;
        }
    };
    const auto flag = [&](const QString &column, bool whenEmpty) {
        const QString value = text(column);
        return value.isEmpty() ? whenEmpty : readFlag(value);
    };
    id = table.getLongValueAt(row, u"id"_s).value_or(0);
    code = text(u"code"_s);
    title = text(u"title"_s);
    subtitle = text(u"subtitle"_s);
    this->text = text(u"text"_s);
    receivedDate = date(u"received_datetime"_s);
    validToDate = date(u"valid_to_datetime"_s);
    notified = flag(u"is_notified"_s, false);
    read = flag(u"is_read"_s, false);
    visible = flag(u"is_visible"_s, true);
    popupFromDate = date(u"popup_from_datetime"_s);
    popupToDate = date(u"popup_to_datetime"_s);
    popupDaysFromInstall = table.getLongValueAt(row, u"popup_days_from_install"_s).value_or(0);
    popupDaysFromLastInstall = table.getLongValueAt(row, u"popup_days_from_last_install"_s).value_or(0);
}

MySysDataDbSQL::BlogValues MyBlog::values() const
{
    MySysDataDbSQL::BlogValues v;
    v.code = code;
    v.title = title;
    v.subtitle = subtitle;
    v.text = text;
    v.receivedDate = receivedDate;
    v.validToDate = validToDate;
    v.notified = notified;
    v.read = read;
    v.visible = visible;
    v.popupFromDate = popupFromDate;
    v.popupToDate = popupToDate;
    v.popupDaysFromInstall = popupDaysFromInstall;
    v.popupDaysFromLastInstall = popupDaysFromLastInstall;
    return v;
}

void MyBlog::setField(const QString &name, const QString &value)
{
    // A date the server wrote in another form sets no date.
    const auto date = [&]() -> std::optional<Date> {
        try {
            return readDate(value);
        } catch (const MyFormatError &) {
            return std::nullopt;
        }
    };
    if (name == u"code")
        code = value;
    else if (name == u"title")
        title = value;
    else if (name == u"subtitle")
        subtitle = value;
    else if (name == u"text")
        text = value;
    else if (name == u"valid_to_datetime")
        validToDate = date();
    else if (name == u"is_visible")
        visible = readFlag(value);
    else if (name == u"popup_from_datetime")
        popupFromDate = date();
    else if (name == u"popup_to_datetime")
        popupToDate = date();
    else if (name == u"popup_days_from_install")
        popupDaysFromInstall = value.trimmed().toLongLong();
    else if (name == u"popup_days_from_last_install")
        popupDaysFromLastInstall = value.trimmed().toLongLong();
}
