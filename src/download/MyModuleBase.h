#pragma once

#include "util/Date.h"

#include <QString>

#include <cstdint>
#include <optional>

// The catalogue fields of one downloadable module. Texts that the catalogue may leave out are
// optional; the others start as the empty text.
class MyModuleBase {
public:
    using Text = std::optional<QString>;

    QString moduleCode;
    QString moduleShortName;
    Text moduleShortNameHu;
    QString title;
    Text titleHu;
    Text version;
    Text minimumProgramVersion;
    QString htmlDescription;
    QString htmlDescriptionHu;
    QString language;
    Text downloadUrl;
    Text downloadSize;
    std::optional<Date> fileDate;
    Text fileSize;
    std::optional<Date> moduleDate;
    // Ties a word-list module to its audio and picture packs.
    Text groupCode;
    int64_t recommended = 0;
    int64_t downloadOrder = 0;
    Text topic;
    Text author;
    Text publisher;
    Text christiangroup;
    Text smallImageUrl;
    Text largeImageUrl;

    // Megabytes of a size text such as "12 MB"; 0 when absent or not a number ("12 KB", "1,5").
    static double getMB(const Text &size);
};
