#pragma once

#include "lexora-server/StandInFamily.h"
#include "lexora-server/StandInServer.h"

#include <QDateTime>
#include <QString>

#include <optional>

class StandInRequest;

// The module archives: the files DIR/modules/*, each served under "modules/<name>" as it lies on
// disk (read as the connection takes it), and the download counter ("code=downloads.php"), whose
// request is recorded with its file name. A folder of archives without a catalogue of its own
// makes one (archiveCatalogue): per archive its module file's code as code and title, its type,
// the archive's date, address and size, and as group the code up to its first "_", so that a
// pack "A1_AUDIO.audx" belongs to the word list "A1.wl".
class ModuleArchiveConversations : public StandInFamily {
public:
    static constexpr const char *archivesPath = "/modules/";
    static constexpr const char *folderName = "modules";
    static constexpr const char *counterCode = "downloads.php";

    explicit ModuleArchiveConversations(StandInServer &server) : m_server(server) {}
    void addRoutes(StandInRoutes &routes) override;

    // The catalogue part made from the archives of dataDir, none when there are none.
    static std::optional<QString> archiveCatalogue(const QString &dataDir);
    // The newest archive's modification time; invalid without archives.
    static QDateTime archivesDate(const QString &dataDir);

private:
    StandInServer::Reply archive(const StandInRequest &request) const;

    StandInServer &m_server;
};
