#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

class MyModule;
class MyStopInterface;

// Fetches one module archive into the data folder and installs its module files in the databases
// folder. It reports its steps to the download page and looks at the page's stop flag between
// steps and after each unpacked entry; a page that went away counts as stopped.
class MyDownloadTask {
public:
    MyDownloadTask(std::weak_ptr<MyStopInterface> downloadDialog, std::shared_ptr<MyModule> module);

    // Any failure is reported in the error box; success tells the outcome.
    QCoro::Task<> run();
    // Writes the archive to tempZipFileName as it arrives; a failure raises an error.
    QCoro::Task<bool> download(QString url);
    // Installs the module files of the archive, each written to the temporary folder and renamed
    // over its target, so a failure leaves the old file in place.
    void unzipAndMove(const QString &archiveFile, const QString &tempFolder, const QString &targetFolder);
    // The "DOWNLOAD" or "UNZIP" report.
    void publishProgress(const QString &kind);

    // An address with its own scheme (http:// or https://, any case) is fetched as it stands.
    static bool isAbsoluteUrl(const QString &url);
    // The address fetched for a catalogue's download address.
    static QString archiveUrl(const QString &downloadUrl);
    // The name the download counter is told: the last part of a relative address, else all of it.
    static QString countedFileName(const QString &downloadUrl);

    QString dbPath;
    QString tempPath;
    QString tempZipFileName;
    QString unzipFileName;
    bool success = false;

private:
    bool isStopped() const;
    void report(const QString &kind, const QString &state, const QString &detail) const;
    QCoro::Task<> countDownload(const QString &downloadUrl);

    std::weak_ptr<MyStopInterface> m_dialog;
    std::shared_ptr<MyModule> m_module;
};
