#pragma once

#include "util/MyObject.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyPicturePacks;
class MyWordLearningDbFile;

// One word as the screens show and play it: a word of a registered module or dictionary, an own
// word of the learner (a "learnwordext" row, module "CUSTOM"), or a quiz or game word built from
// exchanged data. The constructor only finds where the word lives; the init steps load texts,
// cut them into numbered parts, and read sounds and pictures from the module's packs. Each step
// may be repeated and replaces what it loads. Fields not yet loaded are null.
class MyWordData : public MyObject {
public:
    using Text = std::optional<QString>;
    using Texts = std::optional<MyVector<QString>>;
    // Recorded sounds in part order; an entry is bytes or none.
    using Sounds = std::optional<MyVector<Value>>;

    // Raises "Can not find this word: " + code when the word's module lacks it, and the missing
    // files message when its module is not registered. A code no file holds is an own or quiz word.
    explicit MyWordData(const Text &wordCode);

    // Fills wordCode, wordDb and rowId from whichever of them is given.
    void myInit();

    void initFull();
    void initText();
    void initTextWord();
    void initTextExample();
    // False when the word has no module file or its audio pack is missing.
    bool initAudio();
    void initImg();

    Text getEn();
    // The first Hungarian meaning part, or null.
    Text getHu();
    Text getModule_code() const;
    bool isQuizWord() const;
    bool hasImage(qsizetype index = 0) const;
    // Picture bytes or a picture address; none when there is no such entry.
    Value getImage(qsizetype index) const;
    void addImage(const QString &address);

    // How many pictures the word's module has for it (0 to 9), without building a record.
    static int getImageCount(const Text &wordCode);
    // The same, reading the picture packs through those a longer load keeps open.
    static int getImageCount(const Text &wordCode, MyPicturePacks &packs);
    // The value itself when it is a record, else a fully loaded record of that word code.
    static std::shared_ptr<MyWordData> toMyWordData(const Value &value);
    // A record of exchanged quiz or game data; the picture may be an address or bytes.
    static std::shared_ptr<MyWordData> fromQuiz(const Text &wordCode, const Text &enText, const Text &huText,
                                                const Value &picture, const Text &quizXml);

    // --- word texts: numbered parts, example pairs, bold marking, speech

    // Parts numbered "1." to "9."; a text without a leading number is one part.
    static MyVector<QString> tokenizeNumberedText(const Text &text, bool removeNumbers);
    // Without one trailing "," and then one trailing ";".
    static QString getWordWitoutEndingColons(const QString &text);
    static QString getWordWithoutStartingNumbers(const QString &text, bool withSpace);
    static void removeStartingNumbers(MyVector<QString> &list, bool withSpace);
    static QString getWordWithoutBraces(const QString &text);
    static QString getWordWithoutSquareBrackets(const QString &text);
    static QString getWordForSpeach(const QString &text);

    void initTextToVector();
    void initForSpeach();
    void initHighlight(bool wordToo, const QString &enTerm, const QString &huTerm);
    void initSearch(const Texts &enTerms, const Texts &huTerms);

    QString toString() const override;

    Text wordCode;
    std::shared_ptr<MyWordLearningDbFile> wordDb;
    int64_t rowId = -1;
    Text brWord;
    Text enWord;
    Text huWord;
    Text brExample;
    Text enExample;
    Text huExample;
    bool withBr = false;
    Texts huWordV;
    Texts huExampleV;
    Texts brExampleV;
    Texts enExampleV;
    std::optional<QByteArray> brWordMp3;
    std::optional<QByteArray> enWordMp3;
    Sounds huWordMp3V;
    Sounds enExampleMp3V;
    Sounds huExampleMp3V;
    // Picture bytes, or the picture address (text) of an own or quiz word.
    std::optional<MyVector<Value>> imageV;
    Text quizXml;

private:
    MyWordData() = default;
    void ensureTextParts();
    void readSounds(MyWordLearningDbFile &pack);
    void readPictures(MyWordLearningDbFile &pack);
    void markOwnWordsInExamples();
};

using MyWordDataPtr = std::shared_ptr<MyWordData>;
