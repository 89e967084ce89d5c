#pragma once

#include "edit/MyCategoryEditDataStore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <optional>
#include <utility>

class MyStopInterface;

// The rows of an own-list text file: one row per line, the word to study and its meaning in the
// first two fields. The separator of the whole text is the tab when its first 500 characters hold
// one, else ";". Comment lines (first field beginning "#") and lines of fewer than two fields are
// skipped; BEL characters go, lines and fields are trimmed, and a field in double quotes loses
// them (a separator inside them still separates). Lines end at a line feed only.
//
// The file is read as a stream, and the rows are kept in the editor's compact row table, so a big
// file costs little more than its own size. Bytes that are no UTF-8 text (NUL bytes, UTF-16,
// mostly control characters) and more rows than a list holds are refused with a format error.
class MyCategoryEditTextImport {
public:
    using Row = std::pair<QString, QString>;

    static constexpr qsizetype separatorProbeLength = 500;
    // The rows one own list holds. The editor's list scrolls by pixel in a range of 2^31: at a
    // million rows every row stays reachable while rows average up to 2,147 pixels, far more
    // than a word row of long, wrapped texts measures.
    static constexpr int64_t maxListRows = 1'000'000;
    // The bytes read in one step of appendFile, between two turns of the event loop.
    static constexpr qsizetype readStepBytes = 1 << 20;
    // The bytes decoded at a time: a small piece keeps the decoded text small.
    static constexpr qsizetype readPieceBytes = 1 << 16;

    // what names the source in messages; rowsAlready rows are in the list before the import.
    explicit MyCategoryEditTextImport(QString what, int64_t rowsAlready = 0, int64_t rowLimit = maxListRows);

    // The next bytes of the source, then the end of it.
    void feed(QByteArrayView bytes);
    void finish();

    int64_t rowCount() const { return m_rows.getRowCount(); }
    Row row(int64_t index) const;

    static QChar separatorOf(const QString &text);
    static QList<Row> readRows(const QString &text);
    // Reads the file in steps, letting the event loop run between them, then appends its rows to
    // the table. Nothing is appended when the file is refused or the owner stops the work. True
    // when the rows were appended.
    static QCoro::Task<bool> appendFile(QString path, MyCategoryEditDataStore &table, MyStopInterface &owner);

private:
    void takeLines(bool atEnd);
    void takeLine(QStringView line);
    void checkBytes(QByteArrayView bytes);
    void refuseNoText() const;
    void countControls(QStringView text);

    QString m_what;
    int64_t m_rowsAlready;
    int64_t m_rowLimit;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_pending;  // decoded text not yet split into lines
    std::optional<QChar> m_separator;
    int64_t m_line = 0;
    int64_t m_byteOffset = 0;
    int64_t m_nuls[2] = {0, 0};  // at even and at odd offsets
    QByteArray m_tail;           // the last bytes read
    int64_t m_chars = 0;
    int64_t m_controls = 0;
    MyCategoryEditDataStore m_rows;
};
