#pragma once

#include "lexora-server/StandInFamily.h"

class StandInServer;

// The synchronisation of the sync server ("index.php", code "prgsync": CONNECT, DELETE_UPLOAD,
// UPLOAD, DOWNLOAD), its end request "sync/searchinit.php", the picture upload
// "sync/imageupload.php" and the uploaded pictures under "syncimages/".
//
// CONNECT admits an account whose "pwbc" is one of the hashes the account requests kept, gives a
// new device its dev_id, raises the account's server_up_id and opens a session named by that
// number and a fresh random text; the later requests of the run name the session. Rows are kept
// per account by short table and key text, with their values read from the SQL literals of the
// records and kept as values, the upload number of the session that sent them and its device;
// a deletion keeps its key columns, so it goes out with them. DOWNLOAD hands a device, in passes,
// what other devices sent after its dev_up_id ("-2": everything; "-3" first deletes the account's
// rows and answers dev_up_id with the new server_up_id).
//
// Tests steer it through the state file: a row of sync_ask (email, what) with what "full_upload"
// or "ask_for_delete" puts that element into the account's next CONNECT reply; the setting
// "pass_size" of sync_setting (name, value) sets the rows per DOWNLOAD pass (500).
class SyncConversations : public StandInFamily {
public:
    explicit SyncConversations(StandInServer &server);
    void addRoutes(StandInRoutes &routes) override;

private:
    StandInServer &m_server;
};
