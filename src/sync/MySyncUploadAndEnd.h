#pragma once

#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QString>

class MySync;

// The picture upload before a synchronisation run and the end request after it. Pictures the
// learner put on own words and lists wait on this computer until they went up: as files in the
// sync picture folder, and as references marked "@@" in list and own-word rows.
class MySyncUploadAndEnd {
public:
    // True when every waiting picture went up (or none waited); false when the server answered
    // an upload with an error, which has then been shown. Pictures sent before it are settled,
    // the rest stay waiting. Connection failures and unreadable files go to the caller.
    static QCoro::Task<bool> syncImageUpload();
    // Sends the end request; its errors are shown and never stop the run.
    static QCoro::Task<> syncEnd(MySync &sync);

private:
    // Sends one picture; false when the reply was an error page or an "ERROR:" line.
    static QCoro::Task<bool> uploadPicture(QString reference, QByteArray bytes);
    static QCoro::Task<bool> uploadWaitingFiles();
    // The marked rows of lists (learncategory) or own words (learnwordext).
    static QCoro::Task<bool> uploadMarkedRows(bool lists);
};
