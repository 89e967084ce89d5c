// Choosing a shared list: its words are fetched and handed to a new download page.

#include "downloadshared/MySearchSharedSubPanel.h"

#include "downloadshared/MyDownloadSharedSubPanel.h"
#include "downloadshared/MySearchSharedResultExpandableAdapter.h"
#include "downloadshared/MySearchSharedThread.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "uiutil/MyProgressDialog.h"
#include "util/MyHTMLParser.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilHttp.h"

using namespace Qt::StringLiterals;
using Table = MySearchSharedDataStore;
using Words = MyCategoryEditDataStore;

namespace {

QString encoded(const Table &chosen, Table::Column column)
{
    return MySearchSharedThread::encodeTextValue(chosen.text(0, column));
}

QString accountNumber(const Table &chosen)
{
    return QString::number(chosen.getLongValueAt2(0, Table::REG_EMAIL_ID).value_or(0));
}

} // namespace

QString MySearchSharedSubPanel::downloadUrl(const Table &chosen)
{
    return MyHomePageUtil::getSyncServerAddress() + u"sync/downloadshared.php?program_type="_s
           + encoded(chosen, Table::PROGRAM_TYPE) + u"&reg_email_id="_s + accountNumber(chosen)
           + u"&table_unique_code="_s + encoded(chosen, Table::TABLE_UNIQUE_CODE) + u"&module_code="_s
           + encoded(chosen, Table::MODULE_CODE) + u"&category_code="_s + encoded(chosen, Table::CATEGORY_CODE)
           + MySearchSharedThread::getDeviceIdentifiersForURL();
}

void MySearchSharedSubPanel::operation_SELECT_ITEM(int64_t row)
{
    auto chosen = std::make_shared<Table>();
    chosen->addRow(std::make_shared<MyDataStore::Row>(*adapter->table->getFullRow(row)));
    const std::weak_ptr<MySearchSharedSubPanel> weak =
        std::static_pointer_cast<MySearchSharedSubPanel>(shared_from_this());
    detach(MyProgressDialog(MyProgressDialog::AsyncTask([weak, chosen] { return download(weak, chosen); })).thread_run());
}

QCoro::Task<> MySearchSharedSubPanel::download(std::weak_ptr<MySearchSharedSubPanel> weak, MySearchSharedDataStorePtr chosen)
{
    QString reply;
    try {
        HttpReplyLimits limits;
        limits.maxReplyBytes = MySearchSharedThread::maxReplyBytes;
        const QString url = downloadUrl(*chosen);
        reply = co_await MyUtilHttp::getHttpUrlData(url, u"UTF-8"_s, false, limits);
    } catch (...) {
        if (!weak.expired())
            MySearchSharedThread::displayRequestFailure(std::current_exception());
        co_return;
    }
    // The page closed meanwhile: the list opens nowhere.
    if (weak.expired() || MySearchSharedThread::displayErrorMsgError(reply))
        co_return;
    const MyCategoryEditDataStorePtr words = importDownloadSharedXML(reply, *chosen);
    if (words->getRowCount() == 0) {
        MyUtil::msgError2(MyUtil::fordit2(u"An_error_has_occurred_while_downloading_this_file_"_s));
        co_return;
    }
    MyUtil::post([chosen, words] {
        AppUIUtil::openDownloadSharedSubPanel([chosen, words] {
            if (const auto page = MyDownloadSharedSubPanel::current())
                page->loadDownloadSharedSubPanel(*chosen, words);
        });
    });
}

MyCategoryEditDataStorePtr MySearchSharedSubPanel::importDownloadSharedXML(const QString &reply, Table &chosen)
{
    MyHTMLParser parser;
    parser.decodeText = false;
    parser.parse(reply);
    auto words = std::make_shared<Words>();
    const auto text = [](const MyHtmlElement &token, const QString &name) -> Value {
        const auto value = token.getAttributeValue(name);
        if (!value || value->isEmpty())
            return {};
        return Value(MyUtilBase64::officialBase64ToString(*value));
    };
    static const std::pair<const char16_t *, Words::Column> textColumns[] = {
        {u"word_code", Words::WORD_CODE},       {u"subcategory_code", Words::SUBCATEGORY_CODE},
        {u"word1", Words::WORD1},               {u"word2", Words::WORD2},
        {u"word1_search", Words::WORD1_SEARCH}, {u"word2_search", Words::WORD2_SEARCH},
        {u"source", Words::SOURCE},             {u"image_url", Words::IMAGE_URL},
        {u"image_author", Words::IMAGE_AUTHOR}, {u"quiz_xml", Words::QUIZ_XML},
        {u"modify_date", Words::MODIFY_DATE},
    };
    for (const MyHtmlElementPtr &token : *parser.elements()) {
        if (!token->isStart)
            continue;
        if (token->tagName == u"category"_s) {
            for (const auto &[name, column] : {std::pair{u"quiz_header_xml", Table::QUIZ_HEADER_XML},
                                               std::pair{u"folder_name", Table::FOLDER_NAME}})
                if (const Value value = text(*token, QString::fromUtf16(name)); !value.isNull())
                    chosen.set(0, column, value);
        } else if (token->tagName == u"categorydetail"_s) {
            const int64_t row = words->addRowWithNulls();
            for (const auto &[name, column] : textColumns)
                words->set(row, column, text(*token, QString::fromUtf16(name)));
            if (const auto order = token->getAttributeValue(u"order_num"_s); order && !order->isEmpty())
                words->set(row, Words::ORDER_NUM, Value(MyUtilConvert::stringToInt(Value(*order))));
        }
    }
    return words;
}
