#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the header row of an editor list reads and reports: the list's name, description, folder
// name, picture and shared state. The list editor and the downloaded shared list implement it.
class MyCategoryEditHeaderLayoutInterface {
public:
    using Text = std::optional<QString>;

    virtual ~MyCategoryEditHeaderLayoutInterface() = default;

    virtual Text getCategoryHeaderName() = 0;
    virtual Text getCategoryHeaderDescription() = 0;
    virtual Text getCategoryHeaderFolderName() = 0;
    // The bytes of a picture chosen but not saved yet.
    virtual std::optional<QByteArray> getCategoryHeaderImageTmpData() = 0;
    virtual Text getCategoryHeaderImageUrl() = 0;
    virtual Text getCategoryHeaderImageAuthor() = 0;
    // "Y" for a shared list.
    virtual Text getSharedState() = 0;

    virtual void setCategoryHeaderNameChanged(const Text &name) = 0;
    virtual void setCategoryHeaderDescriptionChanged(const Text &description) = 0;
    virtual void setCategoryHeaderFolderNameChanged(const Text &folderName) = 0;
    virtual void setCategorySharedStateChanged(const Text &shared) = 0;
    // All four absent removes the picture.
    virtual void setCategoryHeaderFileChanged(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                              const Text &imageUrl, const Text &author) = 0;
};
