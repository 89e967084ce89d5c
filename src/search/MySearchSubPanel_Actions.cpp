// The actions on a hit of the search page: adding the word to the target own list or removing
// it, playing one side of the word or of its examples, and copying its texts.

#include "search/MySearchSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchResultExpandableAdapter.h"
#include "search/MySearchSubPanel_searchAddToCustomCategory2_MyCategoryChooserInterface.h"
#include "search/MySearchSubPanel_searchAddToCustomCategory_MyCategoryChooserInterface.h"
#include "uiutil/MyAlert.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Text = MySearchSubPanel::Text;

namespace {

constexpr qsizetype copyLabelLength = 30;

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

const QString &custom() { return MySearchDataStore::CUSTOM; }

// Each text's recording where voices hold one for its position, else the text to speak.
void queueTexts(MyVector<Value> &items, const MyWordData::Texts &texts, const MyWordData::Sounds &voices,
                const QString &speech)
{
    for (qsizetype i = 0; texts && i < texts->size(); ++i) {
        const bool recorded = voices && i < voices->size() && voices->elementAt(i).kind() == Value::Kind::Bytes;
        items.add(recorded ? voices->elementAt(i) : Value(speech + texts->elementAt(i)));
    }
}

// The items of one side; without recordings every item is speech.
MyVector<Value> sideItems(MyWordData &word, bool english, bool example, bool recorded, const QString &speech)
{
    const auto voices = [recorded](const MyWordData::Sounds &sounds) {
        return recorded ? sounds : MyWordData::Sounds();
    };
    MyVector<Value> items;
    if (example)
        queueTexts(items, english ? word.enExampleV : word.huExampleV,
                   voices(english ? word.enExampleMp3V : word.huExampleMp3V), speech);
    else if (!english)
        queueTexts(items, word.huWordV, voices(word.huWordMp3V), speech);
    else {
        MyVector<Value> recording;
        if (recorded && word.enWordMp3)
            recording.add(Value(*word.enWordMp3));
        queueTexts(items, MyVector<QString>{word.enWord.value_or(QString())}, recording, speech);
    }
    return items;
}

void copyToClipboard(const QString &text)
{
    SpecUtil::clipboardCopy(text);
    MyUtil::myToast(tr(u"Ok"_s));
}

} // namespace

// --- adding and removing

void MySearchSubPanel::searchAddImageButtonClicked(int64_t row)
{
    searchAddToCustomCategory(mySearchResultExpandableAdapter->sourceDS->getWordData(row)->wordCode);
}

void MySearchSubPanel::searchAddToCustomCategory(const Text &wordCode)
{
    const auto lists = MyUtilString::isEmptyText(searchCategoryToAdd)
                           ? nullptr
                           : db().getLearnCategories(custom(), searchCategoryToAdd);
    if (!lists || lists->getRowCount() == 0) {
        MyLearnUtil::categoryCustomChooser(
            wordCode, std::nullopt, std::nullopt,
            std::make_shared<MySearchSubPanel_searchAddToCustomCategory_MyCategoryChooserInterface>());
        return;
    }
    searchAddToCustomCategory2(searchCategoryToAdd, lists->getStringValueAt(0, u"name"_s), wordCode);
}

void MySearchSubPanel::searchAddToCustomCategory2(const Text &categoryCode, const Text &categoryName,
                                                  const Text &wordCode)
{
    MyWordData word(wordCode);
    word.initTextWord();
    word.initTextToVector();
    const Text en = word.enWord;
    const Text hu = word.huWord;
    Text member;
    if (db().getLearnCategoryDetailCount(custom(), categoryCode, wordCode) > 0)
        member = wordCode;
    else if (!MyLearnUtil::isNumericWordCode(Value(wordCode)) && !MyLearnUtil::isCustomGeneratedCode(wordCode))
        if (const Text generated = MyLearnUtil::generateWordCode(en, hu);
            generated && db().getLearnCategoryDetailCount(custom(), categoryCode, generated) > 0)
            member = generated;
    if (!member) {
        AppUIUtil::openSearchAddToCustomCategorySubPanel(
            std::make_shared<MySearchSubPanel_searchAddToCustomCategory2_MyCategoryChooserInterface>(categoryCode,
                                                                                                      categoryName),
            categoryCode, wordCode, en, hu);
        return;
    }
    const QString question = MyUtilString::plainForMarkup(tr(u"Are_you_sure_you_want_to_delete_this_item_"_s) + u" ("_s
                                                          + en.value_or(QString()) + u'/' + hu.value_or(QString())
                                                          + u')');
    MyUtil::msgYesNo(QString(), question, [this, categoryCode, categoryName, member, en, hu] {
        MyUtil::runReportingErrors([&] {
            MyLearnUtil::addToCustomCategory(categoryCode, categoryName, member, en, hu, std::nullopt, std::nullopt);
            mainPanel.mustRefreshAll();
        });
    }, nullptr);
}

// --- playing

void MySearchSubPanel::enSearchWordTextViewClicked(int64_t row)
{
    const auto &table = mySearchResultExpandableAdapter->sourceDS;
    playWord(table->getWordData(row)->wordCode, true, table->getValueAt2(row, MySearchDataStore::IS_EXAMPLE).toBool());
}

void MySearchSubPanel::huSearchWordTextViewClicked(int64_t row)
{
    const auto &table = mySearchResultExpandableAdapter->sourceDS;
    playWord(table->getWordData(row)->wordCode, false, table->getValueAt2(row, MySearchDataStore::IS_EXAMPLE).toBool());
}

void MySearchSubPanel::playWord(const Text &wordCode, bool english, bool example)
{
    MyLearnUtil::reinitSpeakTTSWithErrorMsg();
    auto word = std::make_shared<MyWordData>(wordCode);
    word->initSearch(std::nullopt, std::nullopt);
    playMp3->operationV.removeAllElements();
    const bool recorded = word->initAudio();
    if (!recorded)
        word->initForSpeach();
    const QString speech = MyLearnUtil::getSpeakStr(english ? u"en"_s : u"hu"_s);
    const MyVector<Value> items = sideItems(*word, english, example, recorded, speech);
    bool spoken = false;
    for (const Value &item : items) {
        spoken = spoken || item.isText();
        playMp3->operationV.add(item);
    }
    playMp3->startAndPlayNext();
    if (spoken)
        MyUtil::myToast(tr(u"Speech_generator"_s));
}

// --- copying

QString MySearchSubPanel::getWord(const Text &wordCode, bool english, bool example)
{
    MyWordData word(wordCode);
    word.initSearch(std::nullopt, std::nullopt);
    word.initForSpeach();
    const Text text = english ? (example ? word.enExample : word.enWord) : (example ? word.huExample : word.huWord);
    return MyUtilString::trim(MyUtilString::htmlToPlain(text.value_or(QString())));
}

void MySearchSubPanel::operationChooser(const Text &wordCode, bool example)
{
    const QString english = getWord(wordCode, true, example);
    const QString hungarian = getWord(wordCode, false, example);
    const QString copy = tr(u"Copy"_s) + u": "_s;
    MyAlert alert(tr(u"Please_select_an_operation"_s));
    alert.addButtonWithImage(copy + english.left(copyLabelLength), [english] { copyToClipboard(english); });
    for (const QString &meaning : MyWordData::tokenizeNumberedText(hungarian, true))
        alert.addButtonWithImage(copy + meaning, [meaning] { copyToClipboard(meaning); });
    alert.addCancelButton();
    alert.show();
}
