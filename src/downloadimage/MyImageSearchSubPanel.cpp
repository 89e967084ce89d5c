#include "downloadimage/MyImageSearchSubPanel.h"

#include "MyAppMainPanel.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "downloadimage/MyImageSearchResultAdapter.h"
#include "downloadimage/MyImageSearchSelectDialog.h"
#include "downloadimage/MyImageSearchSelectDialogInterface.h"
#include "downloadimage/MyImageSearchSubPanel_operation_SELECT_ITEM_MyImageSearchSelectDialogInterface.h"
#include "uiutilandroid/ImageSource.h"
#include "downloadshared/MySearchSharedThread.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchPageLook.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutil/MyProgressDialog.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/GridViewWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyColor.h"
#include "util/MyException.h"
#include "util/MyHTMLParser.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"
#include "util/MyUtilString.h"
#include "util/UiContext.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

int64_t nowMs() { return MyUtil::getTodayNow().millisecondsSinceEpoch(); }

Value base64Text(const std::optional<QString> &value)
{
    if (!value || value->isEmpty())
        return {};
    return Value(MyUtilBase64::officialBase64ToString(*value));
}

bool isWebAddress(const QString &address)
{
    return address.startsWith(u"http://"_s, Qt::CaseInsensitive) || address.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

} // namespace

MyImageSearchSubPanel::MyImageSearchSubPanel(MyAppMainPanel *mainPanel, MyStackSubPanel *host)
    : adapter(std::make_shared<MyImageSearchResultAdapter>(*this)), m_mainPanel(mainPanel), m_host(host ? host : this)
{
    ImageSource::registerAssets();
    imageSearchImageButton.id = u"imageSearchImageButton"_s;
    cancelImageButton.id = u"cancelImageButton"_s;
    imageSearchEditTextX.id = u"imageSearchEditTextX"_s;
    imageSearchGridView.id = u"imageSearchGridView"_s;
    imageSearchGridView.myInitColumns(SpecUtil::isPortraitScreenOrientation());
}

MyImageSearchSubPanel::~MyImageSearchSubPanel() { forgetPreviews(); }

void MyImageSearchSubPanel::initState()
{
    const MyRouteArguments arguments = state().arguments();
    QString word;
    std::shared_ptr<MyImageSearchSelectDialogInterface> receiver;
    if (arguments) {
        if (arguments->containsKey(u"word"_s))
            word = arguments->get(u"word"_s).toString();
        if (arguments->containsKey(u"imageSelectRunnable"_s))
            receiver = arguments->get(u"imageSelectRunnable"_s).as<MyImageSearchSelectDialogInterface>();
    }
    loadImageSearchSubPanel(word, std::move(receiver));
}

void MyImageSearchSubPanel::loadImageSearchSubPanel(const QString &word,
                                                    std::shared_ptr<MyImageSearchSelectDialogInterface> receiver)
{
    imageSelectRunnable = std::move(receiver);
    title = tr(u"Pick_image"_s) + u" - "_s + serviceName();
    fillStackSubPanelTitleLayout();
    imageSearchImageButton.setOnClickListener([this] {
        MyUtil::runReportingErrors([this] {
            SpecUtil::hideKeyboard(contextWidget());
            operation_START_SEARCH(true);
        });
    });
    if (m_mainPanel) {
        cancelImageButton.setVisibility(View::GONE);
    } else {
        cancelImageButton.setVisibility(View::VISIBLE);
        cancelImageButton.setOnClickListener([this] {
            MyUtil::runReportingErrors([this] {
                SpecUtil::hideKeyboard(contextWidget());
                detach(m_host->dismiss());
            });
        });
    }
    imageSearchEditTextX.hint = tr(u"Search"_s);
    imageSearchEditTextX.enableSuggestions = false;
    if (!word.isEmpty())
        imageSearchEditTextX.setText(word);
    imageSearchEditTextX.onSubmitListener = [this] {
        MyUtil::runReportingErrors([this] {
            SpecUtil::hideKeyboard(contextWidget());
            operation_START_SEARCH(true);
        });
    };
    adapter->myInit();
    imageSearchGridView.adapter = adapter;
    imageSearchGridView.setOnScrollListener([this] {
        MyUtil::runReportingErrors([this] {
            SpecUtil::hideKeyboard(contextWidget());
            if (imageSearchGridView.getScrollY() >= imageSearchGridView.getScrollMaxPosition() - nearEndPx)
                operation_SEARCH_CONTINUE();
        });
    });
    MyImageSearchDownload::clearCache();
    s_previewsOwner = this;
    operation_START_SEARCH(true);
}

