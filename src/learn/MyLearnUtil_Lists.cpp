// Own lists and word codes: display names, the forms of word and list codes, storing and toggling
// words in own lists, the list chooser, deleting a list and the folder state of the browser.

#include "learn/MyLearnUtil.h"

#include "MyAppMainPanel.h"
#include "edit/MyCategoryNewDialog.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "learn/MyCategoryChooserInterface.h"
#include "learn/MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface.h"
#include "learn/MyLearnUtil_operation_ADD_TO_LIST_MyCategoryChooserInterface.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchDataStore.h"
#include "search/MySearchNow.h"
#include "uiutil/MyAlert.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Text = MyLearnUtil::Text;

namespace {

const QString custom = u"CUSTOM"_s;

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

QString deviceNumber()
{
    return QString::number(MyUtilConvert::stringToInt(Value(db().getProperty(u"DEV_ID"_s, u"0"_s))));
}

constexpr int64_t randomBound = 10'000'000;

QString randomNumber() { return QString::number(MyUtil::getRandomInt(randomBound)); }

// A character that may stand in a code as it is.
bool isPlainCodeCharacter(char16_t c) { return (c >= 32 && c <= 126) || (c >= 160 && c <= 591); }

// A text of a generated code: plain, trimmed, lower-cased, converted.
QString codePart(const Text &text)
{
    QString plain = text.value_or(QString());
    if (plain.contains(u'<'))
        plain = MyUtilString::htmlToPlain(plain);
    return MyLearnUtil::getConvertedGeneratedWord(MyUtilString::trim(plain).toLower());
}

constexpr qsizetype codeMaxLength = 100;
constexpr qsizetype codeCutLength = 90;

// The name in the category table of the open file of the module, or null. The walk stops at the
// first file of that module, found or not.
Text fileCategoryName(const Text &moduleCode, const QString &categoryCode)
{
    for (const auto &file : MyDbUtil::getDbs(true)) {
        if (file->getDbModuleCode() != moduleCode)
            continue;
        const auto &table = file->englishCategoryTable();
        if (!table)
            return std::nullopt;
        const int64_t nameColumn = table->getColumnNumber(u"NAME"_s);
        const int64_t row = file->getCategoryCodeRowID(categoryCode);
        if (row < 0 || nameColumn < 0)
            return std::nullopt;
        return table->getStringValueAt(row, nameColumn);
    }
    return std::nullopt;
}

QString syncKey(const Text &categoryCode, const Text &wordCode)
{
    return custom + u'|' + categoryCode.value_or(QString()) + u'|' + wordCode.value_or(QString());
}

constexpr int64_t matchingHits = 20;

// The exact English hits of the word over modules, dictionaries and own words, in the search's
// order; null when the search could not run.
MySearchDataStorePtr searchHits(const Text &word)
{
    MySearchNow search;
    search.fullInit(MyUtilString::trim(word.value_or(QString())).toLower(), true, true, matchingHits);
    return search.searchDataStore;
}

std::shared_ptr<MyWordData> hitRecord(const MySearchDataStore &hits, int64_t row)
{
    auto record = hits.getWordData(row);
    record->initTextWord();
    return record;
}

// The module word an own word was taken from, as "module|code"; empty when it is none.
Text sourceOf(const Text &word, const Text &meaning)
{
    // Without a module file every hit is an own word, which is no source.
    if (MyDbUtil::getDbs(true).empty())
        return QString();
    const auto record = MyLearnUtil::getSourceWordData(word, meaning);
    if (!record || !record->wordDb)
        return QString();
    return record->getModule_code().value_or(QString()) + u'|' + record->wordCode.value_or(QString());
}

// The code under which a word joins an own list: an own word's, or a module word's; a quiz code
// without its quiz text, or any other code, becomes the own-word code of the texts.
Text codeToAdd(const Text &wordCode, const Text &word, const Text &meaning, const Text &quizXml)
{
    Text code = wordCode;
    if (MyLearnUtil::isCustomGeneratedQuizCode(code) && MyUtilString::isEmptyText(quizXml))
        code.reset();
    if (MyUtilString::isEmptyText(code) || (!MyLearnUtil::isNumericWordCode(Value(code)) && !MyLearnUtil::isCustomGeneratedCode(code)))
        code = MyLearnUtil::generateWordCode(word, meaning, false);
    if (MyUtilString::isEmptyText(code))
        throw MyException(u"A word without a code and without texts cannot be added to a word list"_s);
    return code;
}

void addToList(const Text &categoryCode, const Text &wordCode, const Text &word, const Text &meaning, Text imageUrl,
               Text imageAuthor, const Text &quizXml)
{
    const Text code = codeToAdd(wordCode, word, meaning, quizXml);
    const int64_t orderNum = db().getLearnCategoryDetailCount(custom, categoryCode, std::nullopt) + 1;
    if (MyLearnUtil::isNumericWordCode(Value(code))) {
        // Module words without progress may have no learning row yet (those of modules that are
        // not built in); without one the recalculation would drop the entry as broken.
        if (!db().isLearnWordExists(code))
            db().setLearnWord(code, MyUtil::getTodayNow());
        db().setLearnCategoryDetail(custom, categoryCode, code, orderNum, std::nullopt, 0, 0);
        return;
    }
    if (MyUtilString::isEmptyText(imageUrl)) {
        const auto stored = db().getLearnWordExts(code);
        if (stored && stored->getRowCount() > 0) {
            imageUrl = stored->getStringValueAt(0, u"image_url"_s);
            imageAuthor = stored->getStringValueAt(0, u"image_author"_s);
        }
    }
    MyLearnUtil::saveCustomCategoryItem(categoryCode, orderNum, std::nullopt, code, word, meaning, imageUrl,
                                        imageAuthor, quizXml);
}

void removeFromList(const Text &categoryCode, const Text &wordCode)
{
    db().deleteLearnCategoryDetail(custom, categoryCode, wordCode, true);
    MyLearnUtil::recalculateAllCategories(custom, false);
    db().deleteLearnWordsUnusedCustom();
}

// The list's name is the learner's (or a shared list's) text: shown as it is, never as markup.
QString listToast(const QString &what, const Text &categoryName)
{
    return MyUtil::fordit2(what) + u"<br>"_s + MyUtil::fordit2(u"Word_list"_s) + u": "_s
           + categoryName.value_or(QString()).toHtmlEscaped();
}

void openNewCategoryDialog(const std::shared_ptr<MyCategoryNewDialogInterface> &listener)
{
    SpecUtil::showCustomPanel(std::make_shared<MyCategoryNewDialog>(listener, std::nullopt));
}

} // namespace

