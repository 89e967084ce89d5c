#include "db/MyWordData.h"

#include "db/MyPicturePacks.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/File_.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxParts = 9;

std::optional<QString> withoutStars(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString plain = *text;
    return plain.remove(u'*');
}

// "HU_WORD" for the first part, "HU_WORD2" to "HU_WORD9" for the others.
QString partType(const QString &type, int part) { return part == 1 ? type : type + QString::number(part); }

int partLimit(const MyWordData::Texts &parts) { return int(std::min<qsizetype>(maxParts, parts ? parts->size() : 0)); }

// The table of a pack that a lookup found a row for; a pack without it is damaged.
const MyDataStore &packTable(const std::shared_ptr<MyDataStore> &table, const MyWordLearningDbFile &pack,
                             const QString &type)
{
    if (!table)
        throw MyException(u"The pack has no "_s + type + u" table: "_s + pack.getFilePath());
    return *table;
}

std::optional<QString> existingFile(const QString &path)
{
    return File_::existsCompat(path) ? std::optional<QString>(path) : std::nullopt;
}

std::optional<QString> audioPackPath(MyWordLearningDbFile &db, int64_t row)
{
    const auto name = db.getAudioFileName(row);
    return name ? existingFile(MyDbUtil::getAudioFileName(*name)) : std::nullopt;
}

// Named by the word table's IMAGE_FILENAME column when it has one, else after the audio pack;
// the file may be missing.
std::optional<QString> picturePackName(MyWordLearningDbFile &db, int64_t row)
{
    std::optional<QString> name;
    if (db.englishWordTable()->getColumnNumber(u"IMAGE_FILENAME"_s) != -1) {
        name = db.getImageFileName(row);
    } else if (const auto audio = db.getAudioFileName(row)) {
        name = *audio + u"_img"_s;
    }
    return name ? std::optional<QString>(MyDbUtil::getImageFileName(*name)) : std::nullopt;
}

std::optional<QString> picturePackPath(MyWordLearningDbFile &db, int64_t row)
{
    const auto path = picturePackName(db, row);
    return path ? existingFile(*path) : std::nullopt;
}

// The picture at a row of the pack's picture index; none when it is missing or empty.
std::optional<QByteArray> pictureAt(MyWordLearningDbFile &pack, int64_t row)
{
    const Value img =
        packTable(pack.englishImageContentTable(), pack, u"ENGLISHIMAGECONTENT"_s).getValueAt(row, u"IMG"_s);
    if (img.kind() != Value::Kind::Bytes || img.toBytes().isEmpty())
        return std::nullopt;
    return img.toBytes();
}

// The first own-word row of the code, or null.
std::shared_ptr<MyDataStore> ownWordRow(const std::optional<QString> &wordCode)
{
    auto rows = AppUtil::getSysDataDb().getLearnWordExts(wordCode);
    return rows && rows->getRowCount() > 0 ? rows : nullptr;
}

} // namespace

MyWordData::MyWordData(const Text &code) : wordCode(code) { myInit(); }

QString MyWordData::toString() const { return wordCode.value_or(QString()); }

void MyWordData::myInit()
{
    Text moduleCode = wordDb ? wordDb->getDbModuleCode() : std::nullopt;
    if (MyUtilString::isEmptyText(wordCode) && wordDb && rowId != -1)
        wordCode = wordDb->getWordCode(rowId);
    if (MyUtilString::isEmptyText(moduleCode) && !MyUtilString::isEmptyText(wordCode))
        moduleCode = MyLearnUtil::getDbFileWordModuleCode(wordCode, true);
    if (!wordDb && !MyUtilString::isEmptyText(moduleCode)) {
        wordDb = MyDbUtil::getWordDb(moduleCode);
        if (!wordDb)
            throw MyException(MyUtil::fordit2(u"No_files_are_downloaded_for_the_selected_module_"_s) + u" ("_s
                              + *moduleCode + u'/' + wordCode.value_or(QString()) + u')');
    }
    if (rowId == -1 && wordDb && !MyUtilString::isEmptyText(wordCode)) {
        rowId = wordDb->getWordCodeRowID(*wordCode);
        if (rowId == -1)
            throw MyException(u"Can not find this word: "_s + *wordCode);
    }
}

void MyWordData::initFull()
{
    initText();
    initTextToVector();
    markOwnWordsInExamples();
    initAudio();
    initImg();
}

void MyWordData::initText()
{
    initTextWord();
    initTextExample();
}

void MyWordData::initTextWord()
{
    if (wordDb) {
        enWord = wordDb->getEn(rowId);
        brWord = wordDb->getBr(rowId);
        huWord = wordDb->getHu(rowId);
        quizXml = std::nullopt;
    } else if (const auto own = ownWordRow(wordCode)) {
        enWord = own->getStringValueAt(0, u"word1"_s);
        brWord = QString();
        huWord = own->getStringValueAt(0, u"word2"_s);
        quizXml = own->getStringValueAt(0, u"quiz_xml"_s);
    }
    if (MyUtilString::isEmptyText(enWord))
        enWord = brWord;
    else if (withBr && !MyUtilString::isEmptyText(brWord))
        enWord = *enWord + u"<br><small>(Br: "_s + *brWord + u")</small>"_s;
    enWord = withoutStars(enWord);
    brWord = withoutStars(brWord);
    huWord = withoutStars(huWord);
}

void MyWordData::initTextExample()
{
    if (!wordDb)
        return;
    brExample = withoutStars(wordDb->getBrExample(rowId));
    enExample = withoutStars(wordDb->getEnExample(rowId));
    huExample = withoutStars(wordDb->getHuExample(rowId));
}