MyStackMainPanel *MyImageSearchSubPanel::getStackMainPanel() { return m_mainPanel; }

void MyImageSearchSubPanel::fillStackSubPanelTitleLayout()
{
    MySearchPageLook::fillTitleLayout(m_mainPanel, *this, title);
}

void MyImageSearchSubPanel::changeOrientation(bool portrait)
{
    imageSearchGridView.myInitColumns(portrait);
    repaint();
}

QCoro::Task<> MyImageSearchSubPanel::closeSubPanel()
{
    m_closed = true;
    forgetPreviews();
    co_return;
}

void MyImageSearchSubPanel::forgetPreviews()
{
    if (s_previewsOwner != this)
        return;
    s_previewsOwner = nullptr;
    MyImageSearchDownload::clearCache();
}

bool MyImageSearchSubPanel::isClosed() const
{
    const QString &status = m_host->status();
    return m_closed || status == DIDPOP || status == DISPOSE;
}

const QWidget *MyImageSearchSubPanel::contextWidget() const
{
    if (!m_host->hasState())
        return nullptr;
    const auto context = m_host->state().context();
    return context ? context->widget() : nullptr;
}

QString MyImageSearchSubPanel::searchUrl(const QString &query, int64_t fromRow)
{
    return MySearchSharedThread::pagedSearchUrl(u"sync/imagesearch.php"_s, query, fromRow, pageSize);
}

void MyImageSearchSubPanel::operation_START_SEARCH(bool newSearch)
{
    QString query = lastQuery;
    if (newSearch) {
        query = MyUtilString::trim(imageSearchEditTextX.getText()).toLower();
        rowsLoaded = 0;
    }
    const uint64_t number = ++m_lastStarted;
    m_running = number;
    const auto self = std::static_pointer_cast<MyImageSearchSubPanel>(shared_from_this());
    detach(MyProgressDialog(MyProgressDialog::AsyncTask([self, query, newSearch, number] {
               return self->request(query, newSearch, number);
           }))
               .thread_run());
}

QCoro::Task<> MyImageSearchSubPanel::request(QString query, bool newSearch, uint64_t number)
{
    const auto self = shared_from_this();
    const std::weak_ptr<MyStackSubPanel> host = m_host->weak_from_this();
    const auto forget = [this, number] {
        if (m_running == number)
            m_running = 0;
    };
    try {
        HttpReplyLimits limits;
        limits.maxReplyBytes = maxReplyBytes;
        const QString reply = co_await MyUtilHttp::getHttpUrlData(searchUrl(query, newSearch ? 0 : rowsLoaded),
                                                                  u"UTF-8"_s, false, limits);
        // A newer search, or a closed page, makes this reply land nowhere. The host is looked at
        // first: the dialog form's host may be gone while its search still waits.
        if (number != m_lastStarted || host.expired() || isClosed()) {
            forget();
            co_return;
        }
        if (MySearchSharedThread::displayErrorMsgError(reply)) {
            forget();
            co_return;
        }
        applyPage(importImageSearchXML(reply), query);
    } catch (...) {
        forget();
        if (number == m_lastStarted && !host.expired() && !isClosed())
            MySearchSharedThread::displayRequestFailure(std::current_exception());
    }
    forget();
}

void MyImageSearchSubPanel::applyPage(const MyImageSearchDataStorePtr &page, const QString &query)
{
    lastPage = page;
    lastQuery = query;
    if (rowsLoaded != 0) {
        adapter->table->append(*page);
    } else {
        adapter->table = page;
        if (page->getRowCount() == 0)
            MyUtil::myToast(tr(u"Hit_s_"_s) + u": 0"_s);
    }
    rowsLoaded += page->getRowCount();
    repaint();
    // A wide window shows a whole page without a scroll bar, so no scroll would ever page on.
    if (page->getRowCount() == pageSize && gridFitsTheWindow())
        operation_START_SEARCH(false);
}

bool MyImageSearchSubPanel::gridFitsTheWindow() const
{
    const QWidget *context = contextWidget();
    if (!context || isClosed())
        return false;
    const int width = SpecUtil::getScreenWidthInPx(context);
    const int height = SpecUtil::getScreenHeightInPx(context);
    const auto tiles = imageSearchGridView.tiles(context, width);
    const int64_t gridRows = (adapter->getCount() + tiles.columns - 1) / tiles.columns;
    return double(gridRows) * tiles.tileHeight <= height - barsHeight - nearEndPx;
}

void MyImageSearchSubPanel::operation_SEARCH_CONTINUE()
{
    if (isRequestRunning() || !lastPage)
        return;
    if (lastPage->getRowCount() != pageSize || nowMs() - lastNextPageMs <= nextPageGapMs)
        return;
    lastNextPageMs = nowMs();
    operation_START_SEARCH(false);
}

