#include "download/MyDownloadXMLRefreshDialog.h"

#include "MyAppMainPanel.h"
#include "download/MyDownloadSite.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/CircularProgressWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

} // namespace

MyDownloadXMLRefreshDialog::MyDownloadXMLRefreshDialog(std::shared_ptr<MyDownloadSite> site, bool forced,
                                                       Action okRunnable, Action cancelRunnable,
                                                       bool displayIOException)
    : site(std::move(site)), forced(forced), okRunnable(std::move(okRunnable)),
      cancelRunnable(std::move(cancelRunnable)), displayIOException(displayIOException)
{
    m_messageView.id = u"downloadXMLTextView"_s;
    m_spinner.color = MyColor::MyBlue4.rgba();
}

MyDownloadXMLRefreshDialog::~MyDownloadXMLRefreshDialog() = default;

void MyDownloadXMLRefreshDialog::initState()
{
    site->stopInterface = std::dynamic_pointer_cast<MyStopInterface>(shared_from_this());
    detach(run());
}

QCoro::Task<> MyDownloadXMLRefreshDialog::run()
{
    const std::weak_ptr<MyStackSubPanel> page = weak_from_this();
    const auto site = this->site;
    try {
        co_await site->downloadModuleXML(forced);
        if (page.expired())
            co_return;
        if (stopped) {
            end(false);
            co_return;
        }
        displayMessage(u"CLEAR"_s, QString(), QString());
        MyUtil::post([this] { end(!stopped); });
    } catch (const MyIoException &error) {
        if (page.expired())
            co_return;
        if (!displayIOException) {
            end(true);
            co_return;
        }
        end(false);
        MyUtil::msgError2(tr(u"Refresh"_s), tr(u"An_error_has_occurred_while_downloading_this_file_"_s) + u'\n' +
                                                tr(u"Please_check_your_internet_connection_and_try_it_again_"_s) +
                                                u"\n\n("_s + error.message() + u')');
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        if (!page.expired())
            end(false);
    }
}

void MyDownloadXMLRefreshDialog::displayMessage(const QString &kind, const QString &state, const QString &detail)
{
    Q_UNUSED(detail)
    QString line;
    if (kind == u"importXML"_s && state == u"START"_s)
        line = tr(u"Import"_s);
    else if (kind == u"refreshDb"_s)
        line = tr(u"Refresh"_s) + u": "_s + state;
    MyUtil::post([this, line] {
        message = line;
        m_messageView.setText(line);
        redraw();
    });
}

void MyDownloadXMLRefreshDialog::end(bool ok)
{
    if (m_ending)
        return;
    m_ending = true;
    site->stopInterface.reset();
    const auto self = std::static_pointer_cast<MyDownloadXMLRefreshDialog>(shared_from_this());
    detach(dismiss([self, ok] {
        if (ok && self->okRunnable) {
            MyUtil::runReportingErrors([&] {
                if (self->site->downloadedModuleV.empty())
                    self->site->loadModuleXML();
                self->okRunnable();
            });
        } else if (!ok && self->cancelRunnable) {
            MyUtil::runReportingErrors(self->cancelRunnable);
        }
        self->stopped = true;
    }));
}

void MyDownloadXMLRefreshDialog::redraw()
{
    if (hasState() && state().isMounted())
        state().setState();
}

Twin MyDownloadXMLRefreshDialog::build(WidgetState &s)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), tr(u"Download"_s), barColor),
                   LinearLayoutWidget(&s)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center"_s)
                       .children({CircularProgressWidget(m_spinner, &s).layout_width(48).layout_height(48),
                                  TextViewWidget(&s).textView(m_messageView).fontSize(19)
                                      .color(MyColor::MyGray1.rgba()).layout_marginTop(16)})});
}
