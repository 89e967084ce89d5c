#pragma once

#include "download/MyModule.h"
#include "util/MyUtilDate.h"

#include <QStringList>

// A catalogue record as one line of its fields that differ from a new record's, in declaration
// order, so a table row can state the whole result.
inline QString describe(const MyModule &m)
{
    QStringList out;
    const auto text = [&out](const char *name, const std::optional<QString> &value) {
        if (value)
            out << QString::fromLatin1(name) + u'=' + *value;
    };
    const auto plain = [&out](const char *name, const QString &value) {
        if (!value.isEmpty())
            out << QString::fromLatin1(name) + u'=' + value;
    };
    const auto number = [&out](const char *name, int64_t value) {
        if (value != 0)
            out << QString::fromLatin1(name) + u'=' + QString::number(value);
    };
    plain("code", m.moduleCode);
    plain("shortName", m.moduleShortName);
    text("shortNameHu", m.moduleShortNameHu);
    plain("title", m.title);
    text("titleHu", m.titleHu);
    text("version", m.version);
    text("minimum", m.minimumProgramVersion);
    plain("description", m.htmlDescription);
    plain("descriptionHu", m.htmlDescriptionHu);
    plain("language", m.language);
    text("url", m.downloadUrl);
    text("size", m.downloadSize);
    text("fileDate", MyUtilDate::getInstallDateString(m.fileDate));
    text("fileSize", m.fileSize);
    text("moduleDate", MyUtilDate::getInstallDateTimeString(m.moduleDate));
    text("group", m.groupCode);
    number("recommended", m.recommended);
    number("order", m.downloadOrder);
    text("topic", m.topic);
    text("author", m.author);
    text("publisher", m.publisher);
    text("christiangroup", m.christiangroup);
    text("small", m.smallImageUrl);
    text("large", m.largeImageUrl);
    plain("type", m.type);
    if (m.isWithStrong)
        out << QStringLiteral("strong");
    return out.join(u' ');
}
