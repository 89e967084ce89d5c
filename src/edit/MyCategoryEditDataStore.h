#pragma once

#include "util/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The row table of the list editor (and of a downloaded shared list): one row per word or quiz
// item, with the picture chosen for it that is not saved yet. Rows start with every cell empty.
//
// A list can hold a million rows, so a row is kept compact: its word, meaning, word code and
// original word code stand one after the other as UTF-8 in blocks of text shared by the rows, its
// order number inline; the other twelve cells (pictures, quiz text, subcategory) get storage only
// once one of them holds a value. Blocks of a fixed size grow without copying what they hold.
class MyCategoryEditDataStore {
public:
    // The column numbers, in table order.
    enum Column : int64_t {
        WORD_CODE,
        ORDER_NUM,
        WORD1,
        WORD2,
        WORD1_SEARCH,
        WORD2_SEARCH,
        SOURCE,
        MODIFY_DATE,
        ORIG_WORD_CODE,
        SUBCATEGORY_CODE,
        IMAGE_TMPFILENAME,
        IMAGE_TMPDATA,
        IMAGE_URL,
        IMAGE_AUTHOR,
        IMAGE_TMP_IS_EDITED,
        QUIZ_XML,
    };
    static constexpr int64_t columnCount = QUIZ_XML + 1;

    MyCategoryEditDataStore();
    ~MyCategoryEditDataStore();
    MyCategoryEditDataStore(const MyCategoryEditDataStore &) = delete;
    MyCategoryEditDataStore &operator=(const MyCategoryEditDataStore &) = delete;

    int64_t getRowCount() const { return int64_t(m_rows.size()); }
    int64_t addRowWithNulls();
    // A row of a word and its meaning, every other cell empty.
    void addWordRow(QStringView word, QStringView meaning);
    void removeRow(int64_t row);
    // Moves every row of other to the end of this table; other is left empty.
    void takeRows(MyCategoryEditDataStore &other);
    // Rows in the order of their order numbers, rows without one first; equal ones keep their order.
    void sortByOrderNum();

    // The cell as it was set; none for an empty cell.
    Value value(int64_t row, Column column) const;
    // A text cell; none for an empty cell.
    std::optional<QString> text(int64_t row, Column column) const;
    std::optional<QByteArray> bytes(int64_t row, Column column) const;
    void set(int64_t row, Column column, const Value &value);

private:
    // The columns whose texts stand in the blocks, in the order they stand there.
    static constexpr Column inlineTexts[] = {WORD1, WORD2, WORD_CODE, ORIG_WORD_CODE};
    static constexpr int inlineCount = 4;
    using OtherCells = std::array<Value, columnCount>;

    struct Row {
        uint64_t at = 0;                    // where the row's texts start: block << 32 | offset
        uint32_t length[inlineCount] = {};  // their UTF-8 lengths, one after the other
        int32_t orderNum = 0;
        uint8_t flags = 0;                  // the Flag bits
        std::unique_ptr<OtherCells> other;  // the remaining cells, and cells of an unusual kind
    };
    enum Flag : uint8_t {
        // Bits 0 to 3: the inline text of that slot is present (not none).
        HasOrderNum = 1 << 4,
        // The original word code is the word code: one text serves both.
        OrigIsCode = 1 << 5,
        // The word code is "W==" word "==" meaning, as an own word's code often is: made up
        // from them when read instead of stored.
        CodeOfTexts = 1 << 6,
    };
    using Texts = std::array<std::optional<QByteArray>, inlineCount>;

    static int slotOf(Column column);
    static qsizetype totalLength(const Row &r);
    const char *textsOf(const Row &r) const;
    // Room for bytes more at the end of the last block, which is made when none has it.
    QByteArray &blockWithRoom(qsizetype bytes);
    uint64_t endOfLastBlock() const;
    Row &rowAt(int64_t row);
    const Row &rowAt(int64_t row) const;
    std::optional<QString> inlineText(const Row &r, int slot) const;
    QByteArray storedText(const Row &r, int slot) const;
    Texts storedTexts(const Row &r) const;
    // The four texts as they read.
    Texts readTexts(const Row &r) const;
    // Stores the four texts, each code that repeats a text of the row as a flag.
    void storeTexts(Row &r, Texts texts);
    // Writes the row's four texts anew at the end of the last block.
    void rewriteTexts(Row &r, const Texts &texts);
    void setInlineText(Row &r, int slot, const std::optional<QString> &text);
    void setOrderNum(Row &r, const Value &value);
    void setOther(Row &r, Column column, const Value &value);
    void forget(const Row &r);
    void compactWhenWasteful();

    std::deque<Row> m_rows;
    std::vector<QByteArray> m_blocks;
    qsizetype m_bytes = 0;   // bytes written into the blocks
    qsizetype m_wasted = 0;  // bytes of them no row refers to any more
};

using MyCategoryEditDataStorePtr = std::shared_ptr<MyCategoryEditDataStore>;
