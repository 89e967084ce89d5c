// The list editor's header check and save, its menu with the deletion of the list, and the text
// import.

#include "edit/MyCategoryEditSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyDbTransaction.h"
#include "db/MySysDataDbSQL.h"
#include "edit/MyCategoryEditTextImport.h"
#include "edit/MyEditPictureCommands.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "learn/MyLearnUtil.h"
#include "platform/FilePicker.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/AppUtil.h"
#include "uiutil/MyAlert.h"
#include "uiutil/MyProgressWindow.h"
#include "util/MyStopInterface.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Table = MyCategoryEditDataStore;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

bool hasSubcategory(const Table &table)
{
    for (int64_t row = 0; row < table.getRowCount(); ++row)
        if (!MyUtilString::isEmptyText(table.text(row, Table::SUBCATEGORY_CODE)))
            return true;
    return false;
}

} // namespace

bool MyCategoryEditSubPanel::checkCategory()
{
    if (MyUtilString::isEmptyText(name)) {
        MyUtil::msgError2(tr(u"You_must_fill_in_this_field_"_s) + u" ("_s + tr(u"Word_list_name_"_s).remove(u':')
                          + u")"_s);
        return false;
    }
    if (shared != u"Y"_s)
        return true;
    if (MyUtilString::isConsistOf(*name, u"0123456789- .:,;"_s)) {
        MyUtil::msgError2(QString(), tr(u"Please__name_your_word_list_according_to_its_content_"_s));
        return false;
    }
    if (MyUtilString::isEmptyText(image_url)) {
        MyUtil::msgError2(QString(), tr(u"Please__pick_an_image_for_the_word_list_"_s));
        return false;
    }
    return true;
}

QCoro::Task<bool> MyCategoryEditSubPanel::saveCategory()
{
    if (!checkCategory())
        co_return false;
    // The page stays while its rows are saved in steps.
    const auto keep = shared_from_this();
    const QString saveCode = MyUtilString::isEmptyText(categoryCode) ? MyLearnUtil::getNewCategoryCode() : *categoryCode;
    MyProgressWindow progress(tr(u"Save"_s));
    {
        MyDbTransaction transaction(db());
        const bool saved = co_await saveInTransaction(saveCode, progress);
        if (!saved)
            co_return false;
        transaction.commit();
    }
    categoryCode = saveCode;
    // Each row now holds the code it is stored under; marked in steps, as the save went.
    for (int64_t row = 0; row < categoryDS->getRowCount(); ++row) {
        if (row > 0 && row % saveStepRows == 0)
            co_await eventLoopStep();
        const Text code = categoryDS->text(row, Table::WORD_CODE);
        if (categoryDS->text(row, Table::ORIG_WORD_CODE) != code)
            categoryDS->set(row, Table::ORIG_WORD_CODE, Value(code));
    }
    changed = false;
    m_mainPanel.mustRefreshAll();
    MyUtil::myToast(MyUtil::fordit(u"Ok"_s));
    co_return true;
}

QCoro::Task<> MyCategoryEditSubPanel::saveAndClose()
{
    const bool saved = co_await saveCategory();
    if (!saved)
        co_return;
    changed = false;
    m_mainPanel.goBack();
}

