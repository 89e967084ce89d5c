#include "download/MyDownloadModuleChooserDialog.h"

#include "MyAppMainPanel.h"
#include "download/MyDownloadFileRefreshDialog.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "edit/MyEditDialogLayout.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;
using Row = MyDownloadModuleChooserDialog::Row;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

const QString courseCodes[] = {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"TOUR"_s, u"ECON"_s};

bool isCourse(const QString &code) { return std::find(std::begin(courseCodes), std::end(courseCodes), code) != std::end(courseCodes); }

bool isCourseRow(Row row) { return row >= Row::A1 && row <= Row::ECON; }

// Sizes with at most two decimals, "." as the decimal mark, no grouping.
QString megabytes(double size)
{
    QString text = QString::number(size, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString rowPrefix(Row row, const QString &moduleCode)
{
    const QString audio = tr(u"Audio"_s);
    switch (row) {
    case Row::WordLists: return tr(u"Word_lists"_s);
    case Row::TOUR: return u"Turisztikai: "_s + audio;
    case Row::ECON: return u"Gazdasági: "_s + audio;
    case Row::Other: return moduleCode + u": "_s + audio;
    case Row::ExternalDictionary: return tr(u"External_dictionary"_s);
    default: return courseCodes[row - Row::A1] + u": "_s + audio;
    }
}

} // namespace

MyDownloadModuleChooserDialog::MyDownloadModuleChooserDialog(std::shared_ptr<MyDownloadSite> site,
                                                             std::shared_ptr<MyDownloadStatus> status,
                                                             QString moduleCode, Action onDone, Action onLeave)
    : curSite(std::move(site)), status(std::move(status)), moduleCode(std::move(moduleCode)),
      onDone(std::move(onDone)), onLeave(std::move(onLeave)), title(tr(u"Download"_s))
{
    // No earlier download page hears the site any more.
    curSite->stopInterface.reset();
    headTextView.id = u"downloadHeadTextView"_s;
    totalTextView.id = u"downloadTotalTextView"_s;
    leftButton.id = u"cancelButton"_s;
    downloadButton.id = u"downloadButton"_s;
    downloadButton.setText(tr(u"Download"_s));

    QString head;
    if (this->status->isNeedToRefresh(u"MIN"_s) || this->status->isNeedToRefresh(this->moduleCode))
        head = tr(u"Start_update_of_purchased_modules_and_audio_files_"_s);
    else if (this->status->isNeedToDownload(this->moduleCode))
        head = tr(u"Start_download_of_purchased_modules_and_audio_files_"_s);
    else
        head = tr(u"Start_download_of_free_word_lists_and_audio_files_"_s);
    if (this->status->mustDownload(this->moduleCode)) {
        head += u"\n("_s + tr(u"The_module_can_not_be_used_without_download"_s) + u')';
        leftButton.setText(tr(u"Cancel"_s));
    } else {
        leftButton.setText(tr(u"Next"_s));
    }
    headTextView.setText(head);
    setUpRows();
    countDownloadSize();
    leftButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { leave(); }); });
    downloadButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { startDownload(); }); });
}

std::optional<QString> MyDownloadModuleChooserDialog::rowCode(Row row)
{
    switch (row) {
    case Row::WordLists: return u"MIN"_s;
    case Row::Other: return std::nullopt;
    case Row::ExternalDictionary: return QString();
    default: return courseCodes[row - Row::A1];
    }
}

double MyDownloadModuleChooserDialog::rowSize(Row row) const
{
    return row == Row::Other ? status->needToDownloadSizeNotA1A2B1B2TOURECON() : status->needToDownloadSize(rowCode(row));
}

void MyDownloadModuleChooserDialog::setUpRows()
{
    const bool course = isCourse(moduleCode);
    const bool other = !course && moduleCode != u"MIN"_s && !moduleCode.isEmpty();
    for (int i = 0; i < rowCount; ++i) {
        const Row row = Row(i);
        CheckBox &box = rows[i];
        box.id = u"downloadRow"_s + QString::number(i);
        const bool shown = row == Row::Other ? status->isNeedToDownloadNotA1A2B1B2TOURECON()
                                             : status->isNeedToDownload(rowCode(row));
        box.setVisibility(shown ? View::VISIBLE : View::GONE);
        box.setText(rowPrefix(row, moduleCode) + u" ("_s + megabytes(rowSize(row)) + u" MB)"_s);
        const bool ownRow = row == Row::WordLists || (course && rowCode(row) == moduleCode) ||
                            (moduleCode.isEmpty() && row == Row::ExternalDictionary) || (other && row == Row::Other);
        box.enabled = !ownRow;
        box.setChecked(!(isCourseRow(row) && !other && rowCode(row) != moduleCode));
        box.setOnCheckedChangeListener([this] { MyUtil::runReportingErrors([this] { countDownloadSize(); }); });
    }
}

void MyDownloadModuleChooserDialog::countDownloadSize()
{
    double sum = 0;
    for (int i = 0; i < rowCount; ++i)
        if (rows[i].isChecked() && rows[i].visibility != View::GONE)
            sum += rowSize(Row(i));
    totalTextView.setText(tr(u"Download_size"_s) + u": "_s + megabytes(sum) + u" MB"_s);
    redraw();
}

void MyDownloadModuleChooserDialog::startDownload()
{
    if (m_leaving)
        return;
    m_leaving = true;
    for (int i = Row::A1; i <= Row::ECON; ++i)
        status->setCanDownload(rowCode(Row(i)), rows[i].isChecked());
    status->setCanDownload(QString(), rows[Row::ExternalDictionary].isChecked());
    if (!isCourse(moduleCode) && moduleCode != u"MIN"_s && !moduleCode.isEmpty())
        status->setCanDownload(moduleCode, rows[Row::Other].isChecked());
    const auto self = std::static_pointer_cast<MyDownloadModuleChooserDialog>(shared_from_this());
    detach(dismiss([self] {
        SpecUtil::showCustomPanel(
            std::make_shared<MyDownloadFileRefreshDialog>(self->curSite, self->status, self->onDone, self->onLeave));
    }));
}

void MyDownloadModuleChooserDialog::leave()
{
    if (m_leaving)
        return;
    m_leaving = true;
    const Action action = onLeave;
    detach(dismiss([action] {
        if (action)
            MyUtil::runReportingErrors(action);
    }));
}

void MyDownloadModuleChooserDialog::redraw()
{
    if (hasState() && state().isMounted())
        state().setState();
}

Twin MyDownloadModuleChooserDialog::build(WidgetState &s)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    std::vector<Twin> items{TextViewWidget(&s).textView(headTextView).fontSize(16).layout_width(View::MATCH_PARENT)
                                .layout_marginBottom(10),
                            TextViewWidget(&s).textView(totalTextView).fontSize(16).fontWeight(QFont::Bold)
                                .color(MyColor::MyBlue3.rgba()).layout_marginBottom(10)};
    for (CheckBox &box : rows)
        items.push_back(CheckBoxWidget(box, &s).fontSize(16).layout_marginTop(4));
    const Twin form = ScrollViewWidget({LinearLayoutWidget(&s)
                                            .isColumn(true)
                                            .layout_width(View::MATCH_PARENT)
                                            .padding(14)
                                            .backgroundColor(0xFFFFFFFF)
                                            .children(std::move(items))},
                                       &s)
                          .scrollView(m_scroll)
                          .layout_width(View::MATCH_PARENT)
                          .layout_height(View::MATCH_PARENT)
                          .layout_marginTop(10);
    return MyEditDialogLayout::page(s, m_topBar.build(state(), title, barColor), form, leftButton, downloadButton);
}
