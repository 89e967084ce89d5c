// Saving a downloaded shared list as an own list, counting the download, and the question that
// follows.

#include "downloadshared/MyDownloadSharedSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyDbTransaction.h"
#include "db/MySysDataDbSQL.h"
#include "downloadshared/MySearchSharedThread.h"
#include "edit/MyEditPictureCommands.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "uiutil/MyAlert.h"
#include "uiutil/MyProgressDialog.h"
#include "uiutil/MyProgressWindow.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilHttp.h"
#include "util/MyUtilString.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using Words = MyCategoryEditDataStore;
using Text = std::optional<QString>;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

const QString custom = u"CUSTOM"_s;

bool isEmpty(const Text &text) { return MyUtilString::isEmptyText(text); }

bool hasSubcategory(const Words &words)
{
    for (int64_t row = 0; row < words.getRowCount(); ++row)
        if (!isEmpty(words.text(row, Words::SUBCATEGORY_CODE)))
            return true;
    return false;
}

QCoro::Task<> countDownload(QString url)
{
    try {
        co_await MyUtilHttp::getHttpUrlData(url, u"UTF-8"_s, false);
    } catch (...) {
        // The count is the server's bookkeeping; the learner is not troubled with it.
    }
}

} // namespace

void MyDownloadSharedSubPanel::saveAndLearnCategory()
{
    Text existing;
    if (!isEmpty(module_code)) {
        const auto lists =
            db().getLearnCategories2(std::nullopt, std::nullopt, program_type, module_code, category_code, reg_email_id, 0);
        if (lists->getRowCount() > 0)
            existing = lists->getStringValueAt(0, u"category_code"_s);
    }
    if (!existing) {
        detach(saveAndLearnCategory2(std::nullopt));
        return;
    }
    const std::weak_ptr<MyStackSubPanel> weak = weak_from_this();
    const auto save = [weak](const Text &code) {
        return [weak, code] {
            if (const auto page = std::static_pointer_cast<MyDownloadSharedSubPanel>(weak.lock()))
                detach(page->saveAndLearnCategory2(code));
        };
    };
    MyAlert alert(tr(u"Save"_s), tr(u"This_word_list_have_been_already_downloaded_"_s));
    alert.addCancelButton();
    alert.addButtonWithImage(tr(u"Download"_s), save(std::nullopt));
    alert.addButtonWithImage(tr(u"Refresh"_s), save(existing));
    alert.show();
}

bool MyDownloadSharedSubPanel::checkCategory()
{
    if (!isEmpty(name))
        return true;
    MyUtil::msgError2(tr(u"You_must_fill_in_this_field_"_s) + u" ("_s + tr(u"Word_list_name_"_s).remove(u':') + u")"_s);
    return false;
}

QCoro::Task<bool> MyDownloadSharedSubPanel::saveAndLearnCategory2(Text existingCode)
{
    if (!checkCategory())
        co_return false;
    // The page leaves the stack below; it stays alive for the steps after that.
    const auto keep = shared_from_this();
    const QString saveCode = existingCode ? *existingCode : MyLearnUtil::getNewCategoryCode();
    {
        MyProgressWindow progress(tr(u"Save"_s));
        MyDbTransaction transaction(db());
        const bool saved = co_await saveInTransaction(saveCode, existingCode, progress);
        if (!saved)
            co_return false;
        transaction.commit();
    }
    m_mainPanel.mustRefreshAll();
    MyUtil::myToast(tr(u"Own_word_list_"_s) + u' ' + name.value_or(QString()));
    // The learner may have closed the page while the save turned the event loop: then the page
    // now on top stays.
    if (m_mainPanel.isLastStackSubPanel(this))
        m_mainPanel.goBack();
    setToDownloaded();
    askToViewDownloadedWordlist();
    co_return true;
}

