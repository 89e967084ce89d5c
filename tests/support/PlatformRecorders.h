#pragma once

#include "platform/Clipboard.h"
#include "platform/DateTimePicker.h"
#include "platform/FilePicker.h"
#include "platform/ProcessExit.h"
#include "platform/Share.h"
#include "platform/UrlLauncher.h"

#include <QList>
#include <QUrl>

// Recording stand-ins for the desktop services; each install function puts one in the registry.

class RecordingUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return succeeds;
    }
    QList<QUrl> opened;
    bool succeeds = true;
};

class RecordingShare : public Share {
public:
    struct Shared {
        QStringList paths;
        QString subject;
        QString text;
    };
    void shareFiles(const QStringList &paths, const QString &subject, const QString &text) override;
    QList<Shared> shared;
    bool fails = false;
};

class RecordingClipboard : public Clipboard {
public:
    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

class RecordingProcessExit : public ProcessExit {
public:
    void exit(int code) override { codes.append(code); }
    QList<int> codes;
};

// Answers every choice with the file set here (nothing: given up) and counts the choices.
class RecordingFilePicker : public FilePicker {
public:
    QCoro::Task<std::optional<QString>> pickOneFile() override
    {
        ++choices;
        co_return answer;
    }
    std::optional<QString> answer;
    int choices = 0;
};

// Answers each day and time choice with the value set here (nothing: given up) and keeps what it
// was offered.
class RecordingDateTimePicker : public DateTimePicker {
public:
    struct DateOffer {
        QDate first, initial, last;
    };
    QCoro::Task<std::optional<QDate>> pickDate(QDate first, QDate initial, QDate last) override
    {
        dateOffers.append({first, initial, last});
        co_return dateAnswer;
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override
    {
        timeOffers.append(initial);
        co_return timeAnswer;
    }
    std::optional<QDate> dateAnswer;
    std::optional<QTime> timeAnswer;
    QList<DateOffer> dateOffers;
    QList<QTime> timeOffers;
};

RecordingUrlLauncher &installRecordingUrlLauncher();
RecordingShare &installRecordingShare();
RecordingClipboard &installRecordingClipboard();
RecordingProcessExit &installRecordingProcessExit();
RecordingFilePicker &installRecordingFilePicker();
RecordingDateTimePicker &installRecordingDateTimePicker();
