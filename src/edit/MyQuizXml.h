#pragma once

#include "downloadimage/MyImageSearchSelected.h"
#include "util/MyVector.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

class MyWordData;

// One quiz item: a time limit, the code of the word that matches it, and slots 0 (question), 1
// (default good answer) and 2 to 6 (further answers), each with a text, a good flag and a picture.
// It reads and writes its quiz text. A slot is filled when its text or picture reference is.
class MyQuizXml {
public:
    using Text = std::optional<QString>;

    static constexpr int lastSlot = 6;

    MyQuizXml() = default;
    void clear();

    // Adds what the text holds to the record. An empty text makes an ordinary word a quiz item:
    // the English text as question, the Hungarian one as good answer. Without any good slot,
    // slot 1 is good.
    void setQuizXml(const Text &quizXml, const Text &enText, const Text &huText);
    // The text of the filled slots, numbered from 0 without gaps; word_code is found anew first.
    QString getQuizXml();

    Text text(int slot) const;
    bool good(int slot) const;
    bool isFilled(int slot) const;
    void setText(int slot, const Text &text);
    void setGood(int slot, bool good);
    void setImage(int slot, const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl,
                  const Text &author);
    void setRowQuiz(int slot, const Text &text, bool good, const Text &imageUrl, const Text &author);
    Text image_url(int slot) const;
    Text image_author(int slot) const;
    Text image_tmpfilename(int slot) const;
    std::optional<QByteArray> image_tmpdata(int slot) const;

    // The further answers as word records, slots 2 to 6 in order, at most count of them.
    MyVector<std::shared_ptr<MyWordData>> getWrongAnswerV(const Text &wordCode, qsizetype count) const;
    // The answer in that slot as a word record ("<word code>/<slot>", English "*"); null when the
    // slot is empty.
    std::shared_ptr<MyWordData> getMyWordData(const Text &wordCode, int slot) const;

    Text time;
    Text word_code;
    std::map<int, Text> textHashMap;
    std::map<int, bool> goodHashMap;
    std::map<int, MyImageSearchSelected> imageHashMap;

private:
    void initWord_code();
    const MyImageSearchSelected *image(int slot) const;
};