QCoro::Task<bool> MyDownloadSharedSubPanel::saveInTransaction(const QString &saveCode, const Text &existingCode,
                                                              MyStopInterface &owner)
{
    MySysDataDbSQL &sys = db();
    QStringList leftOver;
    if (existingCode) {
        const auto entries = sys.getLearnCategoryDetails(custom, existingCode, std::nullopt, false);
        for (int64_t row = 0; row < entries->getRowCount(); ++row)
            leftOver << entries->getStringValueAt(row, u"word_code"_s).value_or(QString());
    }
    sys.updateLearnCategoryName(custom, saveCode, name, description);
    sys.updateLearnCategoryFolderName(custom, saveCode, MyUtilString::trim(folder_name.value_or(QString())));
    const bool quiz = MyUtilConvert::stringToBoolean(Value(is_quiz));
    sys.updateLearnCategoryLangsAndTags(custom, saveCode, lang1, lang2, quiz ? u"Y"_s : u"N"_s, quiz_header_xml,
                                        difficulty, primary_tag, tags);
    sys.updateLearnCategoryShared(custom, saveCode, u"N"_s);
    sys.updateLearnCategoryOrig(saveCode, program_type, module_code, category_code, reg_email_id);
    sys.updateLearnCategorySubcategory(custom, saveCode, hasSubcategory(*categoryDS) ? u"Y"_s : u"N"_s);
    if (!isEmpty(headerImageTmpFileName)) {
        image_url = MyEditPictureCommands::writePending(*headerImageTmpFileName, headerImageTmpData.value_or(QByteArray()));
        headerImageTmpFileName.reset();
        headerImageTmpData.reset();
    }
    sys.updateLearnCategoryImageUrl(custom, saveCode, image_url, image_author);

    Words &words = *categoryDS;
    int64_t counter = 0;
    for (int64_t row = 0; row < words.getRowCount(); ++row) {
        if (row > 0 && row % MyLearnUtil::saveStepRows == 0) {
            const bool goOn = co_await MyLearnUtil::saveStep(owner, row, words.getRowCount());
            if (!goOn)
                co_return false;
        }
        Text code = words.text(row, Words::WORD_CODE);
        // A module word counts only when this installation has it.
        if (code && MyLearnUtil::isNumericWordCode(Value(code)) && !sys.isLearnWordExists(code))
            code.reset();
        const Text word1 = words.text(row, Words::WORD1);
        const Text word2 = words.text(row, Words::WORD2);
        if ((isEmpty(code) || code->startsWith(u"W=="_s)) && isEmpty(word1) && isEmpty(word2))
            continue;
        if (isEmpty(code)) {
            code = MyLearnUtil::generateWordCode(word1, word2, quiz);
            words.set(row, Words::WORD_CODE, Value(code));
        }
        MyLearnUtil::saveCustomCategoryItem(saveCode, counter++, words.text(row, Words::SUBCATEGORY_CODE), code, word1,
                                            word2, words.text(row, Words::IMAGE_URL),
                                            words.text(row, Words::IMAGE_AUTHOR), words.text(row, Words::QUIZ_XML));
        leftOver.removeAll(*code);
    }
    for (const QString &code : leftOver)
        sys.deleteLearnCategoryDetail(custom, saveCode, code, true);
    // The recount walks every own list; it also finds the broken entries and the unused words.
    const bool counted = co_await MyLearnUtil::recalculateOwnListsInSteps(owner);
    co_return counted;
}

void MyDownloadSharedSubPanel::setToDownloaded()
{
    if (downloadCounted)
        return;
    downloadCounted = true;
    const QString url = MyHomePageUtil::getSyncServerAddress() + u"sync/downloaded.php?program_type="_s
                        + MySearchSharedThread::encodeTextValue(u"DIZE"_s) + u"&reg_email_id="_s
                        + QString::number(reg_email_id) + u"&table_unique_code="_s
                        + MySearchSharedThread::encodeTextValue(module_code.value_or(QString()) + u'|'
                                                                + category_code.value_or(QString()))
                        + MySearchSharedThread::getDeviceIdentifiersForURL();
    detach(MyProgressDialog(MyProgressDialog::AsyncTask([url] { return countDownload(url); })).thread_run());
}

void MyDownloadSharedSubPanel::askToViewDownloadedWordlist()
{
    const QString listTitle = tr(u"Own_word_list_"_s) + u' ' + name.value_or(QString());
    MyUtil::post([listTitle] {
        try {
            if (db().getProperty(u"QUESTION_DOWNLOAD_SHARED"_s, u"YES"_s) != u"YES"_s)
                return;
            MyUtil::msgYesNoCancel(
                listTitle, tr(u"View_the_downloaded_word_list"_s), [] { AppUIUtil::openAndLoadCategorySubPanel(); },
                nullptr, [] { MyUtil::runReportingErrors([] { db().setDbParameter(u"QUESTION_DOWNLOAD_SHARED"_s, u"NO"_s); }); },
                tr(u"Yes"_s), tr(u"No"_s), tr(u"Never_ask_again"_s));
        } catch (...) {
            // Only a question: the list is saved whatever happens here.
        }
    });
}
