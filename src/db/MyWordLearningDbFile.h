#pragma once

#include "db/MyDbFile.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyDataStore;

// One open module file: a word-list module (".wl"), a dictionary (".wdic"), an audio pack
// (".audx") or a picture pack (".imgx"). Its tables are filed by their DATASTORE_TYPE and read on
// demand; lookups are binary searches, so each keyed table must be sorted by its key.
class MyWordLearningDbFile : public MyDbFile {
public:
    // Opens every table of the file; raises the reader's error for a damaged file.
    explicit MyWordLearningDbFile(const QString &path);
    ~MyWordLearningDbFile() override;

    void open(const QString &path);
    void openNext(const std::shared_ptr<MyDataStore> &table);

    // The "DICT_TYPE" parameter, cached once found.
    std::optional<QString> getDictModuleCode();
    std::optional<QString> getDbModuleCode() override { return getDictModuleCode(); }

    // Row numbers, or -1 when nothing matches (nearest: the insertion point instead).
    int64_t getWordCodeRowID(const QString &wordCode);
    int64_t getWordIndexRowID(const QString &text, bool nearest);
    int64_t getCategoryCodeRowID(const QString &categoryCode);
    // -1 also when the file has no such table.
    int64_t getAudioRowID(const QString &wordCode, const QString &wordType);
    int64_t getImageRowID(const QString &wordCode, const QString &imageType);

    // Cells of the word table; null for a null cell, an error for an absent column.
    std::optional<QString> getWordCode(int64_t row);
    std::optional<QString> getEn(int64_t row);
    std::optional<QString> getBr(int64_t row);
    std::optional<QString> getHu(int64_t row);
    std::optional<QString> getEnExample(int64_t row);
    std::optional<QString> getBrExample(int64_t row);
    std::optional<QString> getHuExample(int64_t row);
    // Pack names come from a downloaded file: only a plain file name is given out, else null.
    std::optional<QString> getAudioFileName(int64_t row);
    std::optional<QString> getImageFileName(int64_t row);

    static std::optional<QString> withoutAccents(const std::optional<QString> &text);
    static QString withoutAccents(const QString &text);
    // The letter without its accent: the fold withoutAccents makes, one letter at a time.
    static char16_t withoutAccent(char16_t c);

    void close() override;

    // Kept by the dictionary search for this open file (its in-memory word index); close drops it.
    std::shared_ptr<void> searchIndex;
    // The build of that index while it runs; dropping it stops the build and waits for it.
    std::shared_ptr<void> searchIndexBuild;

    const std::shared_ptr<MyDataStore> &englishWordTable() const { return m_englishWord; }
    const std::shared_ptr<MyDataStore> &englishWordIndexTable() const { return m_englishWordIndex; }
    const std::shared_ptr<MyDataStore> &englishCategoryTable() const { return m_englishCategory; }
    const std::shared_ptr<MyDataStore> &englishCategoryDetailTable() const { return m_englishCategoryDetail; }
    const std::shared_ptr<MyDataStore> &englishAudioTable() const { return m_englishAudio; }
    const std::shared_ptr<MyDataStore> &englishAudioMp3Table() const { return m_englishAudioMp3; }
    const std::shared_ptr<MyDataStore> &englishImageTable() const { return m_englishImage; }
    const std::shared_ptr<MyDataStore> &englishImageContentTable() const { return m_englishImageContent; }

private:
    std::optional<QString> wordCell(int64_t row, int64_t column) const;
    std::optional<QString> packName(int64_t row, int64_t column) const;
    const MyDataStore &requireTable(const std::shared_ptr<MyDataStore> &table, const char *type) const;
    // Tells the learner and fails the read: the file is not as the program's module files are.
    [[noreturn]] void damagedModule(const QString &what) const;
    bool wordCodesInOrder(const MyDataStore &words);

    std::optional<QString> m_moduleCode;
    std::optional<bool> m_wordCodesInOrder;  // checked on the first word lookup
    std::shared_ptr<MyDataStore> m_englishWord;
    std::shared_ptr<MyDataStore> m_englishWordIndex;
    std::shared_ptr<MyDataStore> m_englishCategory;
    std::shared_ptr<MyDataStore> m_englishCategoryDetail;
    std::shared_ptr<MyDataStore> m_englishCategoryDetailIndex;
    std::shared_ptr<MyDataStore> m_englishAudio;
    std::shared_ptr<MyDataStore> m_englishAudioMp3;
    std::shared_ptr<MyDataStore> m_englishImage;
    std::shared_ptr<MyDataStore> m_englishImageContent;

    int64_t m_wordCodeColumn = -1;
    int64_t m_audioFileNameColumn = -1;
    int64_t m_imageFileNameColumn = -1;
    int64_t m_usWordColumn = -1;
    int64_t m_brWordColumn = -1;
    int64_t m_huWordColumn = -1;
    int64_t m_usExampleColumn = -1;
    int64_t m_brExampleColumn = -1;
    int64_t m_huExampleColumn = -1;
};

using MyWordLearningDbFilePtr = std::shared_ptr<MyWordLearningDbFile>;
