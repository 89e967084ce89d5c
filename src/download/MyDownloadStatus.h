#pragma once

#include "download/MyModule.h"
#include "util/MyVector.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

class MyDownloadSite;

// What one site's catalogue still has to download, compared with the module files in the
// databases folder, in megabytes per group code: "MIN" all word lists, "" all dictionaries, a
// word-list module's code its audio and picture packs. A snapshot made at construction; the
// chooser adds the learner's choices before the download reads the modules to fetch.
class MyDownloadStatus {
public:
    using Code = std::optional<QString>;
    using Sizes = std::map<Code, double>;

    explicit MyDownloadStatus(const std::shared_ptr<MyDownloadSite> &site);

    double needToDownloadSize(const Code &code) const;
    double needToRefreshSize(const Code &code) const;
    // Without a code: whether anything at all is to be downloaded.
    bool isNeedToDownload(const Code &code = std::nullopt) const;
    bool isNeedToRefresh(const Code &code) const;
    // Everything to fetch for the code exists already and is only out of date.
    bool isNeedOnlyRefresh(const Code &code) const;
    // A download that declining does not pass over: something of "MIN" or of the code is missing.
    bool mustDownload(const Code &code) const;
    // The packs of modules other than the courses.
    double needToDownloadSizeNotA1A2B1B2TOURECON() const;
    bool isNeedToDownloadNotA1A2B1B2TOURECON() const;
    void setCanDownload(const Code &code, bool choice) { canDownloadMap[code] = choice; }

    // "wl", "audx", "imgx" or "wdic"; any other text is a type nothing here handles.
    static QString getModuleRealType(const std::shared_ptr<MyModule> &record);
    // The code a record's size counts under; none for a pack whose group has no word list.
    Code getAssociatedModuleCode(const std::shared_ptr<MyModule> &record) const;

    Sizes downloadSizeWlMap, downloadSizePackMap, downloadSizeDictMap;
    Sizes refreshSizeWlMap, refreshSizePackMap, refreshSizeDictMap;
    std::map<Code, QString> groupModuleCodeMap;
    MyVector<std::shared_ptr<MyModule>> toDownloadModuleV;
    // A code without an entry counts as chosen.
    std::map<Code, bool> canDownloadMap;

private:
    void count(const std::shared_ptr<MyModule> &record, const QString &realType, const QString &folder);
    static double sizeOf(const Sizes &wl, const Sizes &pack, const Sizes &dict, const Code &code);
};