QCoro::Task<bool> MyCategoryEditSubPanel::saveInTransaction(const QString &saveCode, MyStopInterface &owner)
{
    MySysDataDbSQL &sys = db();
    sys.updateLearnCategoryName(moduleCode, saveCode, name, description);
    sys.updateLearnCategoryFolderName(moduleCode, saveCode, folder_name);
    sys.updateLearnCategoryLangsAndTags(moduleCode, saveCode, lang1, lang2, is_quiz, quiz_header_xml, difficulty,
                                        primary_tag, tags);
    sys.updateLearnCategoryShared(moduleCode, saveCode, shared);
    sys.updateLearnCategorySubcategory(moduleCode, saveCode, hasSubcategory(*categoryDS) ? u"Y"_s : u"N"_s);
    if (!MyUtilString::isEmptyText(headerImageTmpFileName)) {
        image_url = MyEditPictureCommands::writePending(*headerImageTmpFileName, headerImageTmpData.value_or(QByteArray()));
        headerImageTmpFileName.reset();
        headerImageTmpData.reset();
    }
    sys.updateLearnCategoryImageUrl(moduleCode, saveCode, image_url, image_author);

    const bool quiz = MyUtilConvert::stringToBoolean(Value(is_quiz));
    // In a list stored without entries every entry is new: a word met twice comes at another place.
    const bool newEntries = sys.getLearnCategoryDetailCount(moduleCode, saveCode, std::nullopt) == 0;
    Table &table = *categoryDS;
    int64_t orderNum = 0;
    for (int64_t row = 0; row < table.getRowCount(); ++row) {
        if (row > 0 && row % saveStepRows == 0) {
            const bool goOn = co_await MyLearnUtil::saveStep(owner, row, table.getRowCount());
            if (!goOn)
                co_return false;
        }
        if (const Text tmpName = table.text(row, Table::IMAGE_TMPFILENAME); !MyUtilString::isEmptyText(tmpName)) {
            const QString file = MyEditPictureCommands::writePending(*tmpName, table.bytes(row, Table::IMAGE_TMPDATA).value_or(QByteArray()));
            table.set(row, Table::IMAGE_TMPFILENAME, Value());
            table.set(row, Table::IMAGE_TMPDATA, Value());
            table.set(row, Table::IMAGE_URL, file);
        }
        const Text orig = table.text(row, Table::ORIG_WORD_CODE);
        Text code = table.text(row, Table::WORD_CODE);
        if (orig && orig != code)
            deleteOldItem(saveCode, orig);
        const Text word1 = table.text(row, Table::WORD1);
        const Text word2 = table.text(row, Table::WORD2);
        if (MyUtilString::isEmptyText(code) && MyUtilString::isEmptyText(word1) && MyUtilString::isEmptyText(word2))
            continue;
        if (code)
            deletedWordCodeV.removeObject(*code);
        if (MyUtilString::isEmptyText(code)) {
            code = MyLearnUtil::generateWordCode(word1, word2, quiz);
            table.set(row, Table::WORD_CODE, Value(code));
        }
        MyLearnUtil::saveCustomCategoryItem(saveCode, ++orderNum, table.text(row, Table::SUBCATEGORY_CODE), code, word1,
                                            word2, table.text(row, Table::IMAGE_URL),
                                            table.text(row, Table::IMAGE_AUTHOR), table.text(row, Table::QUIZ_XML),
                                            newEntries);
    }
    for (const QString &code : deletedWordCodeV)
        sys.deleteLearnCategoryDetail(moduleCode, saveCode, code, true);
    // The recount walks every own list; it also finds the broken entries and the unused words.
    const bool counted = co_await MyLearnUtil::recalculateOwnListsInSteps(owner);
    co_return counted;
}

// The list's item of a code no row holds any more.
void MyCategoryEditSubPanel::deleteOldItem(const QString &saveCode, const Text &wordCode)
{
    for (int64_t row = 0; row < categoryDS->getRowCount(); ++row)
        if (categoryDS->text(row, Table::WORD_CODE) == wordCode)
            return;
    db().deleteLearnCategoryDetail(moduleCode, saveCode, wordCode, true);
}

void MyCategoryEditSubPanel::operation_OTHER_MENU()
{
    MyAlert alert(tr(u"Please_select_an_operation"_s));
    if (hasSubcategory(*categoryDS))
        alert.addButtonWithImage(tr(u"Without_subcategories"_s), [this] {
            for (int64_t row = 0; row < categoryDS->getRowCount(); ++row)
                categoryDS->set(row, Table::SUBCATEGORY_CODE, Value());
            rebuild();
            changed = true;
        });
    if (!MyUtilString::isEmptyText(categoryCode))
        alert.addButtonWithImage(tr(u"Delete_word_list"_s), [this] { deleteCategoryWithDialog(categoryCode); });
    if (!MyUtilConvert::stringToBoolean(Value(is_quiz)))
        alert.addButtonWithImage(tr(u"Import_from_text_file"_s), [this] { detach(importFromCSV()); });
    alert.addCancelButton();
    alert.show();
}

void MyCategoryEditSubPanel::deleteCategoryWithDialog(const Text &code)
{
    const QString listName = db().getLearnCategoryName(moduleCode, code).value_or(QString());
    MyUtil::msgYesNo(QString(),
                     MyUtilString::plainForMarkup(tr(u"Are_you_sure_you_want_to_delete_this_word_list_"_s) + u" ("_s
                                                  + listName + u")"_s),
                     [this, code] {
                         MyUtil::runReportingErrors([&] {
                             MyLearnUtil::deleteCategory(code);
                             if (const auto search = MyLearnExerciseHandOver::current(u"/search"_s))
                                 search->refreshSearchCategoryToAddButtonText();
                             m_mainPanel.mustRefreshAll();
                             changed = false;
                             m_mainPanel.goBack(false);
                         });
                     },
                     nullptr);
}

QCoro::Task<> MyCategoryEditSubPanel::importFromCSV()
{
    const auto weak = weak_from_this();
    const std::optional<QString> path = co_await PlatformRegistry::filePicker().pickOneFile();
    if (!path || weak.expired())
        co_return;
    co_await importFromCSV2(*path);
}

QCoro::Task<> MyCategoryEditSubPanel::importFromCSV2(QString path)
{
    const auto keep = shared_from_this();
    try {
        MyProgressWindow progress(tr(u"Import_from_text_file"_s));
        const bool appended = co_await MyCategoryEditTextImport::appendFile(path, *categoryDS, progress);
        if (!appended)
            co_return;
        changed = true;
        rebuild();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}
