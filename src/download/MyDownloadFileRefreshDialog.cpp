#include "download/MyDownloadFileRefreshDialog.h"

#include "MyAppMainPanel.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "download/MyDownloadTask.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// The word lists always; a pack or a dictionary when its group was chosen (no choice: chosen).
bool isChosen(const MyDownloadStatus &status, const std::shared_ptr<MyModule> &record)
{
    const QString realType = MyDownloadStatus::getModuleRealType(record);
    if (realType == u"wl"_s)
        return true;
    const MyDownloadStatus::Code code =
        realType == u"wdic"_s ? MyDownloadStatus::Code(QString()) : status.getAssociatedModuleCode(record);
    const auto choice = status.canDownloadMap.find(code);
    return choice == status.canDownloadMap.end() || choice->second;
}

void runIfGiven(const std::function<void()> &action)
{
    if (action)
        MyUtil::runReportingErrors(action);
}

} // namespace

MyDownloadFileRefreshDialog::MyDownloadFileRefreshDialog(std::shared_ptr<MyDownloadSite> site,
                                                         std::shared_ptr<MyDownloadStatus> status, Action okRunnable,
                                                         Action cancelRunnable)
    : site(std::move(site)), status(std::move(status)), okRunnable(std::move(okRunnable)),
      cancelRunnable(std::move(cancelRunnable))
{
    downloadProgressBar.id = u"downloadProgressBar"_s;
    downloadProgressBarTextView.id = u"downloadProgressBarTextView"_s;
    downloadTextView.id = u"downloadTextView"_s;
    downloadTextView.setText(u" "_s);
    cancelButton.id = u"cancelButton"_s;
    cancelButton.setText(tr(u"Cancel"_s));
    cancelButton.setOnClickListener([this] { end(false); });
}

MyDownloadFileRefreshDialog::~MyDownloadFileRefreshDialog() = default;

void MyDownloadFileRefreshDialog::initState()
{
    // The site reports to the page from here; it holds the page weakly, so a page that went away
    // is never called.
    site->stopInterface = std::dynamic_pointer_cast<MyStopInterface>(shared_from_this());
    detach(run());
}

void MyDownloadFileRefreshDialog::showCounter(int64_t number, int64_t count)
{
    SpecUtil::updateProgressBar(downloadProgressBar, count, number, MyColor::MyBlue4.rgba(), MyColor::MyGray5.rgba());
    downloadProgressBarTextView.setText(QString::number(number) + u'/' + QString::number(count));
    redraw();
}

QCoro::Task<> MyDownloadFileRefreshDialog::run()
{
    // The page may go away while a task runs; the run then ends at its next look.
    const std::weak_ptr<MyStackSubPanel> page = weak_from_this();
    try {
        MyVector<std::shared_ptr<MyModule>> files;
        for (const auto &record : status->toDownloadModuleV)
            if (isChosen(*status, record))
                files.add(record);
        const int64_t count = files.size();
        showCounter(0, count);
        for (int64_t i = 0; i < count; ++i) {
            if (isStoppedProcess())
                break;
            showCounter(i + 1, count);
            MyDownloadTask task(std::dynamic_pointer_cast<MyStopInterface>(shared_from_this()), files.get(i));
            co_await task.run();
            if (page.expired())
                co_return;
            if (!task.success) {
                stopped = true;
                break;
            }
        }
        end(!stopped && !m_ending);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        if (!page.expired())
            end(false);
    }
}

void MyDownloadFileRefreshDialog::displayMessage(const QString &kind, const QString &state, const QString &detail)
{
    QString text;
    if (kind == u"UNZIP"_s)
        text = state + u"   "_s + detail;
    else if (kind != u"STATUS"_s)
        text = MyUtilString::trim(detail);
    MyUtil::post([this, text] {
        downloadTextView.setText(text);
        redraw();
    });
}

void MyDownloadFileRefreshDialog::end(bool ok)
{
    if (m_ending)
        return;
    m_ending = true;
    site->stopInterface.reset();
    const auto self = std::static_pointer_cast<MyDownloadFileRefreshDialog>(shared_from_this());
    detach(dismiss([self, ok] {
        MyUtil::runReportingErrors([] {
            // Files still in place keep their open objects: covered pages read on from them.
            MyDbUtil::reopenDatabasesKeepingFiles();
            if (myAppMainPanel)
                myAppMainPanel->mustRefreshAll();
        });
        if (ok && self->okRunnable) {
            MyUtil::runReportingErrors([&] {
                if (self->site->downloadedModuleV.empty())
                    self->site->loadModuleXML();
            });
            runIfGiven(self->okRunnable);
        } else if (!ok) {
            runIfGiven(self->cancelRunnable);
        }
        self->stopped = true;
    }));
}

void MyDownloadFileRefreshDialog::redraw()
{
    if (hasState() && state().isMounted())
        state().setState();
}

Twin MyDownloadFileRefreshDialog::build(WidgetState &s)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const Twin box =
        LinearLayoutWidget(&s)
            .isColumn(true)
            .layout_width(550)
            .layout_marginTop(30)
            .children({LinearLayoutWidget(&s)
                           .layout_width(View::MATCH_PARENT)
                           .gravity(u"center_vertical"_s)
                           .children({ProgressBarWidget(&s).progressBar(downloadProgressBar)
                                          .layout_width(View::MATCH_PARENT).layout_height(8),
                                      TextViewWidget(&s).textView(downloadProgressBarTextView).fontSize(15)
                                          .layout_marginLeft(12)}),
                       TextViewWidget(&s).textView(downloadTextView).fontSize(14)
                           .color(MyColor::MyGray1.rgba()).minHeight(60).layout_width(View::MATCH_PARENT)
                           .layout_marginTop(10)});
    const Twin cancel = ButtonWidget(&s).button(cancelButton).buttonStyle(u"lightgray"_s)
                            .color(MyColor::MyGray1.rgba()).fontSize(18).layout_width(View::MATCH_PARENT)
                            .layout_marginTop(10).layout_marginLeft(20).layout_marginRight(20);
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), tr(u"Download"_s), barColor),
                   LinearLayoutWidget(&s)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center_horizontal"_s)
                       .children({box, cancel})});
}
