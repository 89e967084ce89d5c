#include "sync/SyncDeletePage.h"

#include "prgutil/SpecUtil.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

SyncDeletePage::SyncDeletePage()
{
    deleteButton.id = u"syncDeleteButton"_s;
    cancelButton.id = u"syncDeleteCancelButton"_s;
    deleteButton.setText(MyUtil::fordit2(u"Delete"_s));
    cancelButton.setText(MyUtil::fordit2(u"Cancel"_s));
    deleteButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { onDelete(); }); });
    cancelButton.setOnClickListener([this] { detach(dismiss()); });
}

void SyncDeletePage::onDelete()
{
    if (!confirmation.confirmed())
        return;
    SpecUtil::hideKeyboard();
    deleteData();
    MyUtil::myToast(MyUtil::fordit2(u"Ok"_s));
    detach(dismiss());
}

Twin SyncDeletePage::deletePage(WidgetState &s, std::vector<Twin> top)
{
    top.push_back(paragraph(s, u"This_operation_can_not_be_undone__Are_you_sure_to_continue_"_s));
    top.push_back(confirmation.build(s));
    return frame(s, std::move(top), &cancelButton, deleteButton, u"red"_s);
}