void MyWordData::ensureTextParts()
{
    if (huWordV)
        return;
    if (!huWord)
        initText();
    initTextToVector();
}

bool MyWordData::initAudio()
{
    enWordMp3.reset();
    brWordMp3.reset();
    huWordMp3V.emplace();
    enExampleMp3V.emplace();
    huExampleMp3V.emplace();
    if (!wordDb)
        return false;
    ensureTextParts();
    const auto path = audioPackPath(*wordDb, rowId);
    if (!path)
        return false;
    MyWordLearningDbFile pack(*path);
    readSounds(pack);
    pack.close();
    return true;
}

void MyWordData::readSounds(MyWordLearningDbFile &pack)
{
    const QString code = wordCode.value_or(QString());
    const auto soundAt = [&pack](int64_t row) {
        return packTable(pack.englishAudioMp3Table(), pack, u"ENGLISHAUDIOMP3"_s).getValueAt(row, u"MP3"_s);
    };
    const auto single = [&](const QString &type, std::optional<QByteArray> &into) {
        const int64_t row = pack.getAudioRowID(code, type);
        if (row == -1)
            return;
        const Value sound = soundAt(row);
        into = sound.kind() == Value::Kind::Bytes ? std::optional<QByteArray>(sound.toBytes()) : std::nullopt;
    };
    const auto parts = [&](const QString &type, int limit, MyVector<Value> &into) {
        for (int part = 1; part <= limit; ++part) {
            const int64_t row = pack.getAudioRowID(code, partType(type, part));
            if (row == -1)
                return;
            into.add(soundAt(row));
        }
    };
    single(u"US_WORD"_s, enWordMp3);
    single(u"BR_WORD"_s, brWordMp3);
    parts(u"HU_WORD"_s, partLimit(huWordV), *huWordMp3V);
    parts(u"HU_EXAMPLE"_s, partLimit(huExampleV), *huExampleMp3V);
    parts(u"US_EXAMPLE"_s, partLimit(huExampleV), *enExampleMp3V);
}

void MyWordData::initImg()
{
    imageV.emplace();
    ensureTextParts();
    if (wordDb && rowId != -1) {
        const auto path = picturePackPath(*wordDb, rowId);
        if (!path)
            return;
        MyWordLearningDbFile pack(*path);
        readPictures(pack);
        pack.close();
    } else if (const auto own = ownWordRow(wordCode)) {
        const auto address = own->getStringValueAt(0, u"image_url"_s);
        if (!MyUtilString::isEmptyText(address))
            imageV->add(Value(*address));
    }
}

void MyWordData::readPictures(MyWordLearningDbFile &pack)
{
    const QString code = wordCode.value_or(QString());
    for (int part = 1; part <= partLimit(huWordV); ++part) {
        const int64_t row = pack.getImageRowID(code, partType(u"IMAGE"_s, part));
        if (row == -1)
            return;
        const auto picture = pictureAt(pack, row);
        if (!picture)
            return;
        imageV->add(Value(*picture));
    }
}

int MyWordData::getImageCount(const Text &code)
{
    MyPicturePacks packs;
    return getImageCount(code, packs);
}

int MyWordData::getImageCount(const Text &code, MyPicturePacks &packs)
{
    const Text moduleCode = MyLearnUtil::getDbFileWordModuleCode(code, false);
    if (MyUtilString::isEmptyText(moduleCode))
        return 0;
    const auto db = MyDbUtil::getWordDb(moduleCode);
    if (!db)
        return 0;
    const int64_t row = db->getWordCodeRowID(*code);
    if (row == -1)
        return 0;
    const auto path = picturePackName(*db, row);
    MyWordLearningDbFile *pack = path ? packs.pack(*path) : nullptr;
    if (!pack)
        return 0;
    int count = 0;
    while (count < maxParts && pack->getImageRowID(*code, partType(u"IMAGE"_s, count + 1)) != -1)
        ++count;
    return count;
}

MyWordData::Text MyWordData::getEn()
{
    if (!enWord)
        initText();
    return enWord;
}

MyWordData::Text MyWordData::getHu()
{
    ensureTextParts();
    return huWordV->empty() ? std::nullopt : Text(huWordV->get(0));
}

MyWordData::Text MyWordData::getModule_code() const { return wordDb ? wordDb->getDbModuleCode() : std::nullopt; }

bool MyWordData::isQuizWord() const { return !MyUtilString::isEmptyText(quizXml); }

bool MyWordData::hasImage(qsizetype index) const { return imageV && imageV->size() > index; }

Value MyWordData::getImage(qsizetype index) const
{
    return hasImage(index) && index >= 0 ? imageV->get(index) : Value();
}

void MyWordData::addImage(const QString &address)
{
    if (!imageV)
        imageV.emplace();
    imageV->add(Value(address));
}

std::shared_ptr<MyWordData> MyWordData::toMyWordData(const Value &value)
{
    if (auto record = value.as<MyWordData>())
        return record;
    auto record = std::make_shared<MyWordData>(value.isNull() ? Text() : Text(value.toString()));
    record->initFull();
    return record;
}

std::shared_ptr<MyWordData> MyWordData::fromQuiz(const Text &code, const Text &enText, const Text &huText,
                                                 const Value &picture, const Text &xml)
{
    std::shared_ptr<MyWordData> record(new MyWordData());
    record->withBr = true;
    record->rowId = -1;
    record->wordCode = code;
    record->enWord = enText;
    record->huWord = huText;
    record->quizXml = xml;
    record->imageV.emplace();
    if (!picture.isNull() && !(picture.isText() && picture.toText().isEmpty()))
        record->imageV->add(picture);
    record->initTextToVector();
    record->initAudio();
    return record;
}