// --- names

Text MyLearnUtil::getCategoryName(const Text &moduleCode, const Text &categoryCode)
{
    if (MyUtilString::isEmptyText(categoryCode))
        return MyUtil::fordit2(u"All_words"_s);
    if (const Text name = fileCategoryName(moduleCode, *categoryCode); !MyUtilString::isEmptyText(name))
        return name;
    return db().getLearnCategoryName(moduleCode, categoryCode);
}

QString MyLearnUtil::getModuleName(const Text &moduleCode, bool withExternalPrefix)
{
    if (moduleCode == custom)
        return MyUtil::fordit2(u"Own"_s);
    const auto file = MyDbUtil::getWordDb(moduleCode);
    if (!file)
        return moduleCode.value_or(QString());
    if (withExternalPrefix && !MyDbUtil::isA1A2B1B2TOURECON(moduleCode))
        return MyUtil::fordit2(u"External_dictionary"_s) + u": "_s + file->getModuleName();
    return file->getModuleName();
}

void MyLearnUtil::installNameLookups()
{
    MyModuleCategorySubCategory::setNameLookup(
        {&MyLearnUtil::getCategoryName, [](const QString &moduleCode) { return getModuleName(moduleCode); }});
}

// --- codes

bool MyLearnUtil::isCustomGeneratedCode(const Text &wordCode)
{
    return wordCode && wordCode->startsWith(getStartStringOfGeneratedWordCode());
}

bool MyLearnUtil::isCustomGeneratedQuizCode(const Text &wordCode)
{
    return isCustomGeneratedCode(wordCode) && wordCode->startsWith(u"W==Q=="_s);
}

QString MyLearnUtil::getConvertedGeneratedWord(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || c == u'\t' || isPlainCodeCharacter(c))
            continue;
        // A few readable characters in front do not make a code easier to recognise.
        if (i <= 8)
            return MyUtilBase64::officialStringToBase64(text);
        return text.left(i) + MyUtilBase64::officialStringToBase64(text.mid(i));
    }
    return text;
}

