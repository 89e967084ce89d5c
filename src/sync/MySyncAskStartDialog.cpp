#include "sync/MySyncAskStartDialog.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "sync/MySync.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncTables.h"
#include "uiutilandroid/RadioButtonWidget.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

} // namespace

MySyncAskStartDialog::MySyncAskStartDialog()
{
    okButton.id = u"syncAskOkButton"_s;
    cancelButton.id = u"syncAskCancelButton"_s;
    keepRadio.id = u"syncAskKeepRadioButton"_s;
    keepAndRefreshRadio.id = u"syncAskKeepAndRefreshRadioButton"_s;
    deleteRadio.id = u"syncAskDeleteRadioButton"_s;
    confirmation.setVisibility(View::GONE);
}

void MySyncAskStartDialog::initState()
{
    RadioButton::setGroup({&keepRadio, &keepAndRefreshRadio, &deleteRadio});
    const QString keep = tr(u"Preserve all locally stored data"_s);
    keepRadio.setText(keep + u" ("_s + tr(u"Recommended"_s) + u")"_s);
    keepAndRefreshRadio.setText(keep + u". "_s + tr(u"Refresh locally stored data"_s) + u"."_s);
    deleteRadio.setText(tr(u"Delete_all_locally_stored_data"_s));
    keepRadio.setChecked(true);
    keepRadio.setOnClickListener([this] { confirmation.setVisibility(View::GONE); });
    keepAndRefreshRadio.setOnClickListener([this] { confirmation.setVisibility(View::GONE); });
    deleteRadio.setOnClickListener([this] { confirmation.setVisibility(View::VISIBLE); });

    okButton.setText(tr(u"Synchronization"_s));
    cancelButton.setText(tr(u"Cancel"_s));
    okButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { onOk(); }); });
    cancelButton.setOnClickListener([this] { detach(dismiss()); });
}

void MySyncAskStartDialog::onOk()
{
    SpecUtil::hideKeyboard();
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (deleteRadio.isChecked()) {
        if (!confirmation.confirmed())
            return;
        MySyncTables().deleteLocalData();
    } else if (keepAndRefreshRadio.isChecked()) {
        db.setDbParameter(u"DEV_UP_ID"_s, QString::number(MySync::DEV_UP_ID_RESTORE_WITH_NO_UPLOAD_FULL_DOWNLOAD));
    }
    db.setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    detach(dismiss([] { MySyncDisplayThread::startSync(false); }));
}

Twin MySyncAskStartDialog::build(WidgetState &s)
{
    const auto radio = [&s](RadioButton &button) -> Twin {
        return RadioButtonWidget(button, &s).fontSize(16).layout_marginTop(8);
    };
    return frame(s,
                 {heading(s, u"Synchronization"_s), radio(keepRadio), radio(keepAndRefreshRadio), radio(deleteRadio),
                  confirmation.build(s)},
                 &cancelButton, okButton);
}