MyImageSearchDataStorePtr MyImageSearchSubPanel::importImageSearchXML(const QString &reply)
{
    MyHTMLParser parser;
    parser.decodeText = false;
    parser.parse(reply);
    auto page = std::make_shared<MyImageSearchDataStore>();
    for (const MyHtmlElementPtr &token : *parser.elements()) {
        // Tag names come lower-cased from the tokenizer.
        if (!token->isStart || token->tagName != u"previewimage"_s)
            continue;
        const auto id = token->getAttributeValue(u"id"_s);
        Value idValue;
        if (id && !id->isEmpty()) {
            bool ok = false;
            const qlonglong number = MyUtilString::trim(*id).toLongLong(&ok);
            idValue = Value(int64_t(ok ? number : 0));
        }
        page->addRow(std::make_shared<MyImageSearchDataStore::Row>(MyImageSearchDataStore::Row{
            idValue, base64Text(token->getAttributeValue(u"preview_URL"_s)),
            base64Text(token->getAttributeValue(u"image_URL"_s)), base64Text(token->getAttributeValue(u"author"_s))}));
    }
    return page;
}

QString MyImageSearchSubPanel::pictureFileName(int64_t id, const QString &webAddress)
{
    static const QStringList pictureExtensions{u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s, u"bmp"_s};
    const QString path = QUrl(webAddress).path();
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    const QString name = u"Pixa-"_s + QString::number(id);
    return pictureExtensions.contains(extension.toLower()) ? name + u'.' + extension : name;
}

void MyImageSearchSubPanel::operation_SELECT_ITEM(int64_t row)
{
    const MyImageSearchDataStore &table = *adapter->table;
    const auto id = table.getLongValueAt2(row, MyImageSearchDataStore::ID);
    const QString address = table.getStringValueAt2(row, MyImageSearchDataStore::IMAGE_URL).value_or(QString());
    if (!id || !isWebAddress(address))
        throw MyException(u"This picture cannot be chosen: the server gave no number or no web address for it."_s);
    const auto self = std::static_pointer_cast<MyImageSearchSubPanel>(shared_from_this());
    SpecUtil::showCustomPanel(std::make_shared<MyImageSearchSelectDialog>(
        pictureFileName(*id, address), address, table.getStringValueAt2(row, MyImageSearchDataStore::IMAGE_AUTHOR),
        std::make_shared<MyImageSearchSubPanel_operation_SELECT_ITEM_MyImageSearchSelectDialogInterface>(self)));
}

void MyImageSearchSubPanel::repaint()
{
    if (m_host->hasState())
        m_host->state().setState();
}

Twin MyImageSearchSubPanel::buildBody(WidgetState &widgetState)
{
    const Twin searchBar =
        LinearLayoutWidget(&widgetState)
            .isColumn(false)
            .layout_width(View::MATCH_PARENT)
            .layout_height(searchBarHeight)
            .layout_margin(8)
            .paddingLeft(12)
            .paddingRight(8)
            .roundedCornerRadius(10)
            .backgroundColor(MyColor::MyWhite2.rgba())
            .gravity(u"center_vertical"_s)
            .children({EditTextWidget(imageSearchEditTextX, &widgetState)
                           .fontSize(16)
                           .maxLines(1)
                           .enableSuggestions(false)
                           .layout_width(View::MATCH_PARENT),
                       ImageViewWidget(&widgetState)
                           .image(SpecUtil::getAssetImage(u"imagesearch_divider"_s))
                           .fit(ImageViewWidget::Fit::Contain)
                           .layout_width(4)
                           .layout_height(32)
                           .layout_marginLeft(8)
                           .layout_marginRight(8),
                       ImageButtonWidget(&widgetState)
                           .imageButton(imageSearchImageButton)
                           .image(SpecUtil::getAssetImage(u"imagesearch_search"_s))
                           .layout_width(32)
                           .layout_height(32),
                       ImageButtonWidget(&widgetState)
                           .imageButton(cancelImageButton)
                           .image(SpecUtil::getAssetImage(u"imagesearch_cancel"_s))
                           .tint(MyColor::MyGray4.rgba())
                           .layout_width(32)
                           .layout_height(32)
                           .layout_marginLeft(8)});
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({searchBar, GridViewWidget(imageSearchGridView, &widgetState)});
}

Twin MyImageSearchSubPanel::build(WidgetState &widgetState)
{
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({MySearchPageLook::topBar(m_topBar, *this, m_mainPanel, widgetState, title), buildBody(widgetState)});
}