Text MyLearnUtil::generateWordCode(const Text &word, const Text &meaning, bool quiz)
{
    if (MyUtilString::isEmptyText(word) && MyUtilString::isEmptyText(meaning))
        return std::nullopt;
    const QString texts = codePart(word) + u"=="_s + codePart(meaning);
    QString code = quiz ? u"W==Q=="_s + deviceNumber() + u'-' + randomNumber() + u"=="_s + texts
                        : getStartStringOfGeneratedWordCode() + texts;
    for (const char16_t c : {u'|', u'%', u'_'})
        code.replace(c, u'-');
    if (code.size() > codeMaxLength)
        code = code.left(codeCutLength) + randomNumber();
    return code;
}

QString MyLearnUtil::getNewCategoryCode()
{
    const QString prefix = u"CODE"_s + deviceNumber() + u'_';
    const auto lists = db().getLearnCategories(custom, std::nullopt);
    const int64_t codeColumn = lists->getColumnNumber(u"category_code"_s);
    int64_t highest = 0;
    for (int64_t row = 0; row < lists->getRowCount(); ++row) {
        const QString code = lists->getStringValueAt(row, codeColumn).value_or(QString());
        if (code.startsWith(prefix))
            highest = std::max(highest, MyUtilConvert::stringToInt(Value(code.mid(prefix.size()))));
    }
    return prefix + QString::number(highest + 1);
}

// --- matching words

Text MyLearnUtil::getMatchingWordCode(const Text &word, const Text &meaning)
{
    if (MyUtilString::isEmptyText(word) && MyUtilString::isEmptyText(meaning))
        return std::nullopt;
    if (meaning) {
        const auto hits = searchHits(word);
        for (int64_t row = 0; hits && row < hits->getRowCount(); ++row) {
            const auto record = hitRecord(*hits, row);
            if (isNumericWordCode(Value(record->wordCode))
                && record->huWord.value_or(QString()).compare(*meaning, Qt::CaseInsensitive) == 0)
                return record->wordCode;
        }
    }
    const Text own = generateWordCode(word, meaning, false);
    if (own && db().isLearnWordExtExists(own))
        return own;
    return std::nullopt;
}

std::shared_ptr<MyWordData> MyLearnUtil::getSourceWordData(const Text &word, const Text &meaning)
{
    if (MyUtilString::isEmptyText(word) && MyUtilString::isEmptyText(meaning))
        return nullptr;
    const QString wanted = MyUtilString::trim(meaning.value_or(QString())).toLower();
    const auto hits = searchHits(word);
    for (int64_t row = 0; hits && row < hits->getRowCount(); ++row) {
        auto record = hitRecord(*hits, row);
        if (record->huWord.value_or(QString()).toLower().contains(wanted))
            return record;
    }
    return nullptr;
}

// --- own lists

void MyLearnUtil::saveCustomCategoryItem(const Text &categoryCode, int64_t orderNum, const Text &subCategoryCode,
                                         const Text &wordCode, const Text &word, const Text &meaning,
                                         const Text &imageUrl, const Text &imageAuthor, const Text &quizXml,
                                         bool newEntry)
{
    // Checked first, so a refused key writes nothing even without the caller's rollback.
    const QString key = syncKey(categoryCode, wordCode);
    if (key.size() > syncKeyMaxLength)
        throw MyException(u"ERROR: internal error: unique code length > 130 : "_s + key);
    MySysDataDbSQL &store = db();
    const Date now = MyUtil::getTodayNow();
    store.addLearnWord(wordCode, now);
    if (!isNumericWordCode(Value(wordCode)))
        store.setLearnWordExt2(wordCode, word, meaning, MyWordLearningDbFile::withoutAccents(word),
                               MyWordLearningDbFile::withoutAccents(meaning), sourceOf(word, meaning), imageUrl,
                               imageAuthor, quizXml, now, 0, 0, true);
    store.setLearnCategoryDetail(custom, categoryCode, wordCode, orderNum, subCategoryCode, 0, 0, !newEntry);
}

void MyLearnUtil::saveOrRemoveCustomCategoryItem(const Text &categoryCode, const Text &categoryName,
                                                 const Text &wordCode, const Text &word, const Text &meaning,
                                                 const Text &imageUrl, const Text &imageAuthor, const Text &quizXml)
{
    bool added = false;
    db().runInTransaction([&] {
        added = MyUtilString::isEmptyText(wordCode) || db().getLearnCategoryDetailCount(custom, categoryCode, wordCode) == 0;
        if (added) {
            addToList(categoryCode, wordCode, word, meaning, imageUrl, imageAuthor, quizXml);
            recalculateAllCategories(custom, false);
        } else {
            removeFromList(categoryCode, wordCode);
        }
    });
    // Told only once committed: a rolled-back toggle says nothing.
    MyUtil::myToast(listToast(added ? u"The_word_has_been_added_to_this_word_list_"_s
                                    : u"The_word_HAS_BEEN_REMOVED_from_this_word_list_"_s,
                              categoryName));
}

void MyLearnUtil::addToCustomCategory(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                      const Text &word, const Text &meaning, const Text &imageUrl,
                                      const Text &imageAuthor, const Value &)
{
    if (MyUtilString::isEmptyText(wordCode) && MyUtilString::isEmptyText(word) && MyUtilString::isEmptyText(meaning))
        return;
    Text wordText = word, meaningText = meaning, quizXml;
    if (!MyUtilString::isEmptyText(wordCode) && MyUtilString::isEmptyText(word) && MyUtilString::isEmptyText(meaning)) {
        MyWordData record(wordCode);
        record.initTextWord();
        record.initTextToVector();
        wordText = record.enWord;
        meaningText = record.huWord;
        if (isCustomGeneratedQuizCode(wordCode))
            quizXml = record.quizXml;
    }
    saveOrRemoveCustomCategoryItem(categoryCode, categoryName, wordCode, wordText, meaningText, imageUrl, imageAuthor,
                                   quizXml);
    if (myAppMainPanel)
        myAppMainPanel->mustRefreshAll();
}

void MyLearnUtil::categoryCustomChooser(const Text &wordCode, const Text &word, const Text &meaning,
                                        std::shared_ptr<MyCategoryChooserInterface> listener)
{
    MyAlert alert(MyUtil::fordit2(u"Please_select_a_word_list"_s));
    const auto lists = db().getLearnCategories(custom, std::nullopt, 1);
    const int64_t codeColumn = lists->getColumnNumber(u"category_code"_s);
    const int64_t nameColumn = lists->getColumnNumber(u"name"_s);
    // A code no entry has, so that no list is marked for a word without a code.
    const Text member = MyUtilString::isEmptyText(wordCode) ? Text(u"*TEMP*"_s) : wordCode;
    for (int64_t row = 0; row < lists->getRowCount(); ++row) {
        const Text code = lists->getStringValueAt(row, codeColumn);
        QString caption = lists->getStringValueAt(row, nameColumn).value_or(QString());
        if (db().getLearnCategoryDetailCount(custom, code, member) > 0)
            caption += u" (-)"_s;
        alert.addButtonWithImage(caption, [=] {
            if (listener)
                listener->categoryChooserInterface(code, caption, wordCode, word, meaning, std::nullopt,
                                                   std::nullopt, Value());
        });
    }
    alert.addButtonWithImage(u'(' + MyUtil::fordit2(u"New_word_list"_s) + u')', [=] {
        MyUtil::post([=] {
            MyUtil::runReportingErrors([&] {
                openNewCategoryDialog(std::make_shared<MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface>(
                    wordCode, word, meaning, listener));
            });
        });
    });
    alert.addCancelButton();
    alert.show();
}

void MyLearnUtil::operation_ADD_TO_LIST(const Text &wordCode)
{
    categoryCustomChooser(wordCode, std::nullopt, std::nullopt,
                          std::make_shared<MyLearnUtil_operation_ADD_TO_LIST_MyCategoryChooserInterface>());
}

void MyLearnUtil::deleteCategory(const Text &categoryCode)
{
    db().runInTransaction([&] {
        db().deleteLearnCategoryDetail(custom, categoryCode, std::nullopt, true);
        db().deleteLearnCategory(custom, categoryCode, true);
        db().deleteLearnWordsUnusedCustom();
    });
    recalculateAllCategories(custom, true);
}

void MyLearnUtil::setCategoryFolderExpanded(const QString &groupKey, bool expanded)
{
    if (groupKey.isEmpty())
        return;
    const QString key = u"CATEGORY_FOLDER_EXPANDED_"_s + groupKey.toUpper();
    if (expanded)
        db().deleteDbParameter(key);
    else
        db().setDbParameter(key, u"N"_s);
}
